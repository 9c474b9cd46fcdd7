#include "imaging/PictureLevels.h"

#include "imaging/PictureMemory.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#if defined(__linux__)
#include <sys/mman.h>
#endif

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

// A reduction of a picture 2^shift times on both sides (shift 1 to 4, so that a
// box's sum still fits 16 bits a channel): the pixels as bytes, rows apart by
// their strides.
struct Reduction
{
    const uchar *source;
    qsizetype sourceStride;
    int sw;
    int sh;
    uchar *target;
    qsizetype targetStride;
    int dw;
    int dh;
    int shift;
};

// Target row oy from pixel fromX on, each pixel the mean of its box, boxes cut
// short at the right and bottom edges taking the mean of what they hold.
void reducePlain(const Reduction &r, int oy, int fromX)
{
    const int f = 1 << r.shift;
    const int top = oy << r.shift;
    const int rows = std::min(f, r.sh - top);
    const quint64 half = quint64(f * f / 2) * 0x0001000100010001ull;
    auto *o = reinterpret_cast<quint32 *>(r.target + oy * r.targetStride);
    for (int ox = fromX; ox < r.dw; ++ox) {
        const int left = ox << r.shift;
        const int columns = std::min(f, r.sw - left);
        quint64 sum = 0;
        for (int y = top; y < top + rows; ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(r.source + y * r.sourceStride);
            for (int x = left; x < left + columns; ++x)
                sum += spread(line[x]);
        }
        const int count = rows * columns;
        if (count == f * f) {
            o[ox] = gather(((sum + half) >> (2 * r.shift)) & LaneMask);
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

#ifdef __SSE2__
// Target row oy of whole boxes, 16 source pixels at a time; the pixels it leaves
// at the right edge (fewer than 16 source pixels) are the plain sums' to make.
// The same sums as reducePlain's, channel by channel in 16-bit lanes. Returns
// the first target pixel not made.
template <int Shift>
int reduceWholeBoxes(const Reduction &r, int oy)
{
    constexpr int F = 1 << Shift;
    const int chunks = r.sw / 16;
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(short(F * F / 2));
    const uchar *rows = r.source + qsizetype(oy << Shift) * r.sourceStride;
    uchar *o = r.target + oy * r.targetStride;
    for (int c = 0; c < chunks; ++c) {
        // The sums of 16 pixels down the box's rows, two pixels a vector.
        __m128i s[8];
        for (__m128i &v : s)
            v = zero;
        for (int y = 0; y < F; ++y) {
            const uchar *p = rows + y * r.sourceStride + c * 64;
            for (int q = 0; q < 4; ++q) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * q));
                s[2 * q] = _mm_add_epi16(s[2 * q], _mm_unpacklo_epi8(v, zero));
                s[2 * q + 1] = _mm_add_epi16(s[2 * q + 1], _mm_unpackhi_epi8(v, zero));
            }
        }
        // Neighbours added until each box is one sum, still two a vector, in order.
        int n = 8;
        for (int width = 1; width < F && n > 1; width *= 2) {
            for (int i = 0; i < n / 2; ++i)
                s[i] = _mm_add_epi16(_mm_unpacklo_epi64(s[2 * i], s[2 * i + 1]),
                                     _mm_unpackhi_epi64(s[2 * i], s[2 * i + 1]));
            n /= 2;
        }
        if (F == 16)
            s[0] = _mm_add_epi16(s[0], _mm_srli_si128(s[0], 8)); // the one box of the chunk
        for (int i = 0; i < n; ++i)
            s[i] = _mm_srli_epi16(_mm_add_epi16(s[i], half), 2 * Shift);
        uchar *out = o + c * (64 / F);
        if (n >= 2) {
            for (int i = 0; i < n; i += 2)
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8 * i), _mm_packus_epi16(s[i], s[i + 1]));
        } else {
            const __m128i packed = _mm_packus_epi16(s[0], s[0]);
            if (F == 16)
                *reinterpret_cast<quint32 *>(out) = quint32(_mm_cvtsi128_si32(packed)); // one pixel
            else
                _mm_storel_epi64(reinterpret_cast<__m128i *>(out), packed); // two pixels
        }
    }
    return chunks * (16 / F);
}
#endif

// Target row oy, whole.
void reduceRow(const Reduction &r, int oy)
{
    int from = 0;
#ifdef __SSE2__
    if (((oy + 1) << r.shift) <= r.sh) {
        switch (r.shift) {
        case 1: from = reduceWholeBoxes<1>(r, oy); break;
        case 2: from = reduceWholeBoxes<2>(r, oy); break;
        case 3: from = reduceWholeBoxes<3>(r, oy); break;
        default: from = reduceWholeBoxes<4>(r, oy); break;
        }
    }
#endif
    reducePlain(r, oy, from);
}

// How many threads share a job of that many pixels read: below about a million
// a thread costs more than it saves.
int workersFor(qint64 pixels)
{
    return int(std::clamp<qint64>(pixels >> 20, 1, std::min(8, QThread::idealThreadCount())));
}

// Runs rows(worker, from, to) over [begin, end) in strips of strip rows, on this
// thread (worker 0) and on workers - 1 helper threads (workers 1 and up), each
// writing only its own strips; returns when every strip is done. rows must not
// throw.
template <typename Rows>
void inStrips(int begin, int end, int strip, int workers, const Rows &rows)
{
    std::atomic<int> next { begin };
    const auto runStrips = [&](int worker) {
        for (int from = next.fetch_add(strip); from < end; from = next.fetch_add(strip))
            rows(worker, from, std::min(end, from + strip));
    };
    std::vector<std::thread> helpers;
    try {
        helpers.reserve(size_t(workers));
        for (int i = 1; i < workers; ++i)
            helpers.emplace_back(runStrips, i);
    } catch (const std::exception &) {
        // Fewer helpers: this thread takes what they would have.
    }
    runStrips(0);
    for (std::thread &t : helpers)
        t.join();
}

// A level row's state: no one has taken it, a thread is making it, or it is made
// (and may be read by any thread that saw it so).
enum RowState : int { Free = 0, Taken = 1, Made = 2 };

bool take(std::atomic<int> &row)
{
    int free = Free;
    return row.load(std::memory_order_relaxed) == Free
        && row.compare_exchange_strong(free, Taken, std::memory_order_acquire);
}

void finish(std::atomic<int> &row)
{
    row.store(Made, std::memory_order_release);
    row.notify_all();
}

bool isMade(const std::atomic<int> &row)
{
    return row.load(std::memory_order_acquire) == Made;
}

void awaitMade(const std::atomic<int> &row)
{
    for (int state = row.load(std::memory_order_acquire); state != Made; state = row.load(std::memory_order_acquire))
        row.wait(state, std::memory_order_acquire);
}

// A source of at least this many pixels has its levels made ahead.
constexpr qint64 AheadPixels = qint64(1) << 20;

// What the worker making levels ahead reads and writes, taken before it starts:
// a base (the source or every fourth level) and the four levels made from it.
struct AheadTarget
{
    uchar *bits = nullptr; // null: a level not had
    qsizetype stride = 0;
    int width = 0;
    int height = 0;
    std::atomic<int> *rows = nullptr;
};

struct AheadGroup
{
    const uchar *bits;
    qsizetype stride;
    int width;
    int height;
    std::atomic<int> *rows; // null for the source, made whole
    AheadTarget targets[4]; // reduced 2, 4, 8 and 16 times
};

constexpr int Band = 16; // base rows: one row of the fourth level

Reduction reductionOf(const AheadGroup &g, int t)
{
    const AheadTarget &o = g.targets[t];
    return Reduction { g.bits, g.stride, g.width, g.height, o.bits, o.stride, o.width, o.height, t + 1 };
}

#ifdef __SSE2__
// Half of each 2 x 2 box: two vectors of two pixels each (16-bit lanes) summed by
// pairs, in order.
inline __m128i pairSums(__m128i a, __m128i b)
{
    return _mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
}

// The mean of each box from its sum: (sum + half) >> 2 x shift, as reduceWholeBoxes.
template <int Shift>
inline __m128i means(__m128i sum)
{
    return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(short(1 << (2 * Shift - 1)))), 2 * Shift);
}

// A whole band (all 16 base rows there), 16 base pixels at a time: each level's
// box sums from the level above's, exact in 16 bits (a box of 256 pixels sums to
// at most 65,280 a channel), so each mean is that of its base box, the same as
// reduceRow's. Writes only the rows of taken (a bit for each target row, level by
// level); the pixels right of the last whole 16 are made plainly.
void reduceBand(const AheadGroup &g, int band, const unsigned (&taken)[4])
{
    const __m128i zero = _mm_setzero_si128();
    const int chunks = g.width / 16;
    const uchar *rows = g.bits + qsizetype(band) * Band * g.stride;
    const auto out = [&](int t, int row, int pixel) {
        const AheadTarget &o = g.targets[t];
        return o.bits + qsizetype((band * Band >> (t + 1)) + row) * o.stride + qsizetype(pixel) * 4;
    };
    for (int c = 0; c < chunks; ++c) {
        __m128i s1[8][4]; // 8 rows of 8 sums of 2 x 2, two a vector
        for (int i = 0; i < 8; ++i) {
            const uchar *p = rows + qsizetype(2 * i) * g.stride + c * 64;
            for (int q = 0; q < 4; ++q) {
                const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * q));
                const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + g.stride + 16 * q));
                s1[i][q] = pairSums(_mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero)),
                                    _mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero)));
            }
            if (taken[0] >> i & 1) {
                uchar *o = out(0, i, c * 8);
                _mm_storeu_si128(reinterpret_cast<__m128i *>(o), _mm_packus_epi16(means<1>(s1[i][0]), means<1>(s1[i][1])));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(o + 16),
                                 _mm_packus_epi16(means<1>(s1[i][2]), means<1>(s1[i][3])));
            }
        }
        __m128i s2[4][2]; // 4 rows of 4 sums of 4 x 4
        for (int i = 0; i < 4; ++i) {
            for (int h = 0; h < 2; ++h)
                s2[i][h] = pairSums(_mm_add_epi16(s1[2 * i][2 * h], s1[2 * i + 1][2 * h]),
                                    _mm_add_epi16(s1[2 * i][2 * h + 1], s1[2 * i + 1][2 * h + 1]));
            if (taken[1] >> i & 1)
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out(1, i, c * 4)),
                                 _mm_packus_epi16(means<2>(s2[i][0]), means<2>(s2[i][1])));
        }
        __m128i s3[2]; // 2 rows of 2 sums of 8 x 8
        for (int i = 0; i < 2; ++i) {
            s3[i] = pairSums(_mm_add_epi16(s2[2 * i][0], s2[2 * i + 1][0]), _mm_add_epi16(s2[2 * i][1], s2[2 * i + 1][1]));
            if (taken[2] >> i & 1) {
                const __m128i m = means<3>(s3[i]);
                _mm_storel_epi64(reinterpret_cast<__m128i *>(out(2, i, c * 2)), _mm_packus_epi16(m, m));
            }
        }
        if (taken[3] & 1) {
            const __m128i both = _mm_add_epi16(s3[0], s3[1]);
            const __m128i m = means<4>(_mm_add_epi16(both, _mm_srli_si128(both, 8))); // the one box of 16 x 16
            *reinterpret_cast<quint32 *>(out(3, 0, c)) = quint32(_mm_cvtsi128_si32(_mm_packus_epi16(m, m)));
        }
    }
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < Band >> (t + 1); ++i) {
            if (taken[t] >> i & 1)
                reducePlain(reductionOf(g, t), (band * Band >> (t + 1)) + i, chunks * (16 >> (t + 1)));
        }
    }
}
#endif

// Makes the rows of a band that are taken (a bit for each, level by level).
void makeBand(const AheadGroup &g, int band, const unsigned (&taken)[4])
{
#ifdef __SSE2__
    if ((band + 1) * Band <= g.height) {
        reduceBand(g, band, taken);
        return;
    }
#endif
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < Band >> (t + 1); ++i) {
            if (taken[t] >> i & 1)
                reduceRow(reductionOf(g, t), (band * Band >> (t + 1)) + i);
        }
    }
}

// Gets the pages of every target's memory, in pieces of 2 MB on workers threads,
// so that no page fault (a huge page zeroed, memory compacted: milliseconds at
// times) comes while the worker holds rows a draw may be waiting for. The
// contents are not touched: a draw may be writing rows of the same pages.
// giveWay() before each piece returns false to stop.
template <typename GiveWay>
void havePages(const std::vector<AheadGroup> &groups, int workers, const GiveWay &giveWay)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    constexpr quintptr Page = 4096;
    constexpr quintptr Piece = quintptr(2) << 20;
    std::vector<std::pair<quintptr, quintptr>> pieces; // from, to
    for (const AheadGroup &g : groups) {
        for (const AheadTarget &t : g.targets) {
            if (!t.bits)
                continue;
            const quintptr end = quintptr(t.bits) + quintptr(t.stride) * quintptr(t.height);
            for (quintptr from = quintptr(t.bits) & ~(Page - 1); from < end; from += Piece)
                pieces.emplace_back(from, std::min(end, from + Piece));
        }
    }
    inStrips(0, int(pieces.size()), 1, workers, [&](int, int first, int end) {
        for (int i = first; i < end && giveWay(); ++i) {
            const auto [from, to] = pieces[size_t(i)];
            // Where it can't be done, the pages come as the rows are written.
            madvise(reinterpret_cast<void *>(from), size_t(to - from), MADV_POPULATE_WRITE);
        }
    });
#else
    Q_UNUSED(groups)
    Q_UNUSED(workers)
    Q_UNUSED(giveWay)
#endif
}

// Holds back the worker making levels ahead while a draw makes what it needs.
class Holding
{
public:
    explicit Holding(std::atomic<int> &drawing) : m_drawing(drawing) { m_drawing.fetch_add(1); }
    ~Holding()
    {
        if (m_drawing.fetch_sub(1) == 1)
            m_drawing.notify_all();
    }
    Holding(const Holding &) = delete;
    Holding &operator=(const Holding &) = delete;

private:
    std::atomic<int> &m_drawing;
};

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

#ifdef __SSE2__
// The across taps as pairs of neighbouring level pixels, for a level at least two
// pixels wide: where each pair starts and the weight of its second pixel (in all
// four lanes of the pixel), a count rounded up to even. A pixel whose taps are
// both the last of the row takes it whole, as the second of the pair before.
struct PairTaps
{
    std::vector<int> start;
    std::vector<quint16> weight;
};

PairTaps pairTaps(const Taps &t)
{
    const size_t n = t.first.size();
    const size_t even = (n + 1) / 2 * 2;
    PairTaps p;
    p.start.resize(even);
    p.weight.resize(4 * even);
    for (size_t i = 0; i < even; ++i) {
        const size_t from = std::min(i, n - 1); // the padding repeats the last
        const bool last = t.second[from] == t.first[from];
        p.start[i] = last ? t.first[from] - 1 : t.first[from];
        std::fill_n(p.weight.begin() + qsizetype(4 * i), 4, quint16(last ? 256 : t.weight[from]));
    }
    return p;
}

// a x (256 - w) + b x w, >> 8, in each 16-bit lane: blend's arithmetic.
inline __m128i blendLanes(__m128i a, __m128i b, __m128i w)
{
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(a, _mm_sub_epi16(_mm_set1_epi16(256), w)), _mm_mullo_epi16(b, w));
    return _mm_srli_epi16(sum, 8);
}

// One level row blended across into 16-bit lanes, two pixels a vector.
void acrossPairs(const uchar *row, const PairTaps &taps, quint64 *into)
{
    const __m128i zero = _mm_setzero_si128();
    const size_t pairs = taps.start.size() / 2;
    for (size_t j = 0; j < pairs; ++j) {
        const __m128i p = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(row + 4 * taps.start[2 * j]));
        const __m128i q = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(row + 4 * taps.start[2 * j + 1]));
        const __m128i both = _mm_unpacklo_epi64(p, q);
        const __m128i lo = _mm_unpacklo_epi8(both, zero); // the pair of the first pixel
        const __m128i hi = _mm_unpackhi_epi8(both, zero); // and of the second
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i *>(taps.weight.data() + 8 * j));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(into + 2 * j),
                         blendLanes(_mm_unpacklo_epi64(lo, hi), _mm_unpackhi_epi64(lo, hi), w));
    }
}

// Two rows blended across, blended down into n pixels.
void downPairs(const quint64 *top, const quint64 *bottom, quint32 t, size_t n, uchar *out)
{
    const __m128i w = _mm_set1_epi16(short(t));
    const auto two = [&](size_t i) {
        return blendLanes(_mm_loadu_si128(reinterpret_cast<const __m128i *>(top + i)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i *>(bottom + i)), w);
    };
    size_t i = 0;
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 4 * i), _mm_packus_epi16(two(i), two(i + 2)));
    if (i + 2 <= n) {
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + 4 * i), _mm_packus_epi16(two(i), two(i)));
        i += 2;
    }
    if (i < n) {
        const __m128i last = two(i); // with the padding beside it
        *reinterpret_cast<quint32 *>(out + 4 * i) = quint32(_mm_cvtsi128_si32(_mm_packus_epi16(last, last)));
    }
}
#endif

} // namespace

PictureLevels::PictureLevels(const QImage &source)
    : m_key(source.cacheKey())
    , m_size(source.size())
    , m_dpmX(source.dotsPerMeterX())
    , m_dpmY(source.dotsPerMeterY())
    , m_levels(MaxLevel + 1)
{
    // 32-bit opaque pixels are premultiplied pixels already: shared, not copied.
    if (source.format() == Premultiplied || source.format() == QImage::Format_RGB32)
        m_levels[0].pixels = source;
    else
        m_levels[0].pixels = source.convertToFormat(Premultiplied);
}

void PictureLevels::makeAhead() const
{
    if (m_aheadAsked || qint64(m_size.width()) * m_size.height() < AheadPixels || m_levels[0].pixels.isNull())
        return;
    m_aheadAsked = true;

    // Every level down to one pixel, in memory had now; one that can't be had (and
    // those made from it) is left to the draws. Each group of four is made from
    // its base in bands of 16 base rows, read once for all four.
    std::vector<AheadGroup> groups;
    try {
        for (int from = 0; from < MaxLevel && levelSize(from) != QSize(1, 1); from += 4) {
            const Level &base = m_levels[size_t(from)];
            if (from > 0 && !base.bits)
                break;
            const QImage &pixels = base.pixels;
            AheadGroup g { pixels.constBits(), pixels.bytesPerLine(), pixels.width(), pixels.height(), base.rows.get(),
                           {} };
            for (int k = from + 1; k <= std::min(from + 4, MaxLevel); ++k) {
                Level &l = m_levels[size_t(k)];
                if (!have(l, k))
                    continue;
                g.targets[k - from - 1] = { l.bits, l.pixels.bytesPerLine(), l.pixels.width(), l.pixels.height(),
                                            l.rows.get() };
                if (levelSize(k) == QSize(1, 1))
                    break;
            }
            groups.push_back(g);
        }
        // The main thread keeps a core of its own meanwhile.
        const int workers = std::clamp(QThread::idealThreadCount() - 1, 1,
                                       workersFor(qint64(m_size.width()) * m_size.height()));
        m_worker = std::thread([this, groups = std::move(groups), workers] {
            // Waits while a draw makes what it needs; false once asked to stop.
            const auto giveWay = [this] {
                for (int d = m_drawing.load(); d > 0; d = m_drawing.load())
                    m_drawing.wait(d);
                return !m_stop.load(std::memory_order_relaxed);
            };
            try {
                havePages(groups, workers, giveWay);
            } catch (const std::bad_alloc &) {
                // The pages come as the rows are written.
            }
            for (const AheadGroup &g : groups) {
                if (g.rows) {
                    for (int y = 0; y < g.height; ++y) {
                        if (m_stop.load(std::memory_order_relaxed))
                            return;
                        awaitMade(g.rows[y]);
                    }
                }
                inStrips(0, (g.height + Band - 1) / Band, 1, g.rows ? 1 : workers, [&](int, int first, int end) {
                    for (int band = first; band < end; ++band) {
                        if (!giveWay())
                            return;
                        // The band's rows no draw has taken.
                        unsigned taken[4] = {};
                        bool any = false;
                        for (int t = 0; t < 4; ++t) {
                            const AheadTarget &o = g.targets[t];
                            if (!o.bits)
                                continue;
                            const int top = band * Band >> (t + 1);
                            for (int i = 0; i < Band >> (t + 1) && top + i < o.height; ++i) {
                                if (take(o.rows[top + i])) {
                                    taken[t] |= 1u << i;
                                    any = true;
                                }
                            }
                        }
                        if (!any)
                            continue;
                        makeBand(g, band, taken);
                        for (int t = 0; t < 4; ++t) {
                            const int top = band * Band >> (t + 1);
                            for (int i = 0; i < Band >> (t + 1); ++i) {
                                if (taken[t] >> i & 1)
                                    finish(g.targets[t].rows[top + i]);
                            }
                        }
                    }
                });
            }
        });
    } catch (const std::exception &) {
        // No worker: the levels had are made as draws need them.
    }
}

PictureLevels::~PictureLevels()
{
    m_stop = true;
    if (m_worker.joinable())
        m_worker.join();
}

bool PictureLevels::have(Level &l, int k) const
{
    if (l.bits)
        return true;
    // One that can't be had now may be made on a later call.
    QImage pixels = PictureMemory::NewPicture(levelSize(k), Premultiplied);
    if (pixels.isNull())
        return false;
    l.rows = std::make_unique<std::atomic<int>[]>(size_t(pixels.height()));
    l.bits = pixels.bits();
    l.pixels = std::move(pixels);
    return true;
}

QSize PictureLevels::levelSize(int k) const
{
    k = std::clamp(k, 0, MaxLevel);
    // Each level rounds its sides up, and so does one reduction by 2^k.
    const auto side = [k](int s) { return int((qint64(s) + (qint64(1) << k) - 1) >> k); };
    return QSize(side(m_size.width()), side(m_size.height()));
}

QImage PictureLevels::level(int k) const
{
    return rows(k, 0, std::numeric_limits<int>::max());
}

QImage PictureLevels::rows(int k, int first, int last) const
{
    k = std::clamp(k, 0, MaxLevel);
    if (k == 0)
        return m_levels[0].pixels;
    Level &l = m_levels[size_t(k)];
    const Holding holding(m_drawing);
    if (!have(l, k))
        return QImage();
    first = std::max(first, 0);
    last = std::min(last, l.pixels.height() - 1);
    while (first <= last && isMade(l.rows[first]))
        ++first;
    while (last >= first && isMade(l.rows[last]))
        --last;
    if (first > last)
        return l.pixels;

    // Levels 1 to 4 from the source, 5 to 8 from level 4, and so on: a row is the
    // same whichever were made before it, and whoever made it.
    const int from = (k - 1) / 4 * 4;
    const int shift = k - from;
    const QImage base = rows(from, first << shift, ((last + 1) << shift) - 1);
    if (base.isNull())
        return base;
    std::vector<int> taken;
    taken.reserve(size_t(last + 1 - first));
    // Nothing may fail from here until every row taken is made.
    for (int oy = first; oy <= last; ++oy) {
        if (take(l.rows[oy]))
            taken.push_back(oy);
    }
    // The pointers are taken here: the helpers touch no QImage.
    const Reduction r { base.constBits(), base.bytesPerLine(), base.width(),     base.height(), l.bits,
                        l.pixels.bytesPerLine(), l.pixels.width(), l.pixels.height(), shift };
    std::atomic<int> *const states = l.rows.get();
    const int count = int(taken.size());
    inStrips(0, count, 8, workersFor(qint64(r.sw) * (count << shift)), [&](int, int from_, int to) {
        for (int i = from_; i < to; ++i) {
            reduceRow(r, taken[size_t(i)]);
            finish(states[taken[size_t(i)]]);
        }
    });
    // The rest were taken by the worker making levels ahead.
    for (int oy = first; oy <= last; ++oy)
        awaitMade(l.rows[oy]);
    return l.pixels;
}

bool PictureLevels::allMade() const
{
    for (int k = 1; k <= MaxLevel; ++k) {
        const Level &l = m_levels[size_t(k)];
        if (!l.bits)
            return false;
        for (int y = 0; y < l.pixels.height(); ++y) {
            if (!isMade(l.rows[y]))
                return false;
        }
        if (levelSize(k) == QSize(1, 1))
            break;
    }
    return true;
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
        const Holding holding(levels.m_drawing);
        const int k = levels.levelFor(size);
        const QSize side = levels.levelSize(k);
        const Taps across = taps(r.x(), r.width(), levels.size().width(), size.width(), k, side.width());
        const Taps down = taps(r.y(), r.height(), levels.size().height(), size.height(), k, side.height());
        // Only the level rows the region reads are made.
        const QImage level = levels.rows(k, down.first.front(), down.second.back());
        if (level.isNull())
            return QImage();
        QImage out = PictureMemory::NewPicture(r.size(), Premultiplied);
        if (out.isNull())
            return out;

        // Each level row is blended across once and kept while the next rows of
        // the strip use it. A large region is made in strips on several threads,
        // each with rows of its own, had before any starts.
        const size_t n = size_t(r.width());
        const int workers = workersFor(qint64(r.width()) * r.height() * 4);
#ifdef __SSE2__
        // Two pixels at a time where the level has pairs to blend across.
        const bool inPairs = side.width() >= 2;
        const PairTaps pairs = inPairs ? pairTaps(across) : PairTaps();
#else
        const bool inPairs = false;
#endif
        std::vector<std::vector<quint64>> rowsOf(size_t(2 * workers), std::vector<quint64>((n + 1) / 2 * 2));
        uchar *const outBits = out.bits();
        const qsizetype outStride = out.bytesPerLine();
        const uchar *const levelBits = level.constBits();
        const qsizetype levelStride = level.bytesPerLine();
        inStrips(0, r.height(), 32, workers, [&](int worker, int from, int to) {
            quint64 *top = rowsOf[size_t(2 * worker)].data();
            quint64 *bottom = rowsOf[size_t(2 * worker + 1)].data();
            const auto across_ = [&](int row, quint64 *into) {
                const uchar *s = levelBits + row * levelStride;
#ifdef __SSE2__
                if (inPairs) {
                    acrossPairs(s, pairs, into);
                    return;
                }
#endif
                const auto *p = reinterpret_cast<const quint32 *>(s);
                for (size_t i = 0; i < n; ++i)
                    into[i] = blend(spread(p[across.first[i]]), spread(p[across.second[i]]), across.weight[i]);
            };
            int topRow = -1;
            int bottomRow = -1;
            for (int j = from; j < to; ++j) {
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
                uchar *o = outBits + j * outStride;
                const quint32 t = down.weight[size_t(j)];
#ifdef __SSE2__
                if (inPairs) {
                    downPairs(top, bottom, t, n, o);
                    continue;
                }
#endif
                auto *pixels = reinterpret_cast<quint32 *>(o);
                for (size_t i = 0; i < n; ++i)
                    pixels[i] = gather(blend(top[i], bottom[i], t));
            }
        });
        out.setDotsPerMeterX(levels.dotsPerMeterX());
        out.setDotsPerMeterY(levels.dotsPerMeterY());
        return out;
    } catch (const std::bad_alloc &) {
        return QImage();
    }
}
