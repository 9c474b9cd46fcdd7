/*
 * Builds the bytes of test card files in memory (pictures, PDF pages, PICT and WAV files and a
 * bare BMP header), then writes whole games to disk. Qt's QImageWriter encodes most formats
 * through Encoded, while GIF and PICT go through ImageMagick, which initMagick sets up once per
 * process. Picture and Detailed set a resolution by converting dots per inch to dots per meter.
 * SixteenPairs lists a game's files with their bytes, and MakeCardGame writes such a list under a
 * new game folder.
 */
#include "CardFileFixtures.h"

#include "TestSupport.h"

#include <Magick++.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QtEndian>

namespace CardFileFixtures {

namespace {

// Appends v as two little-endian bytes whatever the host's byte order, the order RIFF and BMP
// headers use; put32 does the same with four bytes.
void put16(QByteArray &b, quint16 v)
{
    v = qToLittleEndian(v);
    b.append(reinterpret_cast<const char *>(&v), 2);
}

void put32(QByteArray &b, quint32 v)
{
    v = qToLittleEndian(v);
    b.append(reinterpret_cast<const char *>(&v), 4);
}

void initMagick()
{
    // The static's initialiser runs the lambda only on the first call, so ImageMagick is set up
    // once per process however many pictures are written.
    static const bool init = [] {
        Magick::InitializeMagick(nullptr);
        return true;
    }();
    Q_UNUSED(init);
}

// Qt reads GIF and PICT but writes neither.
QByteArray magickWrite(const QImage &image, const char *format)
{
    initMagick();
    // RGBA8888 stores each pixel as the four bytes R, G, B, A, the order the "RGBA" map with
    // CharPixel tells ImageMagick to read from constBits.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    Magick::Image m(size_t(rgba.width()), size_t(rgba.height()), "RGBA", Magick::CharPixel, rgba.constBits());
    m.magick(format);
    Magick::Blob blob;
    m.write(&blob);
    return QByteArray(static_cast<const char *>(blob.data()), qsizetype(blob.length()));
}

} // namespace

QByteArray Picture(int width, int height, int dpi, const char *format, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QPainter p(&image);
    // The black square covers the top-left quarter: for 100 x 142 it is 50 x 71 pixels.
    p.fillRect(QRect(0, 0, width / 2, height / 2), Qt::black);
    p.end();
    // Qt stores resolution per meter: 72 dpi gives 72 / 0.0254 = 2834.6, rounded to 2835, and 144
    // dpi gives 5669.
    const int dpm = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    return qstrcmp(format, "GIF") == 0 ? magickWrite(image, "GIF") : Encoded(image, format);
}

QImage Detailed(int width, int height, int dpi, QImage::Format format)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, ((x >> 8) * 16 + (y >> 8) + x * 7 + y * 13) % 256));
    const int dpm = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    return image;
}

QByteArray Encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A format Qt cannot write stops the whole test run here rather than giving an empty file.
    if (!writer.write(image))
        qFatal("CardFileFixtures::Encoded: %s", qPrintable(writer.errorString()));
    return bytes;
}

QByteArray Pdf(const QSizeF &points, const QColor &colour)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(points, QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // At 72 dots per inch one painter unit is one point, so the rectangle given in points
        // covers the page exactly.
        writer.setResolution(72);
        QPainter p(&writer);
        p.fillRect(QRectF(QPointF(0, 0), points), colour);
    }
    return bytes;
}

QByteArray Pict(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGBA8888);
    image.fill(colour);
    return magickWrite(image, "PICT");
}

QByteArray Wav(int samples)
{
    QByteArray b("RIFF");
    // The RIFF size counts what follows it: "WAVE" (4), the fmt chunk (8 + 16) and the data chunk
    // header (8), which makes 36 bytes, plus one byte per sample.
    put32(b, quint32(36 + samples));
    b.append("WAVEfmt ");
    put32(b, 16);
    put16(b, 1);     // PCM
    put16(b, 1);     // mono
    put32(b, 8000);  // samples a second
    put32(b, 8000);  // bytes a second
    put16(b, 1);     // block
    put16(b, 8);     // bits
    b.append("data");
    put32(b, quint32(samples));
    for (int i = 0; i < samples; ++i)
        b.append(char(128 + (i % 16) * 8));
    return b;
}

QByteArray BmpHeader(int width, int height)
{
    QByteArray b("BM");
    // The file size and the pixel data offset are both 54, the 14-byte file header plus the
    // 40-byte info header, so the header claims pixels while none follow.
    put32(b, 54);
    put32(b, 0);
    put32(b, 54);
    put32(b, 40);
    put32(b, quint32(width));
    put32(b, quint32(height));
    put16(b, 1);
    put16(b, 24);
    put32(b, 0); // no compression
    put32(b, 0);
    // 2835 pixels per meter is what Picture's rounding gives for 72 dpi.
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    return b;
}

QList<QPair<QString, QByteArray>> SixteenPairs()
{
    QList<QPair<QString, QByteArray>> files = {
        { "Copyright.txt", "Jeu d'essai\n" },
        { "Fond.png", Picture(832, 600) },
        { "Dos.png", Picture(100, 142, 72, "PNG", QColor(120, 60, 160)) },
        { "Cartes/Animal 01-1.png", Picture(100, 142, 72, "PNG", QColor(230, 160, 40)) },
        { "Cartes/Animal 01-2.txt", "#14ch\nLion\nLe roi des animaux\n" },
    };
    // arg pads the pair number to two digits, giving names such as "Cartes/Animal 02-A.txt"; with
    // the first five entries the list holds 35 files.
    for (int pair = 2; pair <= 16; ++pair) {
        const QString name = QStringLiteral("Cartes/Animal %1").arg(pair, 2, 10, QLatin1Char('0'));
        files.append({ name + QStringLiteral("-A.txt"), "Question\n" });
        files.append({ name + QStringLiteral("-B.txt"), "#12\nRéponse\n" });
    }
    return files;
}

bool MakeCardGame(const QString &gamesFolder, const QString &game, const QList<QPair<QString, QByteArray>> &files)
{
    const QString root = gamesFolder + QLatin1Char('/') + game;
    // The Cartes folder is made first so that each card path has its folder. The first write that
    // fails ends the loop, and the files already written stay on disk.
    if (!TestSupport::MakeFolder(root + QStringLiteral("/Cartes")))
        return false;
    for (const auto &[path, bytes] : files) {
        if (!TestSupport::WriteFile(root + QLatin1Char('/') + path, bytes))
            return false;
    }
    return true;
}

} // namespace CardFileFixtures
