#include "imaging/PictureLevels.h"

#include "imaging/PictureMemory.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

constexpr QImage::Format Premultiplied = QImage::Format_ARGB32_Premultiplied;
constexpr int MaxLevel = 24;

// A 32-bit pixel spread over four 16-bit lanes (blue, red, green, alpha), so
// that its channels are blended together with plain integer arithmetic.
constexpr quint64 LaneMask = 0x00FF00FF00FF00FFull;

inline quint64 spread(quint32 p)
{
    return quint64(p & 0x00FF00FFu) | (quint64((p >> 8) & 0x00FF00FFu) << 32);
}

inline quint32 gather(quint64 e)
{
    return quint32(e & 0x00FF00FFu) | (quint32((e >> 32) & 0x00FF00FFu) << 8);
}

// a + (b - a) x t / 256 in each lane, t in 0..255.
inline quint64 blend(quint64 a, quint64 b, quint32 t)
{
    return ((a * (256 - t) + b * t) >> 8) & LaneMask;
}

// The picture reduced 2^shift times on both sides (shift 1 to 4, so that a box's
// sum still fits its lanes): each pixel the mean of its box, boxes cut short at
// the right and bottom edges taking the mean of what they hold.
QImage reduce(const QImage &s, int shift)
{
    const int sw = s.width();
    const int sh = s.height();
    const int f = 1 << shift;
    QImage d = PictureMemory::NewPicture(QSize((sw + f - 1) >> shift, (sh + f - 1) >> shift), Premultiplied);
    if (d.isNull())
        return d;
    const int dw = d.width();
    const quint64 half = quint64(f * f / 2) * 0x0001000100010001ull;
    std::vector<quint64> sums(static_cast<size_t>(dw));
    for (int oy = 0; oy < d.height(); ++oy) {
        std::fill(sums.begin(), sums.end(), 0);
        const int top = oy << shift;
        const int rows = std::min(f, sh - top);
        for (int y = top; y < top + rows; ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(s.constScanLine(y));
            for (int x = 0; x < sw; ++x)
                sums[size_t(x >> shift)] += spread(line[x]);
        }
        auto *o = reinterpret_cast<quint32 *>(d.scanLine(oy));
        for (int ox = 0; ox < dw; ++ox) {
            const quint64 sum = sums[size_t(ox)];
            const int count = rows * std::min(f, sw - (ox << shift));
            if (count == f * f) {
                o[ox] = gather(((sum + half) >> (2 * shift)) & LaneMask);
            } else {
                quint64 mean = 0;
                for (int lane = 0; lane < 4; ++lane) {
                    const quint64 v = (sum >> (16 * lane)) & 0xFFFF;
                    mean |= ((v + quint64(count / 2)) / quint64(count)) << (16 * lane);
                }
                o[ox] = gather(mean);
            }
        }
    }
    return d;
}

// For each pixel along one side of the region: the two level pixels it is
// blended from and the weight of the second.
struct Taps
{
    std::vector<int> first;
    std::vector<int> second;
    std::vector<quint32> weight;
};

Taps taps(int from, int count, int sourceSide, int targetSide, int level, int levelSide)
{
    Taps t;
    t.first.resize(size_t(count));
    t.second.resize(size_t(count));
    t.weight.resize(size_t(count));
    const double perPixel = double(sourceSide) / targetSide;
    const double toLevel = std::ldexp(1.0, -level);
    const double last = levelSide - 1;
    for (int i = 0; i < count; ++i) {
        // Pixel centres meet pixel centres.
        const double u = std::clamp(((from + i) + 0.5) * perPixel * toLevel - 0.5, 0.0, last);
        const int a = int(u);
        t.first[size_t(i)] = a;
        t.second[size_t(i)] = std::min(a + 1, levelSide - 1);
        t.weight[size_t(i)] = quint32((u - a) * 256.0);
    }
    return t;
}

} // namespace

PictureLevels::PictureLevels(const QImage &source)
    : m_key(source.cacheKey())
    , m_size(source.size())
    , m_dpmX(source.dotsPerMeterX())
    , m_dpmY(source.dotsPerMeterY())
{
    // 32-bit opaque pixels are premultiplied pixels already: shared, not copied.
    if (source.format() == Premultiplied || source.format() == QImage::Format_RGB32)
        m_levels.append(source);
    else
        m_levels.append(source.convertToFormat(Premultiplied));
}

QImage PictureLevels::level(int k) const
{
    k = std::clamp(k, 0, MaxLevel);
    if (k == 0)
        return m_levels.value(0);
    if (m_levels.size() <= k)
        m_levels.resize(k + 1);
    if (m_levels.at(k).isNull()) {
        // Levels 1 to 4 from the source, 5 to 8 from level 4, and so on: a level
        // is the same whichever were made before it. One that can't be had now
        // may be made on a later call.
        const int from = (k - 1) / 4 * 4;
        const QImage base = level(from);
        if (base.isNull())
            return base;
        m_levels[k] = reduce(base, k - from);
    }
    return m_levels.at(k);
}

int PictureLevels::levelFor(const QSize &size) const
{
    if (size.isEmpty() || m_size.isEmpty())
        return 0;
    double ratio = std::min(double(m_size.width()) / size.width(), double(m_size.height()) / size.height());
    int k = 0;
    while (ratio >= 2.0 && k < MaxLevel) {
        ratio /= 2.0;
        ++k;
    }
    return k;
}

QImage RenderStretched(const PictureLevels &levels, const QSize &size, const QRect &region)
{
    const QRect r = region & QRect(QPoint(0, 0), size);
    if (r.isEmpty() || levels.size().isEmpty())
        return QImage();
    try {
        const int k = levels.levelFor(size);
        const QImage level = levels.level(k);
        if (level.isNull())
            return QImage();
        const Taps across = taps(r.x(), r.width(), levels.size().width(), size.width(), k, level.width());
        const Taps down = taps(r.y(), r.height(), levels.size().height(), size.height(), k, level.height());
        QImage out = PictureMemory::NewPicture(r.size(), Premultiplied);
        if (out.isNull())
            return out;

        // Each level row is blended across once and kept while the next rows use it.
        const size_t n = size_t(r.width());
        std::vector<quint64> top(n), bottom(n);
        int topRow = -1;
        int bottomRow = -1;
        auto across_ = [&](int row, std::vector<quint64> &into) {
            const auto *s = reinterpret_cast<const quint32 *>(level.constScanLine(row));
            for (size_t i = 0; i < n; ++i)
                into[i] = blend(spread(s[across.first[i]]), spread(s[across.second[i]]), across.weight[i]);
        };
        for (int j = 0; j < r.height(); ++j) {
            const int y0 = down.first[size_t(j)];
            const int y1 = down.second[size_t(j)];
            if (topRow != y0) {
                if (bottomRow == y0) {
                    std::swap(top, bottom);
                    bottomRow = -1;
                } else {
                    across_(y0, top);
                }
                topRow = y0;
            }
            if (bottomRow != y1) {
                across_(y1, bottom);
                bottomRow = y1;
            }
            auto *o = reinterpret_cast<quint32 *>(out.scanLine(j));
            const quint32 t = down.weight[size_t(j)];
            for (size_t i = 0; i < n; ++i)
                o[i] = gather(blend(top[i], bottom[i], t));
        }
        out.setDotsPerMeterX(levels.dotsPerMeterX());
        out.setDotsPerMeterY(levels.dotsPerMeterY());
        return out;
    } catch (const std::bad_alloc &) {
        return QImage();
    }
}
