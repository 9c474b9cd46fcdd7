#pragma once

#include <QByteArray>

class QIODevice;

// Whether a picture file's data reaches the end of its picture. Qt's JPEG, BMP
// and GIF readers decode a file cut short (a half-downloaded photo) into a whole
// picture whose missing part is grey or black, and say nothing; the file's own
// structure tells: JPEG's end marker after its scans, BMP's pixel rows (or the
// end of its run-length data), the data blocks of a GIF's first frame. Other
// formats (Qt's format names), and devices that can't seek, answer true: their
// readers refuse such a file themselves. The device is read from where it stands
// and put back there.
bool PictureDataReachesItsEnd(QIODevice *device, const QByteArray &format);
