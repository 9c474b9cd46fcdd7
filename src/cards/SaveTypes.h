#pragma once

#include "imaging/ShownPicture.h"

#include <QImage>
#include <QString>
#include <QStringList>

// The extension tables of the three card kinds and, parallel to each, the save
// type of its extensions; an empty type marks another spelling of the extension
// before it (".jpeg" is saved as "Jpeg"). The picture types stop before ".pdf",
// ".pct" and ".pict", which have no save type of their own.
struct SaveTypeTables
{
    QStringList imgExt, imgTyp;
    QStringList txtExt, txtTyp;
    QStringList sonExt, sonTyp;

    // The program's tables (the main window takes them from here), in their order.
    static SaveTypeTables standard();
};

// The rows of a save-type pop-up and the row to select (-1: none).
struct SaveTypeChoice
{
    QStringList rows;
    int selected = -1;

    bool operator==(const SaveTypeChoice &) const = default;
};

// The save types offered for a slot of kind typeTag (a CardTypeTag) loaded from a
// file with extension (letter case ignored): every picture type for a picture,
// with the one its extension spells selected; the one type of its extension for a
// text or a sound; nothing for an empty slot or an unknown extension.
SaveTypeChoice SaveTypeRows(const QString &typeTag, const QString &extension, const SaveTypeTables &tables);

// A slot's DpiLabel: "@" + its picture's scale + "x" for a picture card with a
// picture, where the scale is the horizontal resolution over 72 dpi, rounded;
// expected (or "#?#" when that is empty) for a picture card without one;
// "@" + screenScale + "x" for a text or sound card; "" for an empty slot.
QString DpiLabelText(const QString &typeTag, const ShownPicture &picture, const QString &expected, int screenScale);
