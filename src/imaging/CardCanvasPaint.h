#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

class QPainter;
class ShownPicture;

// What a card canvas shows, read from the window at paint time. A pointer left
// null draws nothing of that layer.
struct CardCanvas
{
    QSize size;                          // points
    QColor background;                   // the image background colour
    bool hasCard = false;                // the slot holds a card (its kind is not empty)
    bool editMode = false;               // card 1's text is being edited
    const QImage *blankCard = nullptr;   // drawn over the whole canvas in the edit mode
    const QImage *backdrop = nullptr;    // the backdrop, when it is switched on
    const ShownPicture *picture = nullptr;
    QPoint centre;                       // the picture's ImageCentre
    int factor = 0;                      // the picture's pixels a point (its DpiLabel's digit)
    const QImage *frame = nullptr;       // the card frame, when it is drawn
};

// Paints the canvas in its layers: the background colour; for a card, the
// backdrop (one backdrop pixel a card pixel, from its top-left corner) and the
// picture stretched into its placement, or the blank card in the edit mode; then
// the frame over it all. Without a factor (0) neither backdrop nor picture is drawn.
void PaintCardCanvas(QPainter &g, const CardCanvas &canvas);

// A colour swatch: the colour, in a light grey outline.
void PaintColourSwatch(QPainter &g, const QSize &size, const QColor &colour);
