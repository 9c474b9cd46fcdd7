/*
 * Turns the pending text into a Command by exact comparison, tells from it whether a rotation is
 * under way, and builds the alert detail for a text that is no command.
 */
#include "mainwindow/DeferredAction.h"

namespace DeferredAction {

Command Parse(const QString &pending)
{
    if (pending == RebuildGameList)
        return Command::RebuildGameList;
    if (pending == RotationProgress)
        return Command::RotationProgress;
    if (pending == RotationEnd)
        return Command::RotationEnd;
    return Command::Unknown;
}

bool RotationUnderWay(const QString &pending)
{
    const Command command = Parse(pending);
    return command == Command::RotationProgress || command == Command::RotationEnd;
}

QString UnknownCommandDetail(const QString &pending)
{
    return QStringLiteral("TimerAct\nApp.ThrPt1 = '") + pending + QLatin1Char('\'');
}

} // namespace DeferredAction
