#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

// What reading a card picture gave.
struct PictureRead
{
    enum class Status {
        Ok,
        Unreadable, // the file could not be opened or read
        Broken,     // no picture could be decoded from it
        TooLarge,   // more pixels than MaxPicturePixels
    };

    Status status = Status::Broken;
    // Ok: the picture with the resolution its file gives (in dots per metre),
    // as 32-bit RGB, or ARGB premultiplied when it has transparency.
    QImage picture;
    QSize size; // the file's picture size in pixels when known (TooLarge)

    bool ok() const { return status == Status::Ok; }

    // A read without picture: a failure, with the size when known.
    static PictureRead without(Status s, const QSize &size = QSize())
    {
        PictureRead r;
        r.status = s;
        r.size = size;
        return r;
    }
};

// The most pixels a card picture may have: a 6000 x 4000 photo fits with room to
// spare, and a file past it is refused before it is decoded.
inline constexpr qint64 MaxPicturePixels = 40'000'000;

inline bool ExceedsMaxPicturePixels(const QSize &size)
{
    return qint64(size.width()) * qint64(size.height()) > MaxPicturePixels;
}

// Reads a card picture: PNG, JPEG, BMP, TIFF, GIF (the first frame) and PDF (the
// first page, one pixel per point) through Qt's image readers, whatever the
// extension says; ".pct" and ".pict" as PICT through ImageMagick. The device is
// read from where it stands.
PictureRead ReadCardPicture(QIODevice *device, const QString &extension);
// The same from a file.
PictureRead ReadCardPicture(const QString &path, const QString &extension);
