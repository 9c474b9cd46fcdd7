/*
 * Derives a game's collection prefix: "Zoo#Lions" gives "Zoo#", while "#Lions" and "a#b#c" give
 * "".
 */
#include "library/CollectionPrefix.h"

namespace App {

QString RetNomGrp(const QString &gameName)
{
    const qsizetype i = gameName.indexOf(QLatin1Char('#'));
    if (i <= 0 || gameName.indexOf(QLatin1Char('#'), i + 1) >= 0)
        return QString();
    return gameName.left(i + 1);
}

} // namespace App
