/*
 * Converts colours to and from the "&cRRGGBBAA" text, Booleans to and from short texts, splits
 * localised texts at their "¿%" marks and fills them, and adapts "&" in control labels. The colour
 * writer and reader both go through ColConvDecHex/ColConvHexDec and ColTransp/ColDeTransp, so
 * alpha is always stored inverted. Bad input gives "--", -1, false, an empty text or a developer
 * alert, never an exception from this code.
 */
#include "util/Fncts_TextForms.h"

#include "util/Fncts_Dialogs.h"

namespace Fncts {

namespace {

// A digit's index in this string is its value, so one table serves both directions; hexDigitValue
// upper-cases first, so "a" and "A" both give 10, and any other character gives -1.
const QLatin1String kHexDigits("0123456789ABCDEF");

int hexDigitValue(QChar c)
{
    return kHexDigits.indexOf(c.toUpper());
}

} // namespace

int ColTransp(const QColor &colour)
{
    return 255 - colour.alpha();
}

QColor ColDeTransp(int red, int green, int blue, int transparency)
{
    return QColor(red, green, blue, 255 - transparency);
}

QString ColConvEcrire(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    // Example: opaque pure red has alpha 255, so transparency 0, giving "&cFF000000".
    return QStringLiteral("&c") + ColConvDecHex(rgb.red()) + ColConvDecHex(rgb.green()) + ColConvDecHex(rgb.blue())
        + ColConvDecHex(ColTransp(rgb));
}

bool ColConvLire(QColor &colour, const QString &text)
{
    if (text.size() != 10 || text.left(2).compare(QLatin1String("&c"), Qt::CaseInsensitive) != 0)
        return false;
    // All eight digits are checked before colour is written, so ColConvHexDec cannot return -1
    // below and a rejected text leaves colour untouched.
    for (int i = 2; i < 10; ++i) {
        if (hexDigitValue(text.at(i)) < 0)
            return false;
    }
    colour = ColDeTransp(ColConvHexDec(text.mid(2, 2)), ColConvHexDec(text.mid(4, 2)), ColConvHexDec(text.mid(6, 2)),
                         ColConvHexDec(text.mid(8, 2)));
    return true;
}

QString ColConvDecHex(qint64 value)
{
    if (value < 0 || value > 255)
        return QStringLiteral("--");
    // Example: 200 gives high 12 and low 8, so "C8".
    const int high = int(value / 16);
    const int low = int(value - 16 * high);
    return QString(kHexDigits.at(high)) + kHexDigits.at(low);
}

qint16 ColConvHexDec(const QString &text)
{
    QString digits = text;
    if (digits.isEmpty())
        digits = QStringLiteral("00");
    else if (digits.size() == 1)
        digits.prepend(QLatin1Char('0'));
    // Only the last two characters count: "ABC" reads as "BC", 188.
    const int high = hexDigitValue(digits.at(digits.size() - 2));
    const int low = hexDigitValue(digits.at(digits.size() - 1));
    if (high < 0 || low < 0)
        return -1;
    return qint16(16 * high + low);
}

QString MyCstr(bool value, qint8 style)
{
    switch (style) {
    case 0: return value ? QStringLiteral("True") : QStringLiteral("False");
    case 1: return value ? QStringLiteral("1") : QStringLiteral("0");
    case 2: return value ? QStringLiteral("Y") : QStringLiteral("N");
    default: return QString();
    }
}

bool MyCbool(const QString &text)
{
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

QString FracTexte(const QString &text, qint16 n)
{
    if (n >= 1) {
        const QStringList parts = text.split(QString::fromUtf16(TextPlaceholderMark));
        if (n <= parts.size())
            return parts.at(n - 1);
    }
    DeveloperAlert(AlertForm::Joined, QStringLiteral("FracTexte. Partie = ") + QString::number(n) + QStringLiteral("\n \n") + text);
    return QString();
}

QString FillMarks(const QString &text, const QStringList &values)
{
    // Cut once; a part the text lacks is asked of FracTexte, which tells of it.
    const QStringList parts = text.split(QString::fromUtf16(TextPlaceholderMark));
    // Example: "a¿%b" with values x and y gives "axby" plus an alert for the missing part 3; parts
    // after the last value are dropped, so "a¿%b¿%c" with one value gives "axb".
    const auto part = [&](qsizetype n) { return n <= parts.size() ? parts.at(n - 1) : FracTexte(text, qint16(n)); };
    QString result = part(1);
    for (qsizetype i = 0; i < values.size(); ++i)
        result += values.at(i) + part(i + 2);
    return result;
}

QString MenuLabEt(const QString &label, bool toControl, qint16 CeTypObj)
{
    if (CeTypObj < 0 || CeTypObj > 3) {
        DeveloperAlert(AlertForm::Split, QStringLiteral("MenuLabEt, CeTypObj = ") + QString::number(CeTypObj));
        return label;
    }
    QString result = label;
    if (toControl)
        return result.replace(QLatin1Char('&'), QLatin1String("&&"));
    if (CeTypObj == 2)
        return result;
    return result.replace(QLatin1String("&&"), QLatin1String("&"));
}

} // namespace Fncts
