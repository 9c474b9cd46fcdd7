/*
 * Plain start-up decisions: the card scale, the screen margin, UTC day numbers and whether the
 * daily update check is due.
 */
#include "mainwindow/StartUpRules.h"

#include <algorithm>
#include <cmath>

namespace StartUpRules {

int ScaleOf(qreal devicePixelRatio)
{
    // Ratio 1.49 gives 1, 1.5 rounds to 2, and 3.0 is clamped to 2.
    return std::clamp(int(std::lround(devicePixelRatio)), 1, 2);
}

bool ScreenTooSmall(QSize screen, QSize windowMinimum)
{
    return screen.width() - 60 < windowMinimum.width() || screen.height() - 60 < windowMinimum.height();
}

qint64 UtcDayNumber(const QDateTime &moment)
{
    const qint64 seconds = moment.toSecsSinceEpoch();
    constexpr qint64 Day = 86400;
    // Negative seconds round towards the past: -1 s gives -((1 + 86399) / 86400) = -1, not 0.
    return seconds >= 0 ? seconds / Day : -((-seconds + Day - 1) / Day);
}

bool UpdateCheckDue(bool autoCheck, const QDateTime &thisLaunch, const QDateTime &previousLaunch)
{
    if (!autoCheck || !thisLaunch.isValid() || !previousLaunch.isValid())
        return false;
    return UtcDayNumber(thisLaunch) - UtcDayNumber(previousLaunch) > 0;
}

} // namespace StartUpRules
