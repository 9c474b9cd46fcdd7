#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>

// Mirroring and quarter or half turns of a picture. Each returns a new picture
// whose every pixel is exactly one pixel of the source (alpha kept); the source
// is never changed. Pictures of 32 bits a pixel keep their format; others are
// turned as 32-bit ARGB (or RGB without transparency).
namespace Fncts {

// The rotation's turn codes.
enum Turn : int { QuarterClockwise = 1, HalfTurn = 2, QuarterCounterClockwise = 3 };

// The lines of PivotImg's outer loop for a source of that size: its columns for a
// quarter turn, its rows for a half turn; 0 for any other turn code.
qint32 PivotLines(const QSize &source, int turn);

// A copy mirrored top to bottom (about the horizontal axis) when topToBottom,
// else left to right, with the source's size and resolution. Throws
// std::bad_alloc when the copy's memory can't be had, std::invalid_argument for
// a null source.
QImage FlipImg(const QImage &source, bool topToBottom);

// What a turn reports and obeys while it runs (it may run on a worker thread:
// both are read and written there).
struct TurnWatch
{
    // Lines done, from 0 when the turn starts.
    std::atomic<qint32> *lines = nullptr;
    // Asked, when the call is stoppable, whether to stop before the line given;
    // true drops the result.
    std::function<bool(qint32 line)> stopBefore;
};

// A copy turned by a quarter turn clockwise (1), a half turn (2) or a quarter
// turn counter-clockwise (3). A quarter turn gives an H x W picture with the two
// resolutions exchanged. Null for another turn code (lines untouched) and for a
// stoppable call told to stop before a line: lines then holds the lines done; a
// stop after the last line keeps the result. Lines are turned in strips, so the
// stop is asked of a strip's lines together before the strip is turned. Throws
// as FlipImg does.
QImage PivotImg(const QImage &source, int turn, bool stoppable, const TurnWatch &watch);
// The same reporting to Fncts::FnctsPivImgNbre and stopped by Fncts::ArretUrg.
QImage PivotImg(const QImage &source, int turn, bool stoppable);

// Lines turned together: source columns of a quarter turn that share the cache
// lines of the source's rows.
inline constexpr qint32 PivotStripLines = 16;

} // namespace Fncts

// The message of a turn that failed: for want of memory for the turned picture
// (of size turned), or for the reason given.
QString PivotFailureText(const QSize &turned, bool noMemory, const QString &reason);
