#pragma once

#include "util/Round.h"

#include <QString>

// The geometry of a drawn text card, in points of the 100 x 142 card whatever the
// screen scale. The renderer and automatic sizing both place text with it.
namespace TextCardLayout {

constexpr int CardWidth = 100;
constexpr int CardHeight = 142;
constexpr int Left = 10;
constexpr int WrapWidth = 82;
constexpr int TopMargin = 10;
constexpr int CentringCorrection = 2;
constexpr int MinScale = 1;
constexpr int MaxScale = 2;

// A text block starts on the card, so its lines more than two card heights below
// its top never show, and a block that tall never fits: layout stops there.
constexpr int LayoutStop = 2 * CardHeight;

// The text sizes a card may have, in points.
constexpr int MinTextSize = 6;
constexpr int MaxTextSize = 144;

// Offset of the first baseline below the top of its line: 0.65 of the line height.
inline int FirstBaselineOffset(int lineHeight)
{
    return Fncts::Round(lineHeight * 0.65);
}

// Baseline of the first line of text that is not centred.
inline int TopBaseline(int y0)
{
    return y0 + TopMargin;
}

// Title height with the gap of a third of a line that separates it from a body.
inline int WithTitleGap(int titleHeight, int lineHeight)
{
    return int(titleHeight + lineHeight / 3.0);
}

// First baseline that centres a block of title height t and body height b vertically.
inline int CentredBaseline(int t, int b, int lineHeight, int y0)
{
    return int((CardHeight - (t + b - (lineHeight - y0))) / 2.0 + y0 - CentringCorrection);
}

// Pixel resolution of a card drawn at scale: 72 dpi per scale step, in dots per metre.
inline int DotsPerMetre(int scale)
{
    return Fncts::Round(72.0 * scale / 0.0254);
}

} // namespace TextCardLayout
