#pragma once

#include <QImage>

namespace BenchPhoto {

// A 6000 x 4000 photo-sized picture at 72 dpi, every pixel set.
inline QImage Photo()
{
    QImage image(6000, 4000, QImage::Format_RGB32);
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
