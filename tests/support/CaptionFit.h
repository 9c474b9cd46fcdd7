#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

// Checks that a window's captions can be read: every character has a glyph and
// no caption is cut by its control.
namespace CaptionFit {

// The texts a control draws: its caption, rows, items or segments.
QStringList TextsOf(QWidget *w);

// How many characters of text no font, fallbacks included, can draw: the shaper
// gives them glyph 0, the missing-glyph box.
int MissingGlyphs(const QString &text, const QFont &font);

// The room a control gives its caption and the room the caption needs, for the
// kinds whose caption is the program's: labels (a wrapping one by the height of
// its wrapped text), check boxes, radio buttons, push buttons and segments. Empty
// when the caption fits.
QString CutCaption(QWidget *c);

// CutCaption of every visible control of the window, the ones cut only.
QStringList CutCaptions(QWidget *window);

// Every caption and help tag of the window's controls without a glyph, as
// "name: text"; count, when given, receives how many texts were looked at.
QStringList TextsWithoutGlyphs(QWidget *window, int *count = nullptr);

} // namespace CaptionFit
