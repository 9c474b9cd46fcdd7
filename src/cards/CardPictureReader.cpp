#include "cards/CardPictureReader.h"

#include "cards/ImageMagick.h"
#include "cards/PictureDataEnd.h"
#include "platform/FileReading.h"

#include <QFile>
#include <QImageReader>

namespace {

// Qt's reader refuses any picture that would need more memory than its limit; a
// 16-bit picture at the ceiling takes 8 bytes a pixel.
constexpr int AllocationLimitMB = int((MaxPicturePixels * 8 + (1 << 20) - 1) >> 20);

// One pixel layout for every card picture, so that painting and editing take the
// fast paths whatever the file held.
QImage normalised(QImage image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
    }
}

bool isPict(const QString &extension)
{
    return extension.compare(QLatin1String(".pct"), Qt::CaseInsensitive) == 0
        || extension.compare(QLatin1String(".pict"), Qt::CaseInsensitive) == 0;
}

PictureRead readPict(QIODevice *device)
{
    const QByteArray data = device->readAll();
    if (auto *file = qobject_cast<QFileDevice *>(device); file && file->error() != QFileDevice::NoError)
        return PictureRead::without(PictureRead::Status::Unreadable);
    PictureRead r = ImageMagick::ReadPict(data);
    if (r.ok()) {
        r.picture = normalised(std::move(r.picture));
        r.size = r.picture.size();
    }
    return r;
}

// A GIF is decoded onto its logical screen, whose size its header gives and which
// may be far larger than the first frame Qt reports: a file of a few bytes would
// otherwise be decoded into hundreds of megabytes before it is refused.
QSize gifScreenSize(QIODevice *device)
{
    const QByteArray header = device->peek(10);
    if (header.size() < 10 || !header.startsWith("GIF"))
        return QSize();
    const auto word = [&header](int at) { return int(uchar(header.at(at))) | int(uchar(header.at(at + 1))) << 8; };
    return QSize(word(6), word(8));
}

PictureRead readWithQt(QIODevice *device)
{
    if (QImageReader::allocationLimit() < AllocationLimitMB)
        QImageReader::setAllocationLimit(AllocationLimitMB);
    const qint64 start = device->pos();
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return PictureRead::without(PictureRead::Status::Broken);
    // Asked before the read, which forgets it.
    const QByteArray format = reader.format();
    // Peeked before the reader takes any bytes.
    const QSize screen = format == "gif" ? gifScreenSize(device) : QSize();
    const QSize size = reader.size().expandedTo(screen);
    if (size.isValid() && ExceedsMaxPicturePixels(size))
        return PictureRead::without(PictureRead::Status::TooLarge, size);
    QImage picture = reader.read();
    if (picture.isNull()) {
        if (reader.error() == QImageReader::DeviceError)
            return PictureRead::without(PictureRead::Status::Unreadable);
        return PictureRead::without(PictureRead::Status::Broken, size);
    }
    if (ExceedsMaxPicturePixels(picture.size()))
        return PictureRead::without(PictureRead::Status::TooLarge, picture.size());
    // A file cut short is decoded whole by some readers, its missing part filled in.
    if (!device->isSequential() && device->seek(start) && !PictureDataReachesItsEnd(device, format))
        return PictureRead::without(PictureRead::Status::Broken, size);
    PictureRead r;
    r.status = PictureRead::Status::Ok;
    r.picture = normalised(std::move(picture));
    r.size = r.picture.size();
    return r;
}

} // namespace

PictureRead ReadCardPicture(QIODevice *device, const QString &extension)
{
    if (!device || !device->isReadable())
        return PictureRead::without(PictureRead::Status::Unreadable);
    return isPict(extension) ? readPict(device) : readWithQt(device);
}

PictureRead ReadCardPicture(const QString &path, const QString &extension)
{
    QFile file;
    if (FileReading::Open(file, path) != FileReading::Result::Ok)
        return PictureRead::without(PictureRead::Status::Unreadable);
    return ReadCardPicture(&file, extension);
}
