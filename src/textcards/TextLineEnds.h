#pragma once

#include <QString>

class QTextDocument;

// Line ends of card texts. A card text has LF line ends wherever the program holds
// it; what comes in (files, pasted text, the text area's paragraphs and line
// breaks) is brought to that form here.
namespace TextLineEnds {

struct WithCaret
{
    QString text;
    int caret = 0;
};

// Every line end of text (CR LF, CR, LF, and the Unicode line and paragraph
// separators) made one LF.
QString ToLf(const QString &text);
// The same, with caret (a position in text) moved so that it stands after the
// same characters as before: pasting "a" CR LF "b" with the caret after "b"
// leaves the caret at 3.
WithCaret ToLf(const QString &text, int caret);

// The text of a text area's document as the program reads it: its paragraphs and
// line breaks joined by LF, no-break spaces kept (they glue words together).
QString DocumentText(const QTextDocument &document);

} // namespace TextLineEnds
