#pragma once

#include "cards/CardSlotCodes.h"
#include "library/CardFileName.h"
#include "platform/FolderItem.h"
#include "platform/Platform.h"
#include "textcards/TextCardHeader.h"

#include <QImage>
#include <QString>

// A card file made ready for a slot: what loading it puts into the slot, worked
// out without the window.
struct LoadedCard
{
    // Why the file was refused (it could not be read, or is a broken or too large
    // picture), as the message says it; "" when it was loaded.
    QString failure;
    // The kind the extension gave; None for an empty slot (no file, an empty
    // extension or one of no card kind).
    CardKind kind = CardKind::None;
    // The slot's CardTypeTag: "" when there is no picture, whatever the kind.
    QString typeTag;
    // The extension for the save types: "" after a picture that would not open
    // and for an empty slot.
    QString extension;
    int factor = 1;   // pixels per card point (PictureScaleRule)
    QImage picture;   // at factor x 72 dpi; null for an empty slot
    QString sizeText; // the picture's size in points, "0x0" without one
    // A text card's title and body, each ending with LF; "" for other kinds.
    QString text;
    // A text card's format as its header gives it (size -1 when none).
    TextCardFormat format;
    // A sound card's sound: every byte of the file, with its name and extension;
    // no bytes for an empty or unreadable file and for other kinds.
    Platform::Sound sound;

    bool ok() const { return failure.isEmpty(); }
};

// How a load scales the card.
struct CardLoadScale
{
    int popupFactor = 1;     // the factor chosen in the scale pop-up
    bool popupScale = false; // every picture at popupFactor, whatever its size
    int screenFactor = 1;    // the screen's factor: text and sound cards are drawn at it
    int defaultTextSize = 0; // a text card's size when its header gives none
};

// Reads file as the card its extension names in tables, for the slot of code
// ("Fond", "Dos", "C1" or "C2"): a picture at the factor of the scale rule, a text
// card rendered with its format, a sound with the sound card's picture. A nil file
// or an extension of no card kind gives an empty slot. Without popupScale the file
// is one of the game's own, read as it was looked at: a link put in its place is
// not followed.
LoadedCard LoadCard(SlotCode code, const FolderItem &file, const QString &extension, const CardExtensions &tables,
                    const CardLoadScale &scale);
