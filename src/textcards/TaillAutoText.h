#pragma once

#include "textcards/TextCardLayout.h"

#include <QString>
#include <QStringList>

class TextMeasurer;

// Automatic text size of a text card: the largest size from 7 up at which the text
// still fits the card under the rules chosen by the two flags, the size before the
// first that fails in a rising scan. Every rule fits a text at a size whenever it
// fits it at a larger one, so a bisection finds that size in 9 tries.
//   neither flag: the bold title fits the 82-point width on one line;
//   wholeWords:   the widest title word (bold) and body word fit that width;
//   fitHeight:    the vertically centred block stays below the top margin;
//   both:         the word rule, then the height rule.
namespace AutoTextSize {

constexpr int FirstSize = TextCardLayout::MinTextSize + 1;
constexpr int LastSize = TextCardLayout::MaxTextSize;
constexpr int SizeWhenNoneFits = TextCardLayout::MinTextSize;

struct Scan
{
    int size = SizeWhenNoneFits;
    int sizesTried = 0;     // sizes measured, the failing one included
};

// Splits a title or body (trailing blanks already removed) into the words of the
// word rule: blanks and line ends separate words, a line end follows each of
// "/-+=?!" unless a no-break space touches it, and no-break spaces glue words.
QStringList Words(const QString &text);

// The rising scan, on the given measurer (the card's font when null).
Scan RisingScan(const QString &text, bool fitHeight, bool hasTitle, bool wholeWords,
          TextMeasurer *measurer = nullptr);
// The same size by bisection, for rules that fit monotonically in the size.
Scan Search(const QString &text, bool fitHeight, bool hasTitle, bool wholeWords,
            TextMeasurer *measurer = nullptr);

} // namespace AutoTextSize

// The automatic text size (6..144) of a card text with LF line ends, by bisection;
// with hasTitle its first line is the bold title.
int TaillAutoText(const QString &text, bool fitHeight, bool hasTitle, bool wholeWords);
