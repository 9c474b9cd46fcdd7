// Writes small pictures of every card format into the folder given, as seeds of
// fuzz_picture (their first byte picks the extension the harness reads them as).
#include "cards/ImageMagick.h"
#include "library/CardFileName.h"

#include <Magick++.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

namespace {

QImage sample(bool alpha)
{
    QImage image(12, 9, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(alpha ? QColor(10, 200, 30, 128) : QColor(10, 200, 30));
    QPainter p(&image);
    p.fillRect(2, 2, 5, 4, Qt::red);
    return image;
}

QByteArray qtBytes(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray magickBytes(const QImage &image, const char *format)
{
    ImageMagick::ensureStarted();
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    Magick::Image m(size_t(rgba.width()), size_t(rgba.height()), "RGBA", Magick::CharPixel, rgba.constBits());
    m.magick(format);
    Magick::Blob blob;
    m.write(&blob);
    return QByteArray(static_cast<const char *>(blob.data()), qsizetype(blob.length()));
}

QByteArray pdfBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QSizeF(40, 30), QPageSize::Point));
    QPainter p(&writer);
    p.fillRect(QRect(0, 0, 100, 100), Qt::blue);
    p.end();
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_picture_seeds FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QStringList extensions = CardExtensions::standard().image;
    const struct { const char *extension; const char *name; QByteArray bytes; } seeds[] = {
        { ".png", "png", qtBytes(sample(true), "PNG") },
        { ".bmp", "bmp", qtBytes(sample(false), "BMP") },
        { ".jpg", "jpg", qtBytes(sample(false), "JPG") },
        { ".tif", "tif", qtBytes(sample(true), "TIFF") },
        { ".gif", "gif", magickBytes(sample(false), "GIF") },
        { ".pdf", "pdf", pdfBytes() },
        { ".pct", "pct", magickBytes(sample(false), "PICT") },
    };
    for (const auto &seed : seeds) {
        // The first byte picks the extension (and, 0 here, reads through the files too).
        const char pick = char(extensions.indexOf(QString::fromLatin1(seed.extension)));
        QFile file(folder.filePath(QString::fromLatin1(seed.name)));
        if (seed.bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(QByteArray(1, pick) + seed.bytes) < 0) {
            std::fprintf(stderr, "could not write the %s seed\n", seed.name);
            return 1;
        }
    }
    return 0;
}
