#pragma once

#include "platform/FolderItem.h"

#include <QString>

// Which item of the current game a location names.
enum class GameItem {
    GameFolder,  // the game folder itself
    GameFile,    // a file of the game folder: base name + extension ("Fond" + ".png")
    CardsFolder, // the game's "Cartes" folder
    CardFile,    // a card file in "Cartes": base name + extension ("Lion-1" + ".png")
};

// Locates an item of the game named gameName (display form) in gamesFolder.
// The game folder and "Cartes" count only when they exist, are plain folders and
// are not aliases; otherwise they are given only as themselves, for GameFolder and
// CardsFolder with mustExist false (so that a caller can create them), and nil for
// everything else. One leading ":" of extension (a card marked for deletion) is
// ignored. With mustExist a file that does not exist gives nil. An empty base name
// gives nil. Nothing is shown; no exception is caught.
FolderItem LocateGameItem(const FolderItem &gamesFolder, const QString &gameName, GameItem kind,
                          const QString &baseName, const QString &extension, bool mustExist);
