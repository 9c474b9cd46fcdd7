// Time of saving a 1664 x 1200 background as PNG, JPEG and GIF through the card
// writer (encoded whole, written to a temporary file, flushed, renamed into place,
// the folder flushed), next to a bare QImageWriter writing the same picture to a
// file followed by the flushes that leave it on the disk for good, and to
// ImageMagick (Magick++) encoding the same pixels to the same formats followed by
// a plain write of the bytes, all in this one process.
// The bare writer's baseline flushes the file and its folder: the promise the card
// writer makes (after a power cut the name holds the new picture) needs both, the
// folder holding the name. What the card writer adds is only its temporary file and
// the rename that make the write all or nothing.
// Also the composition of the saved background from its canvas, the encoding alone,
// the bare writer without any flush and with the file's flush only, and Qt's
// QSaveFile (a flushed temporary file renamed, the folder not flushed).
// Aim: PNG and JPEG within 1.1 times the bare QImageWriter and its flushes, GIF
// within 1.1 times Magick++'s encoding and a plain write.
#include "BenchAim.h"
#include "BenchRun.h"
#include "BenchTiming.h"

#include "cards/CardComposition.h"
#include "cards/CardWriter.h"
#include "cards/ImageMagick.h"

#include <Magick++.h>

#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A background of 1664 x 1200 (a short run's a sixteenth of it) with gradients
// and detail, so that no format packs it trivially.
QImage background()
{
    QImage image(BenchRun::Pick(QSize(1664, 1200), QSize(416, 300)), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x * 255) / (image.width() - 1), (y * 255) / (image.height() - 1), ((x + y) * 7) % 256);
    }
    QPainter p(&image);
    for (int y = 0; y < image.height(); y += 9)
        p.fillRect(QRect((y * 13) % image.width(), y, image.width() / 4, 4), QColor((y * 5) % 256, 90, 60));
    p.end();
    image.setDotsPerMeterX(5669);
    image.setDotsPerMeterY(5669);
    return image;
}

// Magick++ encoding the same pixels, then a plain write of the bytes to the file.
void magickWrite(const QImage &picture, const QString &path, const char *format)
{
    Magick::Image image(size_t(picture.width()), size_t(picture.height()), "BGRP", Magick::CharPixel,
                        picture.constBits());
    image.quiet(true);
    image.magick(format);
    Magick::Blob blob;
    image.write(&blob);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)
        || f.write(static_cast<const char *>(blob.data()), qint64(blob.length())) != qint64(blob.length()))
        qFatal("plain write failed");
}

// A bare QImageWriter into the file, then the file flushed to the disk and, with
// flushFolder, the folder that holds its name.
void bareWrite(const QString &path, const QByteArray &format, const QImage &picture, bool flushFile, bool flushFolder)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("bare open failed");
    QImageWriter w(&f, format);
    if (!w.write(picture) || !f.flush())
        qFatal("QImageWriter failed");
    if (flushFile && ::fsync(f.handle()) != 0)
        qFatal("fsync failed");
    f.close();
    if (flushFolder) {
        const int folder = ::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY);
        if (folder < 0 || ::fsync(folder) != 0)
            qFatal("folder fsync failed");
        ::close(folder);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ImageMagick::EnsureStarted();
    QTemporaryDir dir;
    const QImage picture = background();
    QTextStream out(stdout);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(1);

    CardComposition c;
    c.canvas = picture.size() / 2;
    c.picture = picture;
    c.centre = QPoint(c.canvas.width() / 2, c.canvas.height() / 2);
    c.labelFactor = 2;
    c.background = Qt::white;
    const double compose = BenchTiming::MedianMs(BenchRun::Pick(9, 1), [&] { ComposeCardPicture(c); });
    out << "Composing the " << picture.width() << " x " << picture.height()
        << " background from its canvas: " << compose << " ms\n";

    BenchAim::Aim aim(
        QStringLiteral("1.1x the bare QImageWriter and its flushes (PNG, JPEG), 1.1x Magick++ and a plain write (GIF)"));
    // The ways are timed in turn within each run, so that a change of the shared
    // machine's load falls on all of them alike.
    for (const char *type : { "Png", "Jpeg", "Gif" }) {
        const ImageSaveFormat format = ImageSaveFormatFor(QString::fromLatin1(type));
        const bool gif = format.format == "GIF";
        const int runs = BenchRun::Pick(gif ? 9 : 25, 1);
        const QString ours = dir.path() + QStringLiteral("/Fond") + format.extension;
        const QString bare = dir.path() + QStringLiteral("/bare") + format.extension;
        const QString magick = dir.path() + QStringLiteral("/magick") + format.extension;

        QList<double> writer, encodeOnly, writeOnly, qt, qtFileSynced, qtSynced, qtSaveFile, magickMs;
        const QByteArray encoded = *CardWriter::EncodeImg(picture, format);
        QList<std::pair<QList<double> *, std::function<void()>>> ways {
            { &writer,
              [&] {
                  if (!CardWriter::SauvImg(ours, picture, format).ok())
                      qFatal("card writer failed");
              } },
            { &encodeOnly, [&] { CardWriter::EncodeImg(picture, format); } },
            { &writeOnly, [&] { CardWriter::WriteBytes(ours, encoded); } },
            { &magickMs, [&] { magickWrite(picture, magick, format.format); } },
        };
        if (!gif) {
            ways.append({ &qt, [&] { bareWrite(bare, format.format, picture, false, false); } });
            ways.append({ &qtFileSynced, [&] { bareWrite(bare, format.format, picture, true, false); } });
            ways.append({ &qtSynced, [&] { bareWrite(bare, format.format, picture, true, true); } });
            // Qt's own safe save: a temporary file flushed to the disk and renamed.
            ways.append({ &qtSaveFile, [&] {
                             QSaveFile f(bare);
                             f.open(QIODevice::WriteOnly);
                             QImageWriter w(&f, format.format);
                             if (!w.write(picture) || !f.commit())
                                 qFatal("QSaveFile failed");
                         } });
        }
        // Each run takes the ways in another order: what one way leaves behind for the
        // next (ImageMagick's threads, the page cache) falls on none of them always.
        // ImageMagick's GIF encodings of one picture take turns, one slow, one fast,
        // whoever makes them: a GIF way's time is the mean of two in a row.
        const int calls = gif ? 2 : 1;
        std::mt19937 shuffler(15);
        for (int i = 0; i < runs; ++i) {
            std::shuffle(ways.begin(), ways.end(), shuffler);
            for (const auto &[times, work] : ways)
                *times << BenchTiming::MeanMs(calls, work);
        }
        const double w = BenchTiming::Median(writer);
        const double m = BenchTiming::Median(magickMs);
        out << type << ": card writer " << w << " ms (encoding " << BenchTiming::Median(encodeOnly)
            << " ms, safe write " << BenchTiming::Median(writeOnly) << " ms), Magick++ alone " << m << " ms, "
            << (gif ? aim.ratio(w / m, 1.1) : QString::number(w / m, 'f', 1) + QStringLiteral(" x"));
        if (!gif) {
            const double q = BenchTiming::Median(qt);
            const double qf = BenchTiming::Median(qtFileSynced);
            const double qff = BenchTiming::Median(qtSynced);
            const double qs = BenchTiming::Median(qtSaveFile);
            out << ", bare QImageWriter " << q << " ms (" << w / q << " x), with the file flushed " << qf << " ms ("
                << w / qf << " x), with the file and folder flushed " << qff << " ms, "
                << aim.ratio(w / qff, 1.1, QStringLiteral("the bare writer and its flushes"))
                << ", QImageWriter through QSaveFile " << qs << " ms (" << w / qs << " x)";
        }
        out << ", file " << QFileInfo(ours).size() / 1024 << " KiB\n";
    }
    out << aim.verdict() << "\n";
    return 0;
}
