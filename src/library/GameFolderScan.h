#pragma once

#include "library/CardFileName.h"
#include "library/CheckAlerts.h"
#include "platform/FolderItem.h"
#include "platform/FolderIdentity.h"

#include <QStringList>

// What the look at one game folder found.
struct GameScan
{
    FolderItem gameFolder;       // nil when there was no usable game folder
    FolderItem cardsItem;        // the "Cartes" item (may not exist), nil with no game folder
    FolderIdentity gameFolderId; // which folders were read: a deletion offer removes
    FolderIdentity cardsFolderId; // only from the very folder it names
    QString copyrightExt;        // ".txt" when "Copyright.txt" was found
    QString backgroundExt;       // the image table entry under which "Fond" was found
    QString backExt;             // the same for "Dos"
    QStringList cardFiles;       // conforming card file names, in the folder's order
    QList<CardFileName::Shape> cardShapes; // what the scan found of each of cardFiles
    QStringList gameFolderRejects; // refused items of the game folder (names as on disk, to offer for deletion)
    QStringList cardFolderRejects; // refused items inside "Cartes"
    bool cardsFolderToCreate = false; // "Cartes" is missing, an alias or not a plain folder

    int cardCount() const { return int(cardFiles.size()); }
};

// Checks a game folder, and its "Cartes" folder, against the rules of a game and
// collects its card files. Every problem goes through batch (and a refused item is
// collected only when its alert was shown); the call ends with the 32-file count
// check. A nil gameFolder scans nothing (the count check still runs, with 0).
GameScan ScanGameFolder(const FolderItem &gameFolder, const CardExtensions &tables, CheckBatch &batch);

// The number of card files of a complete game.
inline constexpr int GameCardCount = 32;
