#include "textcards/TextSizeTools.h"

#include "textcards/TextCardLayout.h"
#include "textcards/TextSize.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TextSizeEntry {

Applied Read(const QString &fieldText, bool manualOn)
{
    QString c = fieldText;
    while (c.size() >= 2 && c.startsWith(QLatin1Char('0')))
        c.remove(0, 1);
    if (c.isEmpty())
        c = QStringLiteral("0");

    double g = std::trunc(TextSize::LeadingNumber(c));
    if (!manualOn)
        g = -g;

    Applied a;
    if (g == 0) {
        a.size = -TextCardLayout::MinTextSize;
        a.fieldText = QString::number(TextCardLayout::MinTextSize);
    } else if (g < 0) {
        // A kept magnitude comes back as the size when the manual size is turned on
        // again: one outside the limits would give a card that can't be saved.
        const int magnitude = int(std::clamp(-g, double(TextCardLayout::MinTextSize), double(TextCardLayout::MaxTextSize)));
        a.size = qint16(-magnitude);
        a.fieldText = QString::number(magnitude);
    } else if (g < TextCardLayout::MinTextSize) {
        a.beep = true;
        a.size = TextCardLayout::MinTextSize;
        a.fieldText = QString::number(TextCardLayout::MinTextSize);
    } else if (g > TextCardLayout::MaxTextSize) {
        a.beep = true;
        a.size = TextCardLayout::MaxTextSize;
        a.fieldText = QString::number(TextCardLayout::MaxTextSize);
    } else {
        a.size = qint16(g);
        a.fieldText = c;
    }
    return a;
}

} // namespace TextSizeEntry

namespace TextSizeArrows {

Press Decide(qint16 size, bool manualOn, qint16 defaultSize, int direction, Keys keys)
{
    Press p;
    const int d = direction < 0 ? -1 : 1;
    // Worked in int: negating the smallest Int16 would not fit.
    int s = size;
    if (s < 0)
        s = -s;
    p.checkManual = !manualOn;

    if (keys.shift || keys.command || keys.option) {
        p.automatic = true;
        p.fitHeight = !keys.shift && keys.command;
        p.wholeWords = !keys.shift && keys.option;
    } else {
        if (s == 0)
            s = defaultSize - d;
        p.fieldValue = s + d;
    }
    p.size = qint16(std::min(s, int(std::numeric_limits<qint16>::max())));
    return p;
}

} // namespace TextSizeArrows
