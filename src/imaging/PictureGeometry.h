#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a card picture lies on its canvas and how card 1's picture is moved and
// cropped, over plain values. A picture's ImageCentre is the canvas point (in
// points, y downwards) on which its middle lies; a picture of w x h pixels at
// factor d pixels a point is drawn Round(w / d) x Round(h / d) points large.
namespace PictureGeometry {

// The rectangle, in canvas points, into which a picture of pixels is drawn for
// its centre and factor: left X - Round(w / 2d), top Y - Round(h / 2d), width
// Round(w / d), height Round(h / d), each rounded on its own. Empty for a factor
// below 1 or an empty picture.
QRect Placement(const QSize &pixels, int factor, const QPoint &centre);

// An ImageCentre coordinate is a 16-bit integer: a value beyond it is held at
// the nearer bound, so that moves never wrap round.
qint16 ClampCoordinate(qint64 value);
QPoint ClampCentre(qint64 x, qint64 y);

// The middle of a canvas side: Round(side / 2).
qint16 Middle(int side);

// One step of a drag: the centre moves by what the mouse moved since the last step.
QPoint DragStep(const QPoint &centre, const QPoint &from, const QPoint &to);

// The move of a nudge by the arrows held: 10 points with Shift, else 1; left and
// right (up and down) held together cancel out.
QPoint NudgeStep(bool left, bool right, bool up, bool down, bool shift);

// The crop of card 1's source picture to what its canvas shows.
struct CropPlan
{
    bool ok = false;    // false: nothing to keep (no pixel overlaps the canvas, or no factor)
    QRect keep;         // the source pixels kept
    QPoint centreShift; // what the ImageCentre moves by, so the kept part stays in place
};
// source: the unscaled picture's size; factor: pixels a point; canvas: points;
// centre: the ImageCentre; scaleW, scaleH: the ImageScaleValues.
CropPlan Crop(const QSize &source, int factor, const QSize &canvas, const QPoint &centre, int scaleW, int scaleH);

// The pixels of keep copied one for one into a new picture with an alpha
// channel and the source's resolution; null when its memory can't be had.
QImage CropPicture(const QImage &source, const QRect &keep);

} // namespace PictureGeometry
