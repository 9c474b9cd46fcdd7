/*
 * Writes and reads colours as "&c" followed by four two-digit hex bytes: red, green, blue, then
 * 255 minus alpha, so an opaque colour ends in "00".
 */
#include "textcards/ColourTextGap.h"

// GAP: stand-in for the utility module's colour texts (see the header).
// "&cRRGGBBAA", AA being transparency: QColor alpha = 255 - AA.

namespace Fncts {

QString ColConvEcrire(const QColor &colour)
{
    // Upper case, padded to two digits: a red of 10 gives "0A".
    const auto hex = [](int v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); };
    return QStringLiteral("&c") + hex(colour.red()) + hex(colour.green()) + hex(colour.blue())
        + hex(255 - colour.alpha());
}

bool ColConvLire(QColor &colour, const QString &text)
{
    // The text must be exactly ten characters long; the "&c" prefix matches in either case.
    if (text.size() != 10 || !text.startsWith(QLatin1String("&c"), Qt::CaseInsensitive))
        return false;
    int parts[4];
    for (int k = 0; k < 4; ++k) {
        bool ok = false;
        const QString pair = text.mid(2 + 2 * k, 2);
        // Each character must be a hex digit, so only plain digit pairs reach toInt.
        for (const QChar c : pair) {
            if (!QStringLiteral("0123456789ABCDEF").contains(c, Qt::CaseInsensitive))
                return false;
        }
        parts[k] = pair.toInt(&ok, 16);
        if (!ok)
            return false;
    }
    // Colour is assigned only here, so a failed read leaves it untouched. For example,
    // "&c0000FF80" gives blue with alpha 255 − 128 = 127.
    colour = QColor(parts[0], parts[1], parts[2], 255 - parts[3]);
    return true;
}

} // namespace Fncts
