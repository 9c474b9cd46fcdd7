/*
 * Mirrors and turns pictures by moving whole 32-bit pixels into a new picture made through
 * PictureMemory, converting other depths first. FlipImg copies or reverses each row. PivotImg
 * walks the turn's lines (source columns for a quarter turn, rows for a half turn) in strips of
 * PivotStripLines. It reports the lines done through a TurnWatch and asks before each strip
 * whether to stop. Pixels and ConstPixels address rows by each picture's own bytesPerLine, since
 * the strides of source and result may differ. With SSE2, rows are reversed and 4x4 blocks
 * transposed in registers, and scalar loops finish the remainders.
 */
#include "imaging/PictureTurns.h"

#include "imaging/PictureMemory.h"
#include "util/Fncts.h"

#include <QColorSpace>

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using Pixel = quint32;

// The source as 32-bit pixels: itself when it has them.
QImage as32Bits(const QImage &source)
{
    // A null source throws, so the caller gets an exception both for bad input and for missing
    // memory.
    if (source.isNull())
        throw std::invalid_argument("no picture to turn");
    // Any 32-bit format is returned unchanged: the turn only moves whole 32-bit pixels, so their
    // channel order does not matter.
    if (source.depth() == 32)
        return source;
    QImage converted =
        source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // A failed conversion is taken as a lack of memory.
    if (converted.isNull())
        throw std::bad_alloc();
    return converted;
}

// The result has like's format. A quarter turn passes exchangeResolutions, so the X and Y dots per
// meter follow the axes they now lie on. It throws std::bad_alloc when PictureMemory refuses the
// memory.
QImage newPicture(const QImage &like, const QSize &size, bool exchangeResolutions)
{
    QImage out = PictureMemory::NewPicture(size, like.format());
    if (out.isNull())
        throw std::bad_alloc();
    out.setDotsPerMeterX(exchangeResolutions ? like.dotsPerMeterY() : like.dotsPerMeterX());
    out.setDotsPerMeterY(exchangeResolutions ? like.dotsPerMeterX() : like.dotsPerMeterY());
    if (like.colorSpace().isValid())
        out.setColorSpace(like.colorSpace());
    return out;
}

// Row and pixel access through each picture's own line length.
struct Pixels
{
    uchar *bits;
    qsizetype stride;
    // y is widened to qsizetype before the multiplication, so the byte offset is not computed at
    // int width.
    Pixel *row(int y) const { return reinterpret_cast<Pixel *>(bits + y * stride); }
};

struct ConstPixels
{
    const uchar *bits;
    qsizetype stride;
    const Pixel *row(int y) const { return reinterpret_cast<const Pixel *>(bits + y * stride); }
};

// to[i] = from[n - 1 - i]
void reversed(const Pixel *from, Pixel *to, int n)
{
    int i = 0;
#if defined(__SSE2__)
    // Each step loads from[n-4-i .. n-1-i], and shuffle 0x1B (lanes 3,2,1,0) reverses them into
    // to[i .. i+3]. For example, n = 6 fills to[0..3] from from[5..2], and the scalar loop then
    // writes to[4] = from[1] and to[5] = from[0].
    for (; i + 4 <= n; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + n - 4 - i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + i), _mm_shuffle_epi32(v, 0x1B));
    }
#endif
    for (; i < n; ++i)
        to[i] = from[n - 1 - i];
}

// Source columns [x0, x1) of a quarter turn, every row: column x becomes
// destination row x read bottom to top (turn 1), or destination row W - 1 - x
// read top to bottom (turn 3).
void turnColumns(const ConstPixels &src, const Pixels &dst, int w, int h, int x0, int x1, bool clockwise)
{
    // This is the scalar placement, also used for the pixels left over from the 4x4 blocks. Turn 1
    // sends source (x, y) to destination row x, column h-1-y; turn 3 sends it to row w-1-x, column
    // y.
    const auto place = [&](int x, int y, Pixel p) {
        if (clockwise)
            dst.row(x)[h - 1 - y] = p;
        else
            dst.row(w - 1 - x)[y] = p;
    };
    int y = 0;
#if defined(__SSE2__)
    // 4 x 4 blocks: four rows of four columns, exchanged in registers.
    const int x4 = x0 + (x1 - x0) / 4 * 4;
    for (; y + 4 <= h; y += 4) {
        const Pixel *r0 = src.row(y);
        const Pixel *r1 = src.row(y + 1);
        const Pixel *r2 = src.row(y + 2);
        const Pixel *r3 = src.row(y + 3);
        for (int x = x0; x < x4; x += 4) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(r0 + x));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(r1 + x));
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(r2 + x));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(r3 + x));
            // Interleaving and then 64-bit unpacking transposes the block: ab0 holds a0 b0 a1 b1
            // and cd0 holds c0 d0 c1 d1, so col[0] is a0 b0 c0 d0, the four rows' pixels at column
            // x.
            const __m128i ab0 = _mm_unpacklo_epi32(a, b);
            const __m128i cd0 = _mm_unpacklo_epi32(c, d);
            const __m128i ab1 = _mm_unpackhi_epi32(a, b);
            const __m128i cd1 = _mm_unpackhi_epi32(c, d);
            // column x + k, rows y .. y + 3
            const __m128i col[4] = { _mm_unpacklo_epi64(ab0, cd0), _mm_unpackhi_epi64(ab0, cd0),
                                     _mm_unpacklo_epi64(ab1, cd1), _mm_unpackhi_epi64(ab1, cd1) };
            for (int k = 0; k < 4; ++k) {
                // Clockwise, column x+k lands in destination row x+k at columns h-4-y .. h-1-y
                // with the rows in reverse order, hence the reversing shuffle. Counter-clockwise,
                // it lands in row w-1-x-k at columns y .. y+3 in order.
                if (clockwise)
                    _mm_storeu_si128(reinterpret_cast<__m128i *>(dst.row(x + k) + (h - 4 - y)),
                                     _mm_shuffle_epi32(col[k], 0x1B));
                else
                    _mm_storeu_si128(reinterpret_cast<__m128i *>(dst.row(w - 1 - x - k) + y), col[k]);
            }
        }
        // Columns past x4 in these four rows are placed one pixel at a time.
        for (int x = x4; x < x1; ++x) {
            place(x, y, r0[x]);
            place(x, y + 1, r1[x]);
            place(x, y + 2, r2[x]);
            place(x, y + 3, r3[x]);
        }
    }
#endif
    // This handles the rows below the last whole group of four, and every row when SSE2 is absent.
    for (; y < h; ++y) {
        const Pixel *r = src.row(y);
        for (int x = x0; x < x1; ++x)
            place(x, y, r[x]);
    }
}

// Source rows [y0, y1) of a half turn: row y becomes destination row H - 1 - y,
// right to left.
void turnRows(const ConstPixels &src, const Pixels &dst, int w, int h, int y0, int y1)
{
    for (int y = y0; y < y1; ++y)
        reversed(src.row(y), dst.row(h - 1 - y), w);
}

} // namespace

namespace Fncts {

qint32 PivotLines(const QSize &source, int turn)
{
    switch (turn) {
    case QuarterClockwise:
    case QuarterCounterClockwise:
        return source.width();
    case HalfTurn:
        return source.height();
    default:
        return 0;
    }
}

QImage FlipImg(const QImage &source, bool topToBottom)
{
    const QImage src = as32Bits(source);
    const int w = src.width();
    const int h = src.height();
    QImage out = newPicture(src, src.size(), false);
    const ConstPixels from { src.constBits(), src.bytesPerLine() };
    const Pixels to { out.bits(), out.bytesPerLine() };
    // Top to bottom copies each row whole into the mirrored row; left to right reverses each row
    // into the same row index.
    for (int y = 0; y < h; ++y) {
        if (topToBottom)
            std::memcpy(to.row(h - 1 - y), from.row(y), std::size_t(w) * sizeof(Pixel));
        else
            reversed(from.row(y), to.row(y), w);
    }
    return out;
}

QImage PivotImg(const QImage &source, int turn, bool stoppable, const TurnWatch &watch)
{
    // lines is 0 for an unknown code. The check below returns before as32Bits, so an unknown code
    // gives null even for a null source instead of throwing.
    const qint32 lines = PivotLines(source.size(), turn);
    if (turn != QuarterClockwise && turn != HalfTurn && turn != QuarterCounterClockwise)
        return QImage();
    const QImage src = as32Bits(source);
    const int w = src.width();
    const int h = src.height();
    const bool quarter = turn != HalfTurn;
    QImage out = newPicture(src, quarter ? QSize(h, w) : src.size(), quarter);
    const ConstPixels from { src.constBits(), src.bytesPerLine() };
    const Pixels to { out.bits(), out.bytesPerLine() };
    // first and end are source columns for a quarter turn and source rows for a half turn, the
    // same lines PivotLines counts.
    const auto turnLines = [&](qint32 first, qint32 end) {
        if (quarter)
            turnColumns(from, to, w, h, first, end, turn == QuarterClockwise);
        else
            turnRows(from, to, w, h, first, end);
    };
    const auto report = [&](qint32 done) {
        if (watch.lines)
            watch.lines->store(done, std::memory_order_relaxed);
    };

    // The count is set to 0 before any line is turned, so a watcher does not read a count left
    // from an earlier turn.
    report(0);
    for (qint32 first = 0; first < lines;) {
        // Every strip is PivotStripLines long except the last. For example, 40 columns turn as
        // 0..16, 16..32 and 32..40.
        const qint32 end = std::min(lines, first + PivotStripLines);
        // Every line of the strip is asked about before any of the strip is turned.
        if (stoppable && watch.stopBefore) {
            for (qint32 line = first; line < end; ++line) {
                if (watch.stopBefore(line)) {
                    // The lines before the stop are done, as the count says.
                    turnLines(first, line);
                    report(line);
                    // The partly filled result is dropped; only the count remains.
                    return QImage();
                }
            }
        }
        turnLines(first, end);
        report(end);
        first = end;
    }
    return out;
}

QImage PivotImg(const QImage &source, int turn, bool stoppable)
{
    TurnWatch watch;
    watch.lines = &FnctsPivImgNbre;
    // ArretUrg is loaded at every ask, so setting it while a turn runs stops it at the next
    // strip's checks.
    watch.stopBefore = [](qint32) { return ArretUrg.load(); };
    return PivotImg(source, turn, stoppable, watch);
}

} // namespace Fncts

QString PivotFailureText(const QSize &turned, bool noMemory, const QString &reason)
{
    // When noMemory is set, reason is not used.
    if (noMemory)
        return QStringLiteral("L'image n'a pas pu être tournée : la mémoire manque pour une image de %1 x %2 pixels.")
            .arg(turned.width())
            .arg(turned.height());
    return QStringLiteral("L'image n'a pas pu être tournée (%1).").arg(reason);
}
