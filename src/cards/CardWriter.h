#pragma once

#include "cards/SaveTypes.h"
#include "platform/SafeFileWriter.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

class QIODevice;

// What a picture save type writes. The types are matched in the order Png, Jpeg,
// Bmp, Tiff, Gif, letter case ignored; any other type writes PNG.
struct ImageSaveFormat
{
    QString extension;     // ".png", ".jpg", ".bmp", ".tiff", ".gif"
    QByteArray format;     // "PNG", "JPEG", "BMP", "TIFF", "GIF"
    bool known = true;     // false: the type is none of the five
};
ImageSaveFormat ImageSaveFormatFor(const QString &type);

// The extension a text or sound save type writes: the extension beside the first
// entry of the kind's type table equal to the type (letter case ignored); "" when
// the table has no such type.
QString TextSaveExtension(const QString &type, const SaveTypeTables &tables);
QString SoundSaveExtension(const QString &type, const SaveTypeTables &tables);

// The text of a text card file: every line end (CR LF, CR, LF) made LF, and one
// LF at the end when it has none; an empty text gives a single LF. Leading U+FEFF
// are dropped: they would be written as a byte order mark.
QString CardFileText(const QString &text);

// The card file writers: each encodes a card onto a device, or writes a file
// through SafeFileWriter, so that a failed write replaces nothing.
namespace CardWriter {

// The picture in the format, with the resolution it carries (PNG pHYs, JPEG
// density, BMP and TIFF resolution); GIF through ImageMagick, which keeps the
// pixel size. False when the encoder fails (a null picture included).
bool SauvImg(QIODevice *device, const QImage &picture, const ImageSaveFormat &format);
// The text as UTF-8 without a byte order mark, in the form CardFileText gives.
bool SauvTxt(QIODevice *device, const QString &text);
// The bytes unchanged.
bool SauvSon(QIODevice *device, const QByteArray &bytes);

// What writing a card file came to.
struct Written
{
    enum class Failure { None, Encoder, Write };

    Failure failure = Failure::None;
    SafeFileWriter::Outcome write; // the write, when the encoder did its part
    QByteArray format;             // the picture format, for an encoder failure

    bool ok() const { return failure == Failure::None; }
};

// A picture encoded whole in memory; nullopt when the encoder fails.
std::optional<QByteArray> EncodeImg(const QImage &picture, const ImageSaveFormat &format);
// A text card file's bytes, as SauvTxt writes them.
QByteArray EncodeTxt(const QString &text);
// Writes the bytes as the file at path through SafeFileWriter; with folder, the
// folder that holds path must still be that one.
Written WriteBytes(const QString &path, const QByteArray &bytes,
                   const std::optional<FolderIdentity> &folder = std::nullopt);
// The report of a picture the encoder refused.
Written EncoderFailure(const QByteArray &format);

// The same into the file at path, encoded whole before anything is written.
Written SauvImg(const QString &path, const QImage &picture, const ImageSaveFormat &format);

} // namespace CardWriter

// Why a card file could not be written, fileName as the user knows it. Every
// failure leaves the game's files as they were, and the text says so.
QString CardWriteFailureText(const CardWriter::Written &written, const QString &fileName);
// Why a write failed with that errno, as that text says it ("le disque est plein").
QString CardWriteReason(int error);
