#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// A picture to be drawn stretched, with its reductions by halves (level k is the
// source reduced 2^k times, each pixel the mean of its box, odd sides rounded
// up), each row of a level made the first time a draw needs it (a draw of part
// of the picture makes only the rows it reads) and kept while the picture lives.
// Asked to, a large source's levels are made ahead on a worker: a draw then makes
// only the rows the worker has not taken, waits for the few it is making, and
// holds it back meanwhile. Whoever makes a row, its pixels are the same.
// Use on one thread (a large reduction runs on helper threads within the call).
class PictureLevels
{
public:
    explicit PictureLevels(const QImage &source);
    ~PictureLevels();
    PictureLevels(const PictureLevels &) = delete;
    PictureLevels &operator=(const PictureLevels &) = delete;

    // The cacheKey of the image it was made from: the same source while it matches.
    qint64 sourceKey() const { return m_key; }
    QSize size() const { return m_size; }
    int dotsPerMeterX() const { return m_dpmX; }
    int dotsPerMeterY() const { return m_dpmY; }

    // Level k (0 the source) as 32-bit premultiplied pixels; null when its memory
    // can't be had.
    QImage level(int k) const;
    // Level k with at least its rows first to last made (only those, and rows made
    // before, may be read); null when its memory can't be had.
    QImage rows(int k, int first, int last) const;
    // The size of level k.
    QSize levelSize(int k) const;
    // The level a picture of size is drawn from: the smallest that is at least as
    // large on both sides, so that no pixel is skipped.
    int levelFor(const QSize &size) const;

    // Starts making every level's rows on a worker, once; a small source's are
    // left to the draws, as are those of a level whose memory can't be had.
    void makeAhead() const;
    // Every row of every level made (by the worker or by draws): for tests.
    bool allMade() const;

private:
    friend QImage RenderStretched(const PictureLevels &levels, const QSize &size, const QRect &region);

    struct Level
    {
        QImage pixels;
        uchar *bits = nullptr; // taken once when had: the worker writes through it
        // A state for each row: free, taken by a thread making it, or made.
        std::unique_ptr<std::atomic<int>[]> rows;
    };
    // Gets level k's memory; false when it can't be had.
    bool have(Level &level, int k) const;

    qint64 m_key = 0;
    QSize m_size;
    int m_dpmX = 0;
    int m_dpmY = 0;
    mutable std::vector<Level> m_levels; // every level, 0 the source (whole)
    // Shared with the worker: a draw under way holds it back; a stop ends it.
    mutable std::atomic<int> m_drawing { 0 };
    std::atomic<bool> m_stop { false };
    mutable bool m_aheadAsked = false;
    mutable std::thread m_worker;
};

// The pixels in region of the source stretched to size (smoothly: from the level
// that fits, each pixel blended from its four nearest). Every pixel depends only
// on the source, size and its own place, so any region is exactly that part of
// the whole. Null for an empty region or size, or when memory can't be had.
QImage RenderStretched(const PictureLevels &levels, const QSize &size, const QRect &region);
