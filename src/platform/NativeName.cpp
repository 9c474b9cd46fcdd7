/*
 * Converts file names between raw bytes and QString without losing bytes that are not UTF-8. Each
 * such byte 0x80..0xFF becomes a lone surrogate U+DC80..U+DCFF, and Encode turns those back into
 * the same bytes. Valid UTF-8 takes the plain conversion in both directions. Readable and Escaped
 * give display forms, with U+FFFD or a marker and two hex digits for each kept byte, and Unescaped
 * reverses Escaped.
 */
#include "platform/NativeName.h"

#include "platform/Utf8Check.h"

#include <cstring>

namespace {

constexpr char16_t EscapeBase = 0xDC00;

// A lone surrogate U+DC80..U+DCFF stands for one byte 0x80..0xFF.
bool isEscapedByte(QStringView s, qsizetype i)
{
    const char16_t c = s.at(i).unicode();
    if (c < EscapeBase + 0x80 || c > EscapeBase + 0xFF)
        return false;
    // A low surrogate right after a high one is half of a real character, not a kept byte.
    return i == 0 || !s.at(i - 1).isHighSurrogate();
}

// UTF-8 as it is: QString::fromUtf8 drops a leading U+FEFF as a byte order mark,
// and a name that begins with one would then lead to another item.
QString utf8(const char *data, qsizetype size)
{
    static const char Mark[] = "\xEF\xBB\xBF";
    // The mark is split off and the rest decoded again, so every leading mark survives: two marks
    // give two U+FEFF.
    if (size >= 3 && std::memcmp(data, Mark, 3) == 0)
        return QChar(0xFEFF) + utf8(data + 3, size - 3);
    return QString::fromUtf8(data, size);
}

// The value of a hexadecimal digit, either case; -1 for any other character.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

namespace NativeName {

QString Decode(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return utf8(bytes.data(), bytes.size());
    QString name;
    name.reserve(bytes.size());
    const char *p = bytes.data();
    const char *end = p + bytes.size();
    while (p < end) {
        const qsizetype length = Utf8Check::SequenceLength(p, end);
        // Each byte at which SequenceLength gives 0 is kept as EscapeBase plus the byte, so 0xFF
        // becomes U+DCFF, and decoding goes on from the next byte.
        if (length == 0) {
            name.append(QChar(char16_t(EscapeBase + uchar(*p))));
            ++p;
        } else {
            name.append(utf8(p, length));
            p += length;
        }
    }
    return name;
}

QByteArray Encode(const QString &name)
{
    if (!HoldsForeignBytes(name))
        return name.toUtf8();
    QByteArray bytes;
    // At most three UTF-8 bytes come from each UTF-16 unit, since a surrogate pair gives four.
    bytes.reserve(name.size() * 3);
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isEscapedByte(name, i))
            continue;
        // The text between kept bytes is converted one run at a time, so a surrogate pair inside a
        // run stays whole.
        bytes.append(QStringView(name).mid(runStart, i - runStart).toUtf8());
        bytes.append(char(name.at(i).unicode() - EscapeBase));
        runStart = i + 1;
    }
    bytes.append(QStringView(name).mid(runStart).toUtf8());
    return bytes;
}

bool HoldsForeignBytes(QStringView name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isEscapedByte(name, i))
            return true;
    }
    return false;
}

QString Readable(const QString &name)
{
    if (!HoldsForeignBytes(name))
        return name;
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // Indices line up because each kept byte is one UTF-16 unit and is replaced in place.
        if (isEscapedByte(name, i))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

QString Escaped(const QString &name, const QString &marker)
{
    if (!HoldsForeignBytes(name))
        return name;
    QString text;
    text.reserve(name.size() + 8);
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isEscapedByte(name, i))
            text += marker + QStringLiteral("%1").arg(name.at(i).unicode() - EscapeBase, 2, 16, QLatin1Char('0')).toUpper();
        else
            text += name.at(i);
    }
    return text;
}

QString Unescaped(const QString &text, const QString &marker)
{
    if (marker.isEmpty() || !text.contains(marker))
        return text;
    QString name;
    name.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype digits = i + marker.size();
        if (digits + 2 <= text.size() && QStringView(text).mid(i).startsWith(marker)) {
            const int high = hexDigit(text.at(digits));
            const int low = hexDigit(text.at(digits + 1));
            // A kept byte lies in 80..FF, so the high digit must be at least 8. Anything else,
            // such as "%41", stays as text.
            if (high >= 8 && low >= 0) {
                name += QChar(char16_t(EscapeBase + high * 16 + low));
                i = digits + 2;
                continue;
            }
        }
        name += text.at(i);
        ++i;
    }
    // Bytes written one by one may make up a character together: the form Decode gives.
    return Decode(Encode(name));
}

} // namespace NativeName
