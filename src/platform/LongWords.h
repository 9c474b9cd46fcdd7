#pragma once

#include <QString>

// Long words in a text shown by a label that wraps. A message box grows to the
// width of its longest word, up to 1,000 pixels, before it breaks the word
// anywhere: one long game or card name without spaces makes the box that wide.
namespace LongWords {

// Graphemes a word may run without a place to break.
inline constexpr int LongestRun = 30;

// The text with an invisible break opportunity (U+200B) after every LongestRun
// graphemes that have none; the text is otherwise unchanged.
QString Breakable(const QString &text);

} // namespace LongWords
