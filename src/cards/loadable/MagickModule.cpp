// The "magick" module: ImageMagick and the libraries under it are loaded with the
// first PICT read or GIF written.
#include "cards/ImageMagick.h"

#include <Magick++.h>

#include <QImage>
#include <QSysInfo>

namespace {

void start()
{
    static const bool started = [] {
        Magick::InitializeMagick(nullptr);
        return true;
    }();
    Q_UNUSED(started);
}

PictureRead readPict(const QByteArray &data)
{
    start();
    try {
        const Magick::Blob blob(data.constData(), size_t(data.size()));
        Magick::Image probe;
        probe.quiet(true);
        probe.magick("PICT"); // never guessed from the content
        probe.ping(blob);
        const QSize size(int(probe.columns()), int(probe.rows()));
        if (ExceedsMaxPicturePixels(size))
            return PictureRead::without(PictureRead::Status::TooLarge, size);

        Magick::Image image;
        image.quiet(true);
        image.read(blob, Magick::Geometry(), "PICT");
        const int w = int(image.columns());
        const int h = int(image.rows());
        if (w <= 0 || h <= 0)
            return PictureRead::without(PictureRead::Status::Broken);
        QImage picture(w, h, QImage::Format_RGBA8888);
        if (picture.isNull())
            return PictureRead::without(PictureRead::Status::TooLarge, QSize(w, h));
        // 4-byte pixels: the rows follow each other without padding.
        image.write(0, 0, size_t(w), size_t(h), "RGBA", Magick::CharPixel, picture.bits());
        if (image.resolutionUnits() == Magick::PixelsPerInchResolution && image.xResolution() > 0) {
            picture.setDotsPerMeterX(qRound(image.xResolution() / 0.0254));
            picture.setDotsPerMeterY(qRound(image.yResolution() / 0.0254));
        } else {
            // PICT pictures are 72 dpi unless they say otherwise.
            picture.setDotsPerMeterX(2835);
            picture.setDotsPerMeterY(2835);
        }
        PictureRead r;
        r.status = PictureRead::Status::Ok;
        r.picture = picture;
        r.size = picture.size();
        return r;
    } catch (const std::exception &) {
        return PictureRead::without(PictureRead::Status::Broken);
    }
}

QByteArray encodeGif(const QImage &picture)
{
    // Magick++ reads 32-bit pixels where they lie; only a premultiplied or narrower
    // picture is converted first (the same format is a shallow copy).
    const bool alpha = picture.hasAlphaChannel();
    const QImage pixels = picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // 32-bit pixels, 0xAARRGGBB: bytes B, G, R, A in memory on a little-endian machine.
    const char *map = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? (alpha ? "BGRA" : "BGRP")
                                                                     : (alpha ? "ARGB" : "PRGB");
    start();
    try {
        Magick::Image image(size_t(pixels.width()), size_t(pixels.height()), map, Magick::CharPixel,
                            pixels.constBits());
        image.quiet(true);
        image.magick("GIF");
        Magick::Blob blob;
        image.write(&blob);
        return QByteArray(static_cast<const char *>(blob.data()), qsizetype(blob.length()));
    } catch (const std::exception &) {
        return QByteArray();
    }
}

const ImageMagick::Jobs TheJobs { start, readPict, encodeGif };

} // namespace

extern "C" Q_DECL_EXPORT const ImageMagick::Jobs *vambrolith_magick_jobs()
{
    return &TheJobs;
}
