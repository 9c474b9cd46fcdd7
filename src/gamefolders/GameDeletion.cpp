#include "gamefolders/GameDeletion.h"

#include "library/GamesFolderListing.h"
#include "platform/FolderCalls.h"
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
    // The look and the removal take the same folder in the same games folder (its
    // handle tells which one it is, also when it is reached through a link).
    const FolderCalls::Handle holder = FolderCalls::OpenFolder(game.parent().path());
    RemovalChecks checks;
    checks.parent = FolderIdentity::ofHandle(holder.get());
    checks.item = FolderIdentity::of(game.path());
    if (!checks.parent->valid || !checks.item->valid)
        return Outcome::NotTried;
    if (!TreeRemovable(game.path(), checks))
        return Outcome::Kept;
    return RemoveTree(game.path(), checks).complete() ? Outcome::Removed : Outcome::PartLeft;
}

} // namespace GameDeletion
