#pragma once

#include "textcards/TextCardFormat.h"

#include <QColor>
#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

// The layout of the card area for the kind of the selected card-list row: the
// copyright text (row 0) in a large text area with the canvas and picture tools
// hidden; the background (row 1) in an 832 x 600 canvas with the tools moved right
// of and below it; the back (row 2) and the pairs (3 and up) at the designed card
// size, card 2 and the card tools shown on pair rows only. The window fills in the
// controls' geometry, a plain function works out what changes, the window applies
// it. Geometry is in the window's control-area coordinates, by control name.
namespace CardAreaLayout {

using Rects = QHash<QString, QRect>;

// Every control whose geometry the layout reads or sets.
const QStringList &PlacedControls();
// Every control the layout shows or hides.
const QStringList &ShownControls();

// What the layout remembers from one pass to the next.
struct Memory
{
    int DerInd = 0;        // the row last laid out
    QRect DefCanv;         // CanvC1 as designed
    QRect DefTxtArea;      // TxtAreaC1 as designed
    int ADecY = 0;         // top of the width row's fit button less the tool row's top
    bool recorded = false; // the designed geometry is known
    bool laidOut = false;  // a layout pass ran since the recording
};

// Records the designed geometry (the window as it stands before any row is shown).
void Record(Memory &memory, const Rects &now);

// Which parts of the layout a move to row r redoes: A the canvas and picture tools
// (entering or leaving the background row), B the text area (entering or leaving
// the copyright row), C the visibility (A or B ran, or entering or leaving the back
// row). The first pass after the recording redoes all three: what the window shows
// then is the designed layout, which is no row's.
struct Blocks
{
    bool a = false, b = false, c = false;
    bool operator==(const Blocks &) const = default;
};
Blocks BlocksFor(const Memory &memory, int r);

// Card 1's text properties that style the text area away from the copyright row.
struct TextProps
{
    TextCardFormat format; // its size and colour
    int defaultSize = 10;  // the preferences' default text size
};

struct TextAreaStyle
{
    int pixelSize = 14;
    QColor colour = Qt::black;
    bool operator==(const TextAreaStyle &) const = default;
};

struct Plan
{
    Blocks blocks;
    Rects geometry;               // new geometry of the controls that move
    QHash<QString, bool> visible; // controls to show (true) or hide (false)
    std::optional<TextAreaStyle> textStyle;
};

// The changes that lay the card area out for row r (-1: no row). now holds the
// geometry of every PlacedControls() entry.
Plan LayOut(const Memory &memory, int r, const Rects &now, const TextProps &text);

// After the window has applied a plan: the row laid out is remembered.
void Done(Memory &memory, int r);

} // namespace CardAreaLayout
