#pragma once

#include "platform/FolderItem.h"

#include <QString>

// What the delete command does on disk once the user confirmed: the current game's
// folder removed whole. Plain work; the window asks first and tells the outcome.
namespace GameDeletion {

enum class Outcome {
    NotTried, // no usable games folder, no name, or no such game: nothing changed
    Kept,     // something in it could not be removed: nothing was, the game stands whole
    Removed,  // the folder is gone
    PartLeft, // the removal itself failed midway; what went stays gone
};

// Removes the folder the game list shows as displayName in gamesFolder: exactly
// that one (a folder whose name differs only in letter case or accents is another
// game, and a link is no game at all), never following a link, never stopped by
// the emergency-stop keys. The whole tree is looked through first: a game that
// could not all go is left as it is, so that it stays playable.
Outcome Remove(const FolderItem &gamesFolder, const QString &displayName);

} // namespace GameDeletion
