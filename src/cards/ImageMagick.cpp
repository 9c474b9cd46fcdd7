#include "cards/ImageMagick.h"

#include "platform/LoadableModule.h"

namespace ImageMagick {

namespace {

const Jobs *jobs()
{
    using Entry = const Jobs *(*)();
    static const Jobs *const loaded = [] {
        const auto entry = reinterpret_cast<Entry>(LoadableModule::entry("magick", JobsEntry));
        return entry ? entry() : nullptr;
    }();
    return loaded;
}

} // namespace

void ensureStarted()
{
    if (const Jobs *j = jobs())
        j->start();
}

PictureRead readPict(const QByteArray &data)
{
    const Jobs *j = jobs();
    return j ? j->readPict(data) : PictureRead::without(PictureRead::Status::Broken);
}

bool writeGif(QIODevice *device, const QImage &picture)
{
    const Jobs *j = jobs();
    return j && j->writeGif(device, picture);
}

} // namespace ImageMagick
