#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

// The one pinned face of text cards (DejaVu Sans, unhinted, sized in pixels of the
// 100 x 142 card space) and the one routine that lays text out, both to measure
// it and to draw it, so that measuring wraps exactly like drawing.
namespace CardTextFont {

QFont font(int pixelSize, bool bold);

// Height of one line of the font (ascent + descent), unrounded.
qreal lineHeight(const QFont &font);
// Width of text set on one line (its widest line when it holds line ends).
qreal lineWidth(const QFont &font, const QString &text);
// Height of text wrapped at width; LF starts a new line; an empty text is 0 high.
qreal wrappedHeight(const QFont &font, const QString &text, qreal width);
// Draws text wrapped at width, the baseline of its first line at firstBaseline.
void drawWrapped(QPainter &painter, const QFont &font, const QString &text, QPointF firstBaseline,
                 qreal width);

} // namespace CardTextFont
