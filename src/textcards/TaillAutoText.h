#pragma once

#include "textcards/TextCardLayout.h"

#include <QString>
#include <QStringList>

class TextMeasurer;

// Automatic text size of a text card: the largest size from 7 up at which the text
// still fits the card under the rules chosen by the two flags, the size before the
// first that fails in a rising scan. Every rule fits a text at a size whenever it
// fits it at a larger one, so a search that keeps a size known to fit and one known
// not to finds that size in 9 tries.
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
// The same size by search, for rules that fit monotonically in the size, in at most
// 9 tries: by halving, but where widths alone decide (no height rule), at the size
// the widths last measured give by proportion, as far from the middle as the
// tries left allow; that takes 3 or 4 tries for most texts.
Scan Search(const QString &text, bool fitHeight, bool hasTitle, bool wholeWords,
            TextMeasurer *measurer = nullptr);

} // namespace AutoTextSize

// The automatic text size (6..144) of a card text with LF line ends, by search;
// with hasTitle its first line is the bold title.
int TaillAutoText(const QString &text, bool fitHeight, bool hasTitle, bool wholeWords);
