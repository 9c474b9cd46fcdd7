#include "platform/CaselessKey.h"

std::u32string CaselessKey(const QString &text)
{
    // Unit by unit as Qt compares: a low surrogate after a high one stands for the
    // folded code point of the pair, any other unit for its own folded value.
    std::u32string key;
    key.reserve(size_t(text.size()));
    char16_t last = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        char32_t code = unit;
        if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(last))
            code = QChar::surrogateToUcs4(last, unit);
        last = unit;
        key.push_back(QChar::toCaseFolded(code));
    }
    return key;
}
