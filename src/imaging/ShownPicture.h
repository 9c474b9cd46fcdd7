#pragma once

#include "imaging/PictureLevels.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>

class QPainter;

// A card as shown and saved: a ready picture (a loaded picture, a rendered text
// card, the sound-card picture), or a source picture stretched to another size
// whose pixels are made only where something needs them: the part a canvas shows,
// the part a saved card holds. The whole stretched picture is made only when
// asked for, so a large scale costs no more memory than what is shown.
class ShownPicture
{
public:
    ShownPicture() { } // user-provided: stretched's default argument needs it before the class ends
    // A ready picture; a null image is no picture.
    ShownPicture(const QImage &picture); // NOLINT: pictures are assigned as they come

    // source stretched to size (both sides at least 1), with the source's
    // resolution. previous: a picture whose reductions of the same unchanged
    // source are taken over rather than made again. Once it is drawn, a large
    // source's reductions are made ahead on a worker for the steps that follow.
    static ShownPicture stretched(const QImage &source, const QSize &size, const ShownPicture &previous = {});
    // A loaded picture, ready as it is, whose reductions are made ahead once it is
    // drawn, as a stretched picture's are: the first step that scales it finds
    // them made. One never drawn costs nothing more than a ready picture.
    static ShownPicture loaded(const QImage &picture);

    bool isNull() const { return m_size.isEmpty(); }
    QSize size() const { return m_size; }
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    int dotsPerMeterX() const;
    int dotsPerMeterY() const;
    // Made from a source as needed (true), or a ready picture.
    bool isStretched() const { return bool(m_levels); }

    // The whole picture; null for no picture or when its memory can't be had.
    QImage image() const;
    // The pixels of rect, which may reach beyond the picture (transparent there):
    // the same as image().copy(rect), without making the whole.
    QImage copy(const QRect &rect) const;

    // Draws the picture stretched into target (painter coordinates), where it
    // meets visible, at the painter's device pixel ratio. False when its pixels
    // could not be had (nothing drawn).
    bool draw(QPainter &g, const QRect &target, const QRect &visible) const;
    // Makes what draw needs for the same target, visible part and pixel ratio
    // ready beforehand. False when its memory can't be had.
    bool prepare(const QRect &target, const QRect &visible, qreal pixelRatio) const;

private:
    struct Part
    {
        QSize size;   // the device pixels the picture is stretched to
        QRect region; // the part made
        QImage pixels;
    };
    // The part of the picture stretched to target x pixelRatio that visible needs,
    // made or taken from the last one; null part when it can't be had.
    const Part *partFor(const QRect &target, const QRect &visible, qreal pixelRatio) const;

    QImage m_ready;
    std::shared_ptr<const PictureLevels> m_levels;
    // A loaded picture's reductions, made from its first draw on and taken over
    // by the first stretched picture.
    bool m_makesAhead = false;
    mutable std::shared_ptr<const PictureLevels> m_ahead;
    QSize m_size;
    mutable Part m_part;
};
