/*
 * Builds the request the game-name dialog starts from: mode letter, tab, then the starting name (a
 * default, the current one with a suffix, or the current one).
 */
#include "gamefolders/GameNameRequest.h"

#include "texts/Localisation.h"

namespace GameNameRequest {

QString New()
{
    return QStringLiteral("+\t") + Localisation::Txt_MonNouvJeu();
}

QString Duplicate(const QString &currentGame)
{
    return QStringLiteral("d\t") + currentGame + Localisation::Txt_Bis();
}

QString Rename(const QString &currentGame)
{
    return QStringLiteral("r\t") + currentGame;
}

} // namespace GameNameRequest
