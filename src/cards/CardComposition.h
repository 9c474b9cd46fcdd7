#pragma once

#include "imaging/ShownPicture.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

// The picture a picture card is saved as: composed like its canvas is painted,
// at pixel scale and cropped to the canvas. The canvas colour fills it, the
// backdrop lies unscaled at its top-left corner, and the card's shown picture is
// drawn unscaled with its centre on the card's centre times the scale factor.
struct CardComposition
{
    QSize canvas;            // the card canvas in points: 100 x 142, or 832 x 600 for the background
    ShownPicture picture;    // the card as shown; null: a picture card without picture
    QPoint centre;           // ImageCentre, in canvas points
    int labelFactor = 0;     // the digit of the card's DpiLabel
    int listFactor = 1;      // the digit of the scale list's row (PopupDpi)
    QColor background;       // the canvas colour
    QImage backdrop;         // drawn when not null
};

// The factor between the composed picture's pixels and the canvas points: the
// label's factor for a card with a picture, otherwise, and when the label names
// none (0), the list's; 1 when that names none either.
int ComposedFactor(const CardComposition &card);

// The composed picture, canvas x factor pixels (100 x 142, 200 x 284, 832 x 600,
// 1664 x 1200), opaque, with the shown picture's resolution, or 72 dpi per factor
// step when there is no picture or it carries none. Only the part of the shown
// picture that the card holds is made. Null for an empty canvas, or when that
// part can't be had (no blank card is saved for it).
QImage ComposeCardPicture(const CardComposition &card);
