// Picture files: card pictures of every accepted extension (PICT through
// ImageMagick, the others through Qt's readers, whatever the extension says), read
// from memory, and the same bytes as a card file and as the backdrop.
#include "FuzzInput.h"

#include "cards/CardFileContent.h"
#include "cards/CardPictureReader.h"
#include "cards/BackdropPicture.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

QTemporaryDir *folder = nullptr;

} // namespace

// The PDF reader below Qt keeps part of each document it loaded, which no caller
// can free (the tests suppress it the same way); leaks of our own code still count.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libQt6Pdf.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    folder = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const CardExtensions tables = CardExtensions::standard();
    FuzzInput in(data, size);
    const uint8_t choice = in.byte();
    const QByteArray bytes = in.rest();
    const QString extension = tables.image.at(choice % tables.image.size());

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const PictureRead read = ReadCardPicture(&buffer, extension);
    if (read.ok()) {
        FUZZ_CHECK(!read.picture.isNull());
        FUZZ_CHECK(read.picture.format() == QImage::Format_RGB32
                   || read.picture.format() == QImage::Format_ARGB32_Premultiplied);
        FUZZ_CHECK(qint64(read.picture.width()) * read.picture.height() <= MaxPicturePixels);
    }

    // One in eight through the files, as a card and as the backdrop.
    if ((choice & 0x70) == 0) {
        const QString path = folder->filePath(QStringLiteral("Carte-1") + extension);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(bytes);
            file.close();
            const CardFileContent content = ReadCardFile(path, extension, tables);
            FUZZ_CHECK(content.kind == CardKind::Image);
            if (!content.ok())
                FUZZ_CHECK(!CardLoadFailureText(content, QStringLiteral("Carte-1") + extension).isEmpty());
            const BackdropRead backdrop = ReadBackdrop(FolderItem(path));
            FUZZ_CHECK(backdrop.ok() || !backdrop.failure.isEmpty());
        }
    }
    return 0;
}
