/*
 * Measures where a rendered card differs from a blank one: both images are converted to ARGB32,
 * per-pixel differences are summed into row or column profiles, and the profiles are then scanned
 * for first, last and contiguous inked indices.
 */
#include "TextCardInk.h"

#include <cstdlib>

namespace {

int change(QRgb a, QRgb b)
{
    // Sums the absolute differences of all four channels, alpha included; zero only for identical
    // pixels.
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b))
        + std::abs(qAlpha(a) - qAlpha(b));
}

QImage plain(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

namespace TextCardInk {

QList<qint64> PerRow(const QImage &card, const QImage &blank)
{
    const QImage a = plain(card), b = plain(blank);
    // blank must be at least as large as card; the profile has one entry per card row.
    QList<qint64> ink(a.height(), 0);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            ink[y] += change(a.pixel(x, y), b.pixel(x, y));
    return ink;
}

QList<qint64> PerColumn(const QImage &card, const QImage &blank)
{
    const QImage a = plain(card), b = plain(blank);
    QList<qint64> ink(a.width(), 0);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            ink[x] += change(a.pixel(x, y), b.pixel(x, y));
    return ink;
}

int FirstInked(const QList<qint64> &ink)
{
    for (int i = 0; i < ink.size(); ++i)
        if (ink[i] > 0)
            return i;
    return -1;
}

int LastInked(const QList<qint64> &ink)
{
    for (int i = int(ink.size()) - 1; i >= 0; --i)
        if (ink[i] > 0)
            return i;
    return -1;
}

QList<Band> Bands(const QList<qint64> &ink)
{
    QList<Band> result;
    for (int i = 0; i < ink.size(); ++i) {
        if (ink[i] == 0)
            continue;
        // A new band starts unless the previous inked index is directly before this one: the
        // profile 0,5,3,0,0,7 gives the bands {1,2} and {5,5}.
        if (result.isEmpty() || result.last().last != i - 1)
            result.append(Band { i, i });
        else
            result.last().last = i;
    }
    return result;
}

qint64 Sum(const QList<qint64> &ink, Band band)
{
    qint64 total = 0;
    for (int i = band.first; i <= band.last; ++i)
        total += ink[i];
    return total;
}

QColor AverageInk(const QImage &card, const QImage &blank)
{
    const QImage a = plain(card), b = plain(blank);
    qint64 r = 0, g = 0, bl = 0, n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            if (p == b.pixel(x, y))
                continue;
            r += qRed(p);
            g += qGreen(p);
            bl += qBlue(p);
            ++n;
        }
    // Alpha is left out of the average; with no differing pixel an invalid QColor is returned.
    return n ? QColor(int(r / n), int(g / n), int(bl / n)) : QColor();
}

} // namespace TextCardInk
