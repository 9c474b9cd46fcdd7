/*
 * Turns card pictures, texts and sounds into card-file bytes and writes them. It also maps save
 * types to extensions and failures to French messages. Qt's image writers encode pictures, except
 * GIF, which ImageMagick encodes. The path-taking writers encode the whole card in memory before
 * handing the bytes to SafeFileWriter, so a failed encoding touches no file. Written records which
 * step failed, and CardWriteFailureText turns that into the message.
 */
#include "cards/CardWriter.h"

#include "cards/CardFileContent.h"
#include "cards/ImageMagick.h"

#include <QBuffer>
#include <QImageWriter>

#include <cerrno>

namespace {

struct ImageRow
{
    const char *type;
    const char *extension;
    const char *format;
};

// ImageSaveFormatFor searches these rows in order, and the first matching type wins.
constexpr ImageRow ImageRows[] = {
    { "Png", ".png", "PNG" }, { "Jpeg", ".jpg", "JPEG" }, { "Bmp", ".bmp", "BMP" },
    { "Tiff", ".tiff", "TIFF" }, { "Gif", ".gif", "GIF" },
};

QString extensionBeside(const QString &type, const QStringList &types, const QStringList &extensions)
{
    // Empty type entries are skipped, so a blank row never matches. If the extension table is
    // shorter than the type table, value gives an empty extension.
    for (qsizetype i = 0; i < types.size(); ++i) {
        if (!types.at(i).isEmpty() && types.at(i).compare(type, Qt::CaseInsensitive) == 0)
            return extensions.value(i);
    }
    return QString();
}

QString reasonOf(int error)
{
    // Full-disk and quota errors share one text, and so do the access errors and the
    // missing-folder errors. Any errno not listed gives its number, for example "erreur système n°
    // 24".
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("le disque est plein");
    case EFBIG:
        return QStringLiteral("le fichier dépasse la taille permise");
    case EROFS:
        return QStringLiteral("le disque est en lecture seule");
    case EACCES:
    case EPERM:
        return QStringLiteral("l'écriture n'est pas permise dans ce dossier");
    case ENOENT:
    case ENOTDIR:
    case ESTALE:
        return QStringLiteral("son dossier n'existe plus");
    case EISDIR:
        return QStringLiteral("un dossier porte ce nom");
    case ENAMETOOLONG:
        return QStringLiteral("son nom est trop long");
    case EIO:
        return QStringLiteral("le disque n'a pas pu être lu ou écrit");
    default:
        return QStringLiteral("erreur système n° ") + QString::number(error);
    }
}

} // namespace

ImageSaveFormat ImageSaveFormatFor(const QString &type)
{
    for (const ImageRow &row : ImageRows) {
        if (type.compare(QLatin1String(row.type), Qt::CaseInsensitive) == 0)
            return { QString::fromLatin1(row.extension), QByteArray(row.format), true };
    }
    // An unknown type falls back to PNG with known set to false.
    return { QStringLiteral(".png"), QByteArrayLiteral("PNG"), false };
}

QString TextSaveExtension(const QString &type, const SaveTypeTables &tables)
{
    return extensionBeside(type, tables.txtTyp, tables.txtExt);
}

QString SoundSaveExtension(const QString &type, const SaveTypeTables &tables)
{
    return extensionBeside(type, tables.sonTyp, tables.sonExt);
}

QString CardFileText(const QString &text)
{
    // Written first, U+FEFF would be a byte order mark, which the file must not have
    // (and which reading drops).
    QString s = TextFileForm(text);
    // "a" becomes "a\n", and a text already ending in LF is left as it is.
    if (!s.endsWith(QLatin1Char('\n')))
        s += QLatin1Char('\n');
    return s;
}

namespace CardWriter {

bool SauvImg(QIODevice *device, const QImage &picture, const ImageSaveFormat &format)
{
    if (!device || picture.isNull())
        return false;
    // An exact match on the upper-case name that ImageSaveFormatFor produces.
    if (format.format == "GIF")
        return ImageMagick::WriteGif(device, picture);
    QImageWriter writer(device, format.format);
    // -1 leaves the quality at the writer's default.
    writer.setQuality(-1);
    return writer.write(picture);
}

bool SauvTxt(QIODevice *device, const QString &text)
{
    const QByteArray bytes = EncodeTxt(text);
    // A short write counts as a failure. A null device gives false only after the text has been
    // encoded.
    return device && device->write(bytes) == bytes.size();
}

bool SauvSon(QIODevice *device, const QByteArray &bytes)
{
    return device && device->write(bytes) == bytes.size();
}

std::optional<QByteArray> EncodeImg(const QImage &picture, const ImageSaveFormat &format)
{
    if (format.format == "GIF") {
        // Straight from ImageMagick's encoding: no buffer in between.
        QByteArray gif = picture.isNull() ? QByteArray() : ImageMagick::EncodeGif(picture);
        // An empty encoding counts as an encoder failure, and a null picture gives one too.
        return gif.isEmpty() ? std::nullopt : std::optional<QByteArray>(std::move(gif));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The other formats go through the device writer into a buffer backed by bytes, so one encoder
    // path serves both device and file saves.
    if (!SauvImg(&buffer, picture, format))
        return std::nullopt;
    buffer.close();
    return bytes;
}

QByteArray EncodeTxt(const QString &text)
{
    return CardFileText(text).toUtf8();
}

Written WriteBytes(const QString &path, const QByteArray &bytes, const std::optional<FolderIdentity> &folder)
{
    Written w;
    w.write = SafeFileWriter::WriteFile(path, bytes, folder);
    // Only the write step can fail here. The outcome keeps its errno for the message.
    if (!w.write.ok)
        w.failure = Written::Failure::Write;
    return w;
}

Written EncoderFailure(const QByteArray &format)
{
    Written w;
    w.failure = Written::Failure::Encoder;
    w.format = format;
    return w;
}

Written SauvImg(const QString &path, const QImage &picture, const ImageSaveFormat &format)
{
    const std::optional<QByteArray> bytes = EncodeImg(picture, format);
    // Nothing is written unless the whole picture was encoded.
    return bytes ? WriteBytes(path, *bytes) : EncoderFailure(format.format);
}

} // namespace CardWriter

QString CardWriteReason(int error)
{
    return reasonOf(error);
}

QString CardWriteFailureText(const CardWriter::Written &written, const QString &fileName)
{
    // An encoder failure names the format, for example "au format GIF". A write failure gives the
    // errno's reason.
    const QString reason = written.failure == CardWriter::Written::Failure::Encoder
        ? QStringLiteral("l'image n'a pas pu être codée au format ") + QString::fromLatin1(written.format)
        : reasonOf(written.write.error);
    return QStringLiteral("Le fichier “") + fileName + QStringLiteral("” n'a pas pu être enregistré : ") + reason
        + QStringLiteral(". Les fichiers du jeu n'ont pas été modifiés.");
}
