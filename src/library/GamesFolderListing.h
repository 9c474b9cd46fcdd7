#pragma once

#include "platform/FolderItem.h"

#include <QStringList>

// A folder the games can be kept in: set, there (a link that leads somewhere),
// and a folder once links are followed. The one test of every command that
// lists, reads or changes the games.
bool IsUsableGamesFolder(const FolderItem &folder);

// The name a game goes by (WinMain::NomJeuCour, the game list's rows): the display
// form of its folder's name. A folder name that is not UTF-8 keeps its bytes
// (NativeName) and is not normalised, so that the name leads back to that very
// folder; ShownGameName gives what the user reads of it.
QString GameNameOf(const QString &folderName);
// A game's name as the user reads it: each byte that is not UTF-8 shown as U+FFFD.
QString ShownGameName(const QString &gameName);

// The games of a games folder: the names (GameNameOf) of its visible plain folders
// (links and files left out), in the folder's order. One beep for each entry that
// vanished while it was read; events run after each entry.
QStringList ListGameNames(const FolderItem &gamesFolder);

// The folder that the game list shows as gameName: a visible plain folder of the
// games folder whose GameNameOf is exactly gameName. When two stand for it (the
// same name in two Unicode forms), the one stored in gameName's own form. Nil when
// there is none, or no telling which: a folder that differs only in letter case
// or accents is another game.
FolderItem ShownGameFolder(const FolderItem &gamesFolder, const QString &gameName);
