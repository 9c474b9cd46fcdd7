#pragma once

#include "util/Fncts_TextForms.h"

#include <QColor>
#include <QString>

// Whether a text colour is in use (drawn and written into the header).
inline bool TextColourInUse(const QColor &colour)
{
    return Fncts::ColTransp(colour) == 0;
}

// The colour switched off, its red, green and blue kept.
inline QColor TextColourOff(QColor colour)
{
    colour.setAlpha(0);
    return colour;
}

// The format of a text card: what its optional header line carries, what card 1's
// text tools show and what card 2 keeps. A colour is in use when its transparency
// is 0; the default "no colour" is a fully transparent black (the colour text
// "&c000000FF").
struct TextCardFormat
{
    // The signed text size: above 0 an explicit size with the manual size on, the
    // only size a header line carries; below 0 the manual size off, its magnitude
    // the last size; 0 none. The header reader gives -1 when the line has none.
    int size = -1;
    bool centred = false;
    bool titleLine = true;  // the first text line is a bold title
    QColor colour = QColor(0, 0, 0, 0);

    bool manualSize() const { return size > 0; }
    // What the size field shows: the digits of the size's magnitude.
    QString sizeDigits() const { return QString::number(qAbs(size)); }
    // The size the card is drawn at: its own when explicit, else the default.
    int drawnSize(int defaultSize) const { return manualSize() ? size : defaultSize; }
    bool colourInUse() const { return TextColourInUse(colour); }

    // The format of a card file read (this one) shown in a slot that had shown:
    // a file without a size keeps the slot's size with the manual size off, one
    // without a colour keeps the slot's red, green and blue, not in use.
    TextCardFormat loadedOver(const TextCardFormat &shown) const
    {
        TextCardFormat f = *this;
        f.size = manualSize() ? size : -qAbs(shown.size);
        f.colour = colourInUse() ? colour : TextColourOff(shown.colour);
        return f;
    }

    bool operator==(const TextCardFormat &) const = default;
};
