#include "platform/CaselessKey.h"

namespace {

// Unit by unit as Qt compares: a low surrogate after a high one stands for the
// folded code point of the pair, any other unit for its own folded value.
template<typename Append>
void foldUnits(QStringView text, const Append &append)
{
    char16_t last = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x80) {
            // ASCII folds to lower case, and is no half of a pair.
            append(unit >= u'A' && unit <= u'Z' ? char32_t(unit + 32) : char32_t(unit));
            last = unit;
            continue;
        }
        char32_t code = unit;
        if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(last))
            code = QChar::surrogateToUcs4(last, unit);
        last = unit;
        append(QChar::toCaseFolded(code));
    }
}

} // namespace

std::u32string CaselessKey(const QString &text)
{
    std::u32string key;
    key.reserve(size_t(text.size()));
    foldUnits(text, [&](char32_t v) { key.push_back(v); });
    return key;
}

void AppendCaselessBytes(QStringView text, std::string &keys)
{
    keys.reserve(keys.size() + size_t(text.size()));
    foldUnits(text, [&](char32_t v) {
        // UTF-8's layout, surrogates included: the byte order follows the values.
        if (v < 0x80) {
            keys.push_back(char(v));
        } else if (v < 0x800) {
            keys.push_back(char(0xC0 | (v >> 6)));
            keys.push_back(char(0x80 | (v & 0x3F)));
        } else if (v < 0x10000) {
            keys.push_back(char(0xE0 | (v >> 12)));
            keys.push_back(char(0x80 | ((v >> 6) & 0x3F)));
            keys.push_back(char(0x80 | (v & 0x3F)));
        } else {
            keys.push_back(char(0xF0 | (v >> 18)));
            keys.push_back(char(0x80 | ((v >> 12) & 0x3F)));
            keys.push_back(char(0x80 | ((v >> 6) & 0x3F)));
            keys.push_back(char(0x80 | (v & 0x3F)));
        }
    });
}
