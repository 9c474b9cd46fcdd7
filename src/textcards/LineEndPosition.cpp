/*
 * Finds where a text's first line ends, in the line-end form the two flags choose.
 */
#include "textcards/LineEndPosition.h"

namespace App {

int PositionEoF(const QString &text, int defaut, bool lf, bool cr)
{
    qsizetype pos = -1;
    if (lf)
        pos = text.indexOf(cr ? QStringLiteral("\r\n") : QStringLiteral("\n"));
    else if (cr)
        pos = text.indexOf(QLatin1Char('\r'));
    else
        return defaut > 0 ? defaut : 0;
    if (pos >= 0)
        return int(pos);
    // An empty text passed with its size as defaut gives -1, not 0.
    return defaut > 0 ? defaut : -1;
}

} // namespace App
