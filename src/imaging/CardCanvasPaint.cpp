/*
 * Paints a card canvas in layers, each over the last: the background colour, then either the blank
 * card or the backdrop and picture, then the frame. A slot without a card shows only the
 * background.
 */
#include "imaging/CardCanvasPaint.h"

#include "imaging/PictureGeometry.h"
#include "imaging/ShownPicture.h"

#include <QPainter>

void PaintCardCanvas(QPainter &g, const CardCanvas &c)
{
    const QRect whole(QPoint(0, 0), c.size);
    g.fillRect(whole, c.background);
    if (!c.hasCard)
        return;
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    // The edit mode skips both backdrop and picture.
    if (c.editMode) {
        if (c.blankCard && !c.blankCard->isNull())
            g.drawImage(whole, *c.blankCard);
    } else if (c.factor >= 1) {
        // A 200×150-point canvas with factor 2 takes 400×300 backdrop pixels from its top-left
        // corner. A factor below 1 skips both layers.
        if (c.backdrop && !c.backdrop->isNull())
            g.drawImage(whole, *c.backdrop, QRect(0, 0, c.size.width() * c.factor, c.size.height() * c.factor));
        if (c.picture && !c.picture->isNull())
            c.picture->draw(g, PictureGeometry::Placement(c.picture->size(), c.factor, c.centre), whole);
    }
    if (c.frame && !c.frame->isNull())
        g.drawImage(whole, *c.frame);
}

void PaintColourSwatch(QPainter &g, const QSize &size, const QColor &colour)
{
    const QRect whole(QPoint(0, 0), size);
    g.fillRect(whole, colour);
    // The outline rectangle is shrunk by one pixel so that it stays inside the size.
    g.setPen(QPen(QColor(224, 224, 224), 0));
    g.setBrush(Qt::NoBrush);
    g.drawRect(whole.adjusted(0, 0, -1, -1));
}
