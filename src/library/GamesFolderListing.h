#pragma once

#include "platform/FolderItem.h"

#include <QStringList>

// A folder the games can be kept in: set, there (a link that leads somewhere),
// and a folder once links are followed. The one test of every command that
// lists, reads or changes the games.
bool IsUsableGamesFolder(const FolderItem &folder);

// The games of a games folder: the display names of its visible plain folders (links
// and files left out), in the folder's order. One beep for each entry that vanished
// while it was read; events run after each entry.
QStringList ListGameNames(const FolderItem &gamesFolder);

// The folder that the game list shows as displayName: a visible plain folder of
// the games folder whose display name is exactly displayName. When two stand for
// it (the same name in two Unicode forms), the one stored in displayName's own
// form. Nil when there is none, or no telling which: a folder that differs only in
// letter case or accents is another game.
FolderItem ShownGameFolder(const FolderItem &gamesFolder, const QString &displayName);
