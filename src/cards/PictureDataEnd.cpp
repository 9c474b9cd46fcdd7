/*
 * Decides whether JPEG, BMP or GIF data reaches its own end, and answers false when it is cut
 * short. ByteStream reads the device in 64 KiB pieces and skips by seeking. Each format's checker
 * walks the file's structure through it, and PictureDataReachesItsEnd rewinds the device
 * afterwards. Data that doesn't start like its format is judged complete, which leaves the
 * decision to the picture reader.
 */
#include "cards/PictureDataEnd.h"

#include <QIODevice>

namespace {

// Bytes read in pieces, skipped by seeking.
class ByteStream
{
public:
    explicit ByteStream(QIODevice *device) : m_device(device) {}

    // The next byte, -1 at the end.
    int get()
    {
        if (m_at == m_buffer.size()) {
            m_buffer = m_device->read(1 << 16);
            m_at = 0;
            if (m_buffer.isEmpty())
                return -1;
        }
        return uchar(m_buffer.at(m_at++));
    }

    // False when fewer than count bytes are left.
    bool skip(qint64 count)
    {
        // The device position is already past the buffered bytes, so only the remainder beyond
        // them is sought. For example, with 6 bytes left in the buffer, skipping 10 seeks 4 bytes
        // past the current position. A target past the device's size gives false without seeking.
        const qint64 buffered = m_buffer.size() - m_at;
        if (count <= buffered) {
            m_at += qsizetype(count);
            return true;
        }
        count -= buffered;
        m_buffer.clear();
        m_at = 0;
        const qint64 target = m_device->pos() + count;
        return target <= m_device->size() && m_device->seek(target);
    }

    // count bytes, or fewer at the end.
    QByteArray take(int count)
    {
        QByteArray out;
        for (int c; out.size() < count && (c = get()) >= 0;)
            out += char(c);
        return out;
    }

private:
    QIODevice *m_device;
    QByteArray m_buffer;
    qsizetype m_at = 0;
};

quint32 word16(const QByteArray &b, int at)
{
    return quint32(uchar(b.at(at))) | quint32(uchar(b.at(at + 1))) << 8;
}

quint32 word32(const QByteArray &b, int at)
{
    return word16(b, at) | word16(b, at + 2) << 16;
}

// The marker after the next 0xFF, fill bytes skipped; -1 at the end.
int nextMarker(ByteStream &in, bool inScan)
{
    for (;;) {
        int c = in.get();
        if (c < 0)
            return -1;
        if (c != 0xFF)
            continue;
        // A run of 0xFF fill bytes before the marker code is skipped.
        do
            c = in.get();
        while (c == 0xFF);
        if (c < 0)
            return -1;
        // In a scan 0xFF 0x00 is a data byte and the restart markers go on with it.
        if (inScan && (c == 0x00 || (c >= 0xD0 && c <= 0xD7)))
            continue;
        return c;
    }
}

bool jpegComplete(ByteStream &in)
{
    if (in.get() != 0xFF || in.get() != 0xD8)
        return true; // not ours to judge
    bool inScan = false;
    for (;;) {
        const int marker = nextMarker(in, inScan);
        if (marker < 0)
            return false;
        if (marker == 0xD9)
            return true;
        inScan = false;
        // Marker 0x01 and the restart markers stand alone and have no length field.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        const int hi = in.get();
        const int lo = in.get();
        // The two-byte length counts itself, so a length of 16 skips 14 more bytes. A length under
        // 2 is broken.
        if (lo < 0 || ((hi << 8) | lo) < 2 || !in.skip(((hi << 8) | lo) - 2))
            return false;
        // Entropy-coded data follows only a start-of-scan segment.
        inScan = marker == 0xDA;
    }
}

// Run-length data ends with its end-of-picture code (0, 1).
bool bmpRunsComplete(ByteStream &in, bool fourBits)
{
    for (;;) {
        const int count = in.get();
        const int code = in.get();
        if (code < 0)
            return false;
        if (count > 0)
            continue;
        if (code == 1)
            return true;
        // Code 0 ends a line and needs nothing more. Code 2 moves by the two bytes that follow it.
        // A code above 2 gives that many literal pixels, padded to an even number of bytes: with
        // four-bit pixels, code 5 takes 3 bytes and is skipped as 4.
        if (code == 2) {
            if (!in.skip(2))
                return false;
        } else if (code > 2) {
            const int bytes = fourBits ? (code + 1) / 2 : code;
            if (!in.skip(bytes + (bytes & 1)))
                return false;
        }
    }
}

bool bmpComplete(ByteStream &in, qint64 available)
{
    const QByteArray h = in.take(34);
    if (!h.startsWith("BM"))
        return true;
    if (h.size() < 26)
        return false;
    // Offset 10 holds where the pixel data starts, and offset 14 the size of the header that
    // follows the file header.
    const qint64 offset = word32(h, 10);
    const quint32 headerSize = word32(h, 14);
    qint64 width, height, bits, compression = 0;
    // A 12-byte header has 16-bit width and height. The larger headers hold them as signed 32-bit
    // values, and a negative height means the rows are stored top-down.
    if (headerSize == 12) {
        width = word16(h, 18);
        height = word16(h, 20);
        bits = word16(h, 24);
    } else {
        if (h.size() < 34)
            return false;
        width = qint32(word32(h, 18));
        height = qint32(word32(h, 22));
        bits = word16(h, 28);
        compression = word32(h, 30);
    }
    if (compression == 1 || compression == 2)
        return in.skip(offset - h.size()) && bmpRunsComplete(in, compression == 2);
    if (compression != 0 && compression != 3 && compression != 6)
        return true; // JPEG or PNG inside: their own readers judge
    // Rows are padded to 4 bytes. A width of 10 at 24 bits is 240 bits, which gives 32 bytes a
    // row, so with 5 rows and offset 54 the data must hold 214 bytes.
    const qint64 stride = (qAbs(width) * bits + 31) / 32 * 4;
    return offset + stride * qAbs(height) <= available;
}

bool gifSubBlocks(ByteStream &in)
{
    for (;;) {
        const int size = in.get();
        if (size < 0)
            return false;
        if (size == 0)
            return true;
        if (!in.skip(size))
            return false;
    }
}

bool gifFirstFrameComplete(ByteStream &in)
{
    const QByteArray h = in.take(13);
    if (!h.startsWith("GIF"))
        return true;
    if (h.size() < 13)
        return false;
    const int flags = uchar(h.at(10));
    // With bit 0x80 set, a colour table of 3 bytes times 2 to the power (low three bits + 1)
    // follows. Low bits of 7 give 768 bytes.
    if ((flags & 0x80) && !in.skip(3 << ((flags & 7) + 1)))
        return false;
    for (;;) {
        switch (in.get()) {
        case -1:
            return false;
        case 0x21: // an extension: its label, then its blocks
            if (in.get() < 0 || !gifSubBlocks(in))
                return false;
            break;
        case 0x2C: { // the first frame: its descriptor, colours, code size and data
            const QByteArray d = in.take(9);
            if (d.size() < 9)
                return false;
            const int local = uchar(d.at(8));
            if ((local & 0x80) && !in.skip(3 << ((local & 7) + 1)))
                return false;
            // The byte read here is the LZW minimum code size. The frame is complete once its data
            // blocks end with a zero-size block.
            return in.get() >= 0 && gifSubBlocks(in);
        }
        default:
            return true; // no frame, or not a GIF as it should be: the reader judges
        }
    }
}

} // namespace

bool PictureDataReachesItsEnd(QIODevice *device, const QByteArray &format)
{
    // A sequential device can't be rewound after the check, so it is not checked.
    if (!device || device->isSequential())
        return true;
    const QByteArray f = format.toLower();
    if (f != "jpeg" && f != "jpg" && f != "bmp" && f != "gif")
        return true;
    const qint64 start = device->pos();
    ByteStream in(device);
    bool complete;
    if (f == "bmp")
        complete = bmpComplete(in, device->size() - start);
    else if (f == "gif")
        complete = gifFirstFrameComplete(in);
    else
        complete = jpegComplete(in);
    // Rewound so the reader starts where it would have started without the check.
    device->seek(start);
    return complete;
}
