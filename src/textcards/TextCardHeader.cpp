#include "textcards/TextCardHeader.h"

#include "textcards/App_PositionEoF.h"
#include "textcards/TextCardLayout.h"
#include "util/Fncts_TextForms.h"

#include <cmath>

namespace {

const QString Mark = QStringLiteral("#");
const QString CentredItem = QStringLiteral("ch");
const QString NoTitleItem = QStringLiteral("\u00A7n");
const QString ColourItem = QStringLiteral("&c");

QString withLfLineEnds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Takes the first occurrence of item (any letter case) out of rest; false when absent.
bool takeItem(QString &rest, const QString &item)
{
    const qsizetype at = rest.indexOf(item, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    rest.remove(at, item.size());
    return true;
}

// The leading decimal number of text (blanks, a sign, a fraction and an exponent
// allowed), or 0 when it starts with none.
double leadingNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    const auto isDigit = [&](qsizetype k) { return k < n && text[k] >= QLatin1Char('0') && text[k] <= QLatin1Char('9'); };
    qsizetype digits = 0;
    while (isDigit(i)) { ++i; ++digits; }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (isDigit(i)) { ++i; ++digits; }
    }
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        if (isDigit(j)) {
            while (isDigit(j))
                ++j;
            i = j;
        }
    }
    bool ok = false;
    const double value = text.mid(start, i - start).toString().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

} // namespace

QString FaireFtext(int cardRow, const QString &text, int size, bool centred, bool titleLine,
                   const QColor &colour)
{
    const QString body = withLfLineEnds(text);
    if (cardRow <= 2)
        return body;

    QString items;
    if (size > 0)
        items += QString::number(size);
    if (centred)
        items += CentredItem;
    if (!titleLine)
        items += NoTitleItem;
    if (TextColourInUse(colour))
        items += Fncts::ColConvEcrire(colour).left(8);

    // A text that itself begins with "#" would be taken for a header when read
    // back, so it always gets one, even for the default format ("#" alone).
    if (items.isEmpty() && !body.startsWith(Mark))
        return body;
    return Mark + items + QLatin1Char('\n') + body;
}

TextCardContent LireFtext(const QString &content)
{
    TextCardContent result;
    QString text = content;
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);

    if (!text.startsWith(Mark)) {
        result.text = text;
        return result;
    }

    const int p = App::PositionEoF(text, int(text.size()), true, false);
    QString rest = text.mid(1, p);
    result.text = text.mid(p + 1);

    const qsizetype at = rest.indexOf(ColourItem, 0, Qt::CaseInsensitive);
    if (at >= 0) {
        const bool tenDigits = rest.mid(at + 8, 2) == QLatin1String("00");
        const QString colourText = tenDigits ? rest.mid(at, 10) : rest.mid(at, 8) + QLatin1String("00");
        rest.remove(at, tenDigits ? 10 : 8);
        // The colour text always ends "00" here: a colour read is in use.
        Fncts::ColConvLire(result.format.colour, colourText);
    }
    if (takeItem(rest, NoTitleItem))
        result.format.titleLine = false;
    if (takeItem(rest, CentredItem))
        result.format.centred = true;

    // Checked before narrowing: "65548" is out of range, not 12.
    const double size = std::trunc(leadingNumber(rest));
    if (size >= TextCardLayout::MinTextSize && size <= TextCardLayout::MaxTextSize)
        result.format.size = int(size);
    return result;
}
