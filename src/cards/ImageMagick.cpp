/*
 * Hands the PICT and GIF jobs to the entry points of the "magick" module. Without the module, each
 * job returns its failure value: nothing for start, Broken for PICT, and empty bytes or false for
 * GIF.
 */
#include "cards/ImageMagick.h"

#include "platform/LoadableModule.h"

#include <QIODevice>

namespace ImageMagick {

namespace {

const Jobs *jobs()
{
    using Entry = const Jobs *(*)();
    // A function-local static, so the lookup runs once even across threads. A missing module stays
    // null for the rest of the run.
    static const Jobs *const loaded = [] {
        const auto entry = reinterpret_cast<Entry>(LoadableModule::Entry("magick", JobsEntry));
        return entry ? entry() : nullptr;
    }();
    return loaded;
}

} // namespace

void EnsureStarted()
{
    if (const Jobs *j = jobs())
        j->start();
}

PictureRead ReadPict(const QByteArray &data)
{
    const Jobs *j = jobs();
    return j ? j->readPict(data) : PictureRead::without(PictureRead::Status::Broken);
}

QByteArray EncodeGif(const QImage &picture)
{
    const Jobs *j = jobs();
    return j ? j->encodeGif(picture) : QByteArray();
}

bool WriteGif(QIODevice *device, const QImage &picture)
{
    const QByteArray bytes = EncodeGif(picture);
    return !bytes.isEmpty() && device->write(bytes) == bytes.size();
}

} // namespace ImageMagick
