#pragma once

#include "cards/CardSlotCodes.h"
#include "library/GameItemLocation.h"

#include <QString>

// A file of the current game named by a card-list row, to be located with
// LocateGameItem (RetEltCarte).
struct RowFile
{
    GameItem kind = GameItem::GameFile; // GameFile (rows 0 to 2) or CardFile (pairs)
    QString baseName;                   // "" : the row names no file for that card
    QString extension;

    bool none() const { return baseName.isEmpty(); }
    bool operator==(const RowFile &) const = default;
};

// The two files a card-list row shows and the code of card 1's slot.
struct RowFiles
{
    SlotCode code = SlotCode::C1;
    RowFile card1;
    RowFile card2;
};

// Row 0 the game's "Copyright.txt", 1 "Fond" + c1ext, 2 "Dos" + c1ext, a blank pair
// row (text beginning with ":") nothing, any other row the pair P + "-A"/"-B"
// (ordered) or "-1"/"-2" with c1ext and c2ext, P being the row text in stored
// form. An empty extension names no file.
RowFiles CardRowFiles(int row, const QString &rowText, const QString &c1ext, const QString &c2ext, bool ordered);
