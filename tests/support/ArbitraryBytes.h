#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>

#include <iterator>

// Arbitrary bytes for property tests, from a fixed seed so that a failure comes
// back on every run. Plain random bytes rarely form what breaks a parser, so each
// piece is drawn from a mix: any byte, a control character, an ASCII letter or
// mark, the UTF-8 of any code point (surrogates and noncharacters included, as
// some encoders write them), a byte order mark, a line end.
namespace ArbitraryBytes {

inline void AppendCodePoint(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

inline QByteArray Make(QRandomGenerator &random, int maxPieces)
{
    static const char marks[] = ".-:/\\#&\t\n\r ";
    static const char32_t chosen[] = { 0xFEFF, 0x0085, 0x00A0, 0x2028, 0x2029, 0x200B, 0xFFFD, 0xFFFE,
                                       0x0301, 0x00E9, 0x1F600, 0xD800, 0xDC80, 0x10FFFF };
    QByteArray out;
    const int pieces = int(random.bounded(maxPieces + 1));
    for (int i = 0; i < pieces; ++i) {
        switch (random.bounded(8)) {
        case 0: out += char(random.bounded(256)); break;
        case 1: out += char(random.bounded(0x20)); break;
        case 2: out += char(0x7F); break;
        case 3: out += char('A' + random.bounded(26)); break;
        case 4: out += marks[random.bounded(int(sizeof marks - 1))]; break;
        case 5: AppendCodePoint(out, char32_t(random.bounded(0x110000))); break;
        case 6: AppendCodePoint(out, chosen[random.bounded(int(std::size(chosen)))]); break;
        default: out += "\xEF\xBB\xBF"; break;
        }
    }
    return out;
}

// UTF-16 code units as a pasted text can hold them, lone surrogates included.
inline QString MakeUnits(QRandomGenerator &random, int maxUnits)
{
    const QByteArray bytes = Make(random, maxUnits);
    QString out = QString::fromUtf8(bytes);
    if (random.bounded(2))
        out.insert(int(random.bounded(out.size() + 1)), QChar(char16_t(0xD800 + random.bounded(0x800))));
    return out;
}

} // namespace ArbitraryBytes
