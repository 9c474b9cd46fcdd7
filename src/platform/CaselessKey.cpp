#include "platform/CaselessKey.h"

std::u32string CaselessKey(const QString &text)
{
    std::u32string key;
    AppendCaselessKey(text, key);
    return key;
}

void AppendCaselessKey(QStringView text, std::u32string &keys)
{
    // Unit by unit as Qt compares: a low surrogate after a high one stands for the
    // folded code point of the pair, any other unit for its own folded value.
    keys.reserve(keys.size() + size_t(text.size()));
    char16_t last = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x80) {
            // ASCII folds to lower case, and stands for no half of a pair.
            keys.push_back(unit >= u'A' && unit <= u'Z' ? char32_t(unit + 32) : char32_t(unit));
            last = unit;
            continue;
        }
        char32_t code = unit;
        if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(last))
            code = QChar::surrogateToUcs4(last, unit);
        last = unit;
        keys.push_back(QChar::toCaseFolded(code));
    }
}
