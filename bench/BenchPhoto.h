#pragma once

#include "BenchRun.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace BenchPhoto {

// A photo's size: 6000 x 4000, or in a short run 2400 x 1600, still large
// enough for the helper threads and the levels made ahead.
inline QSize Size()
{
    return BenchRun::Pick(QSize(6000, 4000), QSize(2400, 1600));
}

// "6000 x 4000"
inline QString SizeText()
{
    return QStringLiteral("%1 x %2").arg(Size().width()).arg(Size().height());
}

// A photo-sized picture at 72 dpi, every pixel set.
inline QImage Photo()
{
    QImage image(Size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xFF000000u | (((x * 7) & 255) << 16) | (((y * 3) & 255) << 8) | ((x ^ y) & 255);
    }
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    return image;
}

} // namespace BenchPhoto
