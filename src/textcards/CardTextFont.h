#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

#include <limits>
#include <memory>

class QPainter;
class QTextBoundaryFinder;
class QTextLayout;

// The one pinned face of text cards (DejaVu Sans, unhinted, sized in pixels of the
// 100 x 142 card space) and the one routine that lays text out, both to measure
// it and to draw it, so that measuring wraps exactly like drawing.
namespace CardTextFont {

QFont Font(int pixelSize, bool bold);

// Height of one line of the font (ascent + descent), unrounded.
qreal LineHeight(const QFont &font);
// Width of text set on one line (its widest line when it holds line ends).
qreal LineWidth(const QFont &font, const QString &text);

// Text wrapped at width (LF starts a new line), laid out once to be measured and
// then drawn. With a stop, no line is laid out below the first one to reach past
// it: height() is then above stop, but not the whole text's height.
class WrappedText
{
public:
    WrappedText(const QFont &font, const QString &text, qreal width,
                qreal stop = std::numeric_limits<qreal>::infinity());
    ~WrappedText();
    WrappedText(const WrappedText &) = delete;
    WrappedText &operator=(const WrappedText &) = delete;

    // An empty text is 0 high.
    qreal height() const { return m_height; }
    int lineCount() const;
    // Draws the lines laid out, the baseline of the first at firstBaseline.
    void draw(QPainter &painter, QPointF firstBaseline) const;

private:
    // Where the last line laid out ends when the stop was passed (-1 when the text
    // ran out first), and whether the word from there is known to be more than
    // twice the width wide.
    struct Stop
    {
        int end = -1;
        bool wideRunAhead = false;
    };
    // Lays out lines down to the stop.
    Stop layOut(const QString &lines, QTextBoundaryFinder &breaks, qreal width, qreal stop);

    std::unique_ptr<QTextLayout> m_layout;
    QFont m_font;
    qreal m_height = 0;
    qreal m_firstAscent = 0;
};

// Height of text wrapped at width, stopping as WrappedText does.
qreal WrappedHeight(const QFont &font, const QString &text, qreal width,
                    qreal stop = std::numeric_limits<qreal>::infinity());

} // namespace CardTextFont
