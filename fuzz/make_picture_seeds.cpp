// Writes small pictures of every card format into the folder given, as seeds of
// fuzz_picture (their first byte picks the extension the harness reads them as).
#include "CardFileFixtures.h"

#include "library/CardFileName.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_picture_seeds FOLDER\n");
        return 2;
    }
    using namespace CardFileFixtures;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QStringList extensions = CardExtensions::standard().image;
    const struct { const char *extension; const char *name; QByteArray bytes; } seeds[] = {
        { ".png", "png", Picture(12, 9, 72, "PNG") },
        { ".bmp", "bmp", Picture(12, 9, 72, "BMP") },
        { ".jpg", "jpg", Picture(12, 9, 72, "JPEG") },
        { ".tif", "tif", Picture(12, 9, 144, "TIFF") },
        { ".gif", "gif", Picture(12, 9, 72, "GIF") },
        { ".pdf", "pdf", Pdf(QSizeF(40, 30)) },
        { ".pct", "pct", Pict(12, 9) },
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
