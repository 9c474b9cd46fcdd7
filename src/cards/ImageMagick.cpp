#include "cards/ImageMagick.h"

#include <Magick++.h>

#include <QtGlobal>

namespace ImageMagick {

void ensureStarted()
{
    static const bool started = [] {
        Magick::InitializeMagick(nullptr);
        return true;
    }();
    Q_UNUSED(started);
}

} // namespace ImageMagick
