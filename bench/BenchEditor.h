#pragma once

#include "CardSlotsEditor.h"

#include "app/App.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QString>

// What the benchmarks of the main window stand on; they open it with
// OpenCardSlotsWindow, as the tests do.
namespace BenchEditor {

// The offscreen platform unless another is asked for: call before the
// application is made.
inline void UseOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// "<games>/<name>" with its "Cartes" folder; games becomes the games folder.
inline QString MakeGame(const QString &games, const QString &name)
{
    const QString game = games + QLatin1Char('/') + name;
    QDir().mkpath(game + QStringLiteral("/Cartes"));
    App::DossJeux = FolderItem(games);
    return game;
}

} // namespace BenchEditor
