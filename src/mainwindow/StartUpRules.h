#pragma once

#include <QDateTime>
#include <QSize>
#include <QtGlobal>

// The decisions of the main window's opening, as plain functions.
namespace StartUpRules {

// The main window's content as designed, which is also its minimum size.
inline constexpr QSize DesignedSize { 940, 758 };
// A first screen lower than this gets the small-screen fit.
inline constexpr int SmallScreenHeight = 850;
// The fit: the window this much lower, its controls half of it higher.
inline constexpr int SmallScreenCut = 36;

// The scale of new cards for a screen's pixel ratio: its nearest whole number, 1 or 2.
int ScaleOf(qreal devicePixelRatio);

// The first screen must be 60 points wider and taller than the window's minimum.
bool ScreenTooSmall(QSize screen, QSize windowMinimum);

// Whole days from 1 January 1970 00:00 UTC, rounded towards the past.
qint64 UtcDayNumber(const QDateTime &moment);

// The automatic update check is on and this launch falls on a later UTC day than
// the previous one.
bool UpdateCheckDue(bool autoCheck, const QDateTime &thisLaunch, const QDateTime &previousLaunch);

} // namespace StartUpRules
