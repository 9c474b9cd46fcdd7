#pragma once

#include <QString>

class WinMain;

// Work that must not run inside the event that asks for it: the caller writes a command
// word into App::ThrPt1 and arms the main window's action timer TimerAct.
namespace DeferredAction {

inline const QString RebuildGameList = QStringLiteral("FairePopMjeux");
inline const QString RotationProgress = QStringLiteral("PivotImg-Encours");
inline const QString RotationEnd = QStringLiteral("PivotImg-Fin");

enum class Command { RebuildGameList, RotationProgress, RotationEnd, Unknown };

// Every writer uses the words exactly as above, so the comparison is exact.
Command Parse(const QString &pending);

// Timer periods in milliseconds.
constexpr int Period = 10;
constexpr int DialogRetryPeriod = 500;

// A picture rotation is under way: from its start, which writes RotationProgress,
// until its end step has run and emptied the pending command. The main window
// refuses to close meanwhile.
bool RotationUnderWay(const QString &pending);

// Detail of the developer alert (short form) for a pending text that is no command.
QString UnknownCommandDetail(const QString &pending);

// Posts the rebuild of the game list: menus and handlers held (Fncts::DrapMenu and
// Fncts::AinitProg False), the controls follow, and TimerAct fires once after Period.
void PostRebuildGameList(WinMain &window);

} // namespace DeferredAction
