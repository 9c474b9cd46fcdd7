#pragma once

#include "textcards/TextCardFormat.h"

#include <QString>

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
QString FaireFtext(int cardRow, const QString &text, const TextCardFormat &format);
QString FaireFtext(int cardRow, const QString &text, int size, bool centred, bool titleLine,
                   const QColor &colour);

// Reads a text card's content (LF line ends): drops its trailing LFs, takes the
// header line off when the content begins with "#", and returns the format it
// carries with the text that follows. Invalid items keep their defaults.
TextCardContent LireFtext(const QString &content);
