#pragma once

#include <QString>

// Decisions of card 1's text size tools: reading the size field, and what a press
// of the size arrows does. Sizes are signed (SignedTextSize): above 0 an explicit
// size with the manual size on, below 0 the manual size off with the last size as
// magnitude, 0 no size.
namespace TextSizeEntry {

struct Applied
{
    qint16 size = 0;     // card 1's new signed size
    QString fieldText;   // what the size field shows
    bool beep = false;   // the entry lay outside the limits and was brought inside
};

// Reads the size field's text (leading zeros dropped, "" read as 0), the number
// negated when the manual size is off. 0 gives -6 (manual size off); an explicit
// size is kept within the card limits (6..144) with one beep when it had to change, and
// a kept magnitude within the same limits silently. The text is read as a wide
// number and checked before it is narrowed.
Applied Read(const QString &fieldText, bool manualOn);

} // namespace TextSizeEntry

namespace TextSizeArrows {

// Modifier keys held at the press. Shift wins over the other two; Control plays
// no part.
struct Keys
{
    bool shift = false;
    bool command = false;
    bool option = false;
};

struct Press
{
    qint16 size = 0;          // card 1's size once its manual size is on (an unset size made ready to step)
    bool checkManual = false; // the program checks the manual-size box
    bool automatic = false;   // the size comes from the automatic text size
    bool fitHeight = false;   // its height rule
    bool wholeWords = false;  // its word rule
    int fieldValue = 0;       // a step: what goes into the size field
};

// A press of the up (direction +1) or down (-1) arrow with card 1's signed size,
// its manual-size box and the default size.
Press Decide(qint16 size, bool manualOn, qint16 defaultSize, int direction, Keys keys);

} // namespace TextSizeArrows
