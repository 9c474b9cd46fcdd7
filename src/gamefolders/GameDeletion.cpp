#include "gamefolders/GameDeletion.h"

#include "library/GamesFolderListing.h"
#include "platform/FolderIdentity.h"
#include "platform/RemoveTree.h"

namespace GameDeletion {

Outcome Remove(const FolderItem &gamesFolder, const QString &displayName)
{
    if (!IsUsableGamesFolder(gamesFolder) || displayName.isEmpty())
        return Outcome::NotTried;
    const FolderItem game = ShownGameFolder(gamesFolder, displayName);
    if (game.isNull())
        return Outcome::NotTried;
    RemovalChecks checks;
    checks.item = FolderIdentity::of(game.path());
    return RemoveTree(game.path(), checks).complete() ? Outcome::Removed : Outcome::PartLeft;
}

} // namespace GameDeletion
