#pragma once

#include <QImage>
#include <QSize>

// Where the picture editing gets the memory of a new picture, so that a picture
// that can't be had is one null result, whatever the cause.
namespace PictureMemory {

// A new picture of size and format, its pixels not set; null when its memory
// can't be had.
QImage NewPicture(const QSize &size, QImage::Format format);

// For tests: pictures larger than bytes can't be had (a negative value: no such
// limit, as at start).
void SetCeiling(qint64 bytes);

} // namespace PictureMemory
