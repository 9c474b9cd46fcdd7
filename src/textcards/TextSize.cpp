/*
 * Reads the number at the start of a text, and narrows a double to the 16-bit range; both give 0
 * instead of failing.
 */
#include "textcards/TextSize.h"

#include <cmath>
#include <limits>

namespace TextSize {

double LeadingNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    // start comes before the sign, so the sign is part of the text that gets parsed.
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    const auto isDigit = [&](qsizetype k) { return k < n && text[k] >= QLatin1Char('0') && text[k] <= QLatin1Char('9'); };
    qsizetype digits = 0;
    while (isDigit(i)) { ++i; ++digits; }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (isDigit(i)) { ++i; ++digits; }
    }
    // A lone sign or point, or no digits at all, gives 0.
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        // An exponent counts only when a digit follows it: in "12em" the e is left out and 12 is
        // read.
        if (isDigit(j)) {
            while (isDigit(j))
                ++j;
            i = j;
        }
    }
    bool ok = false;
    const double value = text.mid(start, i - start).toString().toDouble(&ok);
    // A value too large for a double, such as "1e999", gives 0.
    return ok && std::isfinite(value) ? value : 0;
}

qint16 ToInt16(double value)
{
    if (std::isnan(value))
        return 0;
    const double whole = std::trunc(value);
    constexpr double low = std::numeric_limits<qint16>::min();
    constexpr double high = std::numeric_limits<qint16>::max();
    // Values clamp to the range's ends after truncation: 40000.7 becomes 32767, and -1.5 becomes
    // -1.
    return qint16(whole < low ? low : whole > high ? high : whole);
}

} // namespace TextSize
