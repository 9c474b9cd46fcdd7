/*
 * Hands out new pictures, refusing any whose four-bytes-per-pixel size exceeds the ceiling
 * SetCeiling sets.
 */
#include "imaging/PictureMemory.h"

namespace {
qint64 ceiling = -1;
}

namespace PictureMemory {

QImage NewPicture(const QSize &size, QImage::Format format)
{
    if (ceiling >= 0 && qint64(size.width()) * size.height() * 4 > ceiling)
        return QImage();
    return QImage(size, format);
}

void SetCeiling(qint64 bytes)
{
    ceiling = bytes;
}

} // namespace PictureMemory
