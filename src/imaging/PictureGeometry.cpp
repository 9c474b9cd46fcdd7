#include "imaging/PictureGeometry.h"

#include "imaging/PictureMemory.h"

#include "util/Round.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PictureGeometry {

QRect Placement(const QSize &pixels, int factor, const QPoint &centre)
{
    if (factor < 1 || pixels.isEmpty())
        return QRect();
    const int w = pixels.width();
    const int h = pixels.height();
    return QRect(centre.x() - Fncts::Round(w / (2.0 * factor)), centre.y() - Fncts::Round(h / (2.0 * factor)),
                 Fncts::Round(double(w) / factor), Fncts::Round(double(h) / factor));
}

qint16 ClampCoordinate(qint64 value)
{
    return qint16(std::clamp<qint64>(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

QPoint ClampCentre(qint64 x, qint64 y)
{
    return QPoint(ClampCoordinate(x), ClampCoordinate(y));
}

qint16 Middle(int side)
{
    return ClampCoordinate(Fncts::Round(side / 2.0));
}

QPoint DragStep(const QPoint &centre, const QPoint &from, const QPoint &to)
{
    return ClampCentre(qint64(centre.x()) + (qint64(to.x()) - from.x()),
                       qint64(centre.y()) + (qint64(to.y()) - from.y()));
}

QPoint NudgeStep(bool left, bool right, bool up, bool down, bool shift)
{
    const int step = shift ? 10 : 1;
    return QPoint((left ? -step : 0) + (right ? step : 0), (up ? -step : 0) + (down ? step : 0));
}

CropPlan Crop(const QSize &source, int factor, const QSize &canvas, const QPoint &centre, int scaleW, int scaleH)
{
    CropPlan plan;
    const int d = factor;
    if (d < 1 || scaleW < 1 || scaleH < 1 || source.isEmpty())
        return plan;
    const int ws = source.width();
    const int hs = source.height();
    // The canvas and the ImageCentre measured in source pixels (10000 divided by
    // the scale first, as the program always did).
    const int cw = Fncts::Round(10000.0 / scaleW * (canvas.width() * d));
    const int ch = Fncts::Round(10000.0 / scaleH * (canvas.height() * d));
    const int x1 = Fncts::Round(10000.0 / scaleW * (centre.x() * d));
    const int y1 = Fncts::Round(10000.0 / scaleH * (centre.y() * d));
    const int halfW = Fncts::Round(ws / 2.0);
    const int halfH = Fncts::Round(hs / 2.0);
    // Beyond the left and top edges (0 or negative), then what is left, then
    // what is kept once the part beyond the right and bottom edges is cut too.
    const int oL = std::min(0, x1 - halfW);
    const int oT = std::min(0, y1 - halfH);
    const int w1 = std::min(ws + oL, ws);
    const int h1 = std::min(hs + oT, hs);
    const int w2 = std::min(w1, w1 - (halfW + x1 - cw));
    const int h2 = std::min(h1, h1 - (halfH + y1 - ch));
    if (w2 < 1 || h2 < 1)
        return plan;
    // Half the left cut less half the right cut, the fraction cut at each step.
    int sx = int((ws - w1) / 2.0);
    sx = int(sx + (w2 - w1) / 2.0);
    int sy = int((hs - h1) / 2.0);
    sy = int(sy + (h2 - h1) / 2.0);
    plan.ok = true;
    plan.keep = QRect(-oL, -oT, w2, h2);
    plan.centreShift = QPoint(Fncts::Round(scaleW / 10000.0 * (double(sx) / d)),
                              Fncts::Round(scaleH / 10000.0 * (double(sy) / d)));
    return plan;
}

QImage CropPicture(const QImage &source, const QRect &keep)
{
    if (source.isNull() || keep.isEmpty() || !source.rect().contains(keep))
        return QImage();
    QImage kept = PictureMemory::NewPicture(keep.size(), QImage::Format_ARGB32_Premultiplied);
    if (kept.isNull())
        return QImage();
    kept.setDotsPerMeterX(source.dotsPerMeterX());
    kept.setDotsPerMeterY(source.dotsPerMeterY());
    const QImage part = source.format() == QImage::Format_ARGB32_Premultiplied || source.format() == QImage::Format_RGB32
        ? source
        : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (part.isNull())
        return QImage();
    // 32-bit pixels in both: each kept row is copied as it is.
    for (int y = 0; y < keep.height(); ++y) {
        const auto *from = reinterpret_cast<const quint32 *>(part.constScanLine(keep.top() + y)) + keep.left();
        std::copy(from, from + keep.width(), reinterpret_cast<quint32 *>(kept.scanLine(y)));
    }
    return kept;
}

} // namespace PictureGeometry
