#pragma once

#include "cards/CardPictureReader.h"

#include <QByteArray>

class QImage;
class QIODevice;

// ImageMagick serves the two picture jobs Qt can't do: reading PICT and writing
// GIF. It lives in the "magick" module (see LoadableModule), loaded at its first use.
namespace ImageMagick {

// Loads the module and starts the library, once per run, before its first use.
void EnsureStarted();

// A PICT picture from its bytes (never guessed from the content): 8-bit RGBA
// with the resolution the file gives, 72 dpi when it gives none; too large when
// it has more than MaxPicturePixels; broken when it can't be decoded (or the
// module can't be loaded).
PictureRead ReadPict(const QByteArray &data);

// The picture encoded as GIF, its 32-bit pixels handed over as they lie (other
// formats converted once); empty when it can't be encoded.
QByteArray EncodeGif(const QImage &picture);
// The same, written to the device.
bool WriteGif(QIODevice *device, const QImage &picture);

// The module's entry point: extern "C" const ImageMagick::Jobs *vambrolith_magick_jobs();
struct Jobs
{
    void (*start)();
    PictureRead (*readPict)(const QByteArray &data);
    QByteArray (*encodeGif)(const QImage &picture);
};
inline constexpr const char *JobsEntry = "vambrolith_magick_jobs";

} // namespace ImageMagick
