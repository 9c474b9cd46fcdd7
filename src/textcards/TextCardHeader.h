#pragma once

#include "util/Fncts_TextForms.h"

#include <QColor>
#include <QString>

// The format of a text card, as its optional header line carries it.
// A colour is in use when its transparency is 0; the default "no colour" is a
// fully transparent black (the colour text "&c000000FF").
struct TextCardFormat
{
    int size = -1;          // 6..144, or -1 when the header gives none
    bool centred = false;
    bool titleLine = true;  // the first text line is a bold title
    QColor colour = QColor(0, 0, 0, 0);

    bool operator==(const TextCardFormat &) const = default;
};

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

// What the header reader gives back: the format and the card text after the header line.
struct TextCardContent
{
    TextCardFormat format;
    QString text;
};

// A text that itself begins with "#" would be taken for a header when read back,
// and one that begins with U+FEFF would lose it as a byte order mark: either needs
// a header line above it, even for the default format ("#" alone).
bool BodyNeedsHeader(const QString &body);

// Builds the content of a text card file: the header line (only on a pair row,
// cardRow above 2, and only when an item applies or the text itself begins with
// "#" or U+FEFF) followed by the text with every line end made LF. An empty text
// gives the header line alone, or "".
QString FaireFtext(int cardRow, const QString &text, int size, bool centred, bool titleLine,
                   const QColor &colour);

// Reads a text card's content (LF line ends): drops its trailing LFs, takes the
// header line off when the content begins with "#", and returns the format it
// carries with the text that follows. Invalid items keep their defaults.
TextCardContent LireFtext(const QString &content);
