#include "imaging/PictureMemory.h"

#include <atomic>
#include <cstdlib>
#include <limits>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// Read by the rotation's worker thread too.
std::atomic<qint64> ceiling { -1 };

#if defined(__linux__)
constexpr qsizetype HugePage = qsizetype(2) << 20;
// From this size on a picture's memory is asked for in huge pages: a photo's
// pixels then cost a few hundred page faults instead of tens of thousands, which
// on some machines take longer than the work done on the pixels.
constexpr qsizetype HugePictureBytes = qsizetype(16) << 20;

void freePixels(void *pixels)
{
    std::free(pixels);
}
#endif

} // namespace

namespace PictureMemory {

QImage NewPicture(const QSize &size, QImage::Format format)
{
    const qint64 limit = ceiling.load();
    if (limit >= 0 && qint64(size.width()) * size.height() * 4 > limit)
        return QImage();
#if defined(__linux__)
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (size.width() > 0 && size.height() > 0 && depth >= 8) {
        // Lines as QImage lays them out: a multiple of 4 bytes.
        const qint64 lineBytes = (qint64(size.width()) * depth + 31) / 32 * 4;
        const qint64 bytes = lineBytes * size.height();
        if (bytes >= HugePictureBytes && lineBytes <= std::numeric_limits<qsizetype>::max() / size.height()) {
            const qsizetype reserved = (qsizetype(bytes) + HugePage - 1) / HugePage * HugePage;
            void *pixels = std::aligned_alloc(std::size_t(HugePage), std::size_t(reserved));
            if (!pixels)
                return QImage();
            madvise(pixels, std::size_t(reserved), MADV_HUGEPAGE);
            QImage image(static_cast<uchar *>(pixels), size.width(), size.height(), qsizetype(lineBytes), format,
                         freePixels, pixels);
            if (image.isNull())
                std::free(pixels);
            return image;
        }
    }
#endif
    return QImage(size, format);
}

void SetCeiling(qint64 bytes)
{
    ceiling = bytes;
}

} // namespace PictureMemory
