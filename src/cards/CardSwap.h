#pragma once

#include "imaging/ShownPicture.h"
#include "platform/FolderItem.h"
#include "platform/Platform.h"
#include "textcards/TextCardFormat.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

// Everything a card slot holds, as swapping and duplicating move it. The window
// reads card 1's share from its controls and writes it back.
struct CardSlotState
{
    QString kind;          // CardTypeTag; empty: no card
    QString name;          // base name of the card file the slot was loaded from
    QString extension;     // its extension; a leading ":" marks a deleted card's file
    FolderItem pending;    // a file opened or duplicated into the slot, not saved yet
    std::optional<Platform::Sound> sound;
    QByteArray soundBytes; // the whole sound file
    QString text;
    TextCardFormat textFormat;
    QImage source;         // the picture as loaded
    ShownPicture shown;    // the picture as shown and saved
    QString dpiLabel;
    QStringList saveTypes; // rows of the save-type pop-up
    int saveType = -1;     // its selected row; -1 none
    qint16 centreX = 0;    // ImageCentre
    qint16 centreY = 0;
    qint32 scaleWidth = 0; // ImageScaleValue of the sliders
    qint32 scaleHeight = 0;
    bool needsSaving = false;
};

// A slot with a pending file has no loaded file name of its own: both name and
// extension empty, or the extension marked deleted. True when that is broken.
bool PendingClashes(const CardSlotState &slot);

struct SwappedCards
{
    CardSlotState one;
    CardSlotState two;
    QStringList alerts; // details of the developer alerts to show, in order
};

// The two slots exchanged whole: pending files as fresh references, sounds as
// sounds of their own. A slot that now holds a card needs saving (its file name
// changes with the slot); an empty slot keeps the flag of the empty card it took.
SwappedCards SwapCards(const CardSlotState &one, const CardSlotState &two);

struct DuplicatedCard
{
    bool refused = false; // card 1 empty or card 2 not: nothing changes
    CardSlotState two;
    QStringList alerts;
};

// Card 1 copied into an empty card 2, which keeps its own file name and needs
// saving. Its pending file is card 1's pending file, else oneInGame: card 1's
// file in the game (nil when it has none).
DuplicatedCard DuplicateCard(const CardSlotState &one, const CardSlotState &two, const FolderItem &oneInGame);
