/*
 * Writes and reads the optional header line of a text card file: "#", then items for size,
 * centring, no title and colour, then LF and the text. FaireFtext puts the items in a fixed order
 * and adds the line only on rows above 2 when it is needed. LireFtext finds items anywhere in the
 * line, in any letter case, and takes out the colour, then no title, then centring, before it
 * reads the size from what is left.
 */
#include "textcards/TextCardHeader.h"

#include "textcards/LineEndPosition.h"
#include "textcards/TextCardLayout.h"
#include "textcards/TextLineEnds.h"
#include "textcards/TextSize.h"
#include "util/Fncts_TextForms.h"

#include <cmath>

namespace {

const QString Mark = QStringLiteral("#");
const QString CentredItem = QStringLiteral("ch");
const QString NoTitleItem = QStringLiteral("\u00A7n");
const QString ColourItem = QStringLiteral("&c");

// Takes the first occurrence of item (any letter case) out of rest; false when absent.
bool takeItem(QString &rest, const QString &item)
{
    const qsizetype at = rest.indexOf(item, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    rest.remove(at, item.size());
    return true;
}

} // namespace

bool BodyNeedsHeader(const QString &body)
{
    return body.startsWith(Mark) || body.startsWith(QChar(0xFEFF));
}

QString FaireFtext(int cardRow, const QString &text, const TextCardFormat &format)
{
    const QString body = TextLineEnds::ToLf(text);
    if (cardRow <= 2)
        return body;

    QString items;
    if (format.manualSize())
        items += QString::number(format.size);
    if (format.centred)
        items += CentredItem;
    if (!format.titleLine)
        items += NoTitleItem;
    if (format.colourInUse())
        items += Fncts::ColConvEcrire(format.colour).left(8);

    if (items.isEmpty() && !BodyNeedsHeader(body))
        return body;
    return Mark + items + QLatin1Char('\n') + body;
}

QString FaireFtext(int cardRow, const QString &text, int size, bool centred, bool titleLine,
                   const QColor &colour)
{
    return FaireFtext(cardRow, text, TextCardFormat { size, centred, titleLine, colour });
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
    // With no LF, p is the text's length, so rest is the whole line after "#" and the text after
    // the header is empty.
    QString rest = text.mid(1, p);
    result.text = text.mid(p + 1);

    const qsizetype at = rest.indexOf(ColourItem, 0, Qt::CaseInsensitive);
    if (at >= 0) {
        // A colour item is 10 characters when the two after its first 8 are "00"; otherwise it is
        // 8, read as if "00" followed.
        const bool tenDigits = rest.mid(at + 8, 2) == QLatin1String("00");
        const QString colourText = tenDigits ? rest.mid(at, 10) : rest.mid(at, 8) + QLatin1String("00");
        rest.remove(at, tenDigits ? 10 : 8);
        // The colour text always ends "00" here: a colour read is in use.
        Fncts::ColConvLire(result.format.colour, colourText);
    }
    // Taking each known item out first lets the size number lead rest even when an item was
    // written before it.
    if (takeItem(rest, NoTitleItem))
        result.format.titleLine = false;
    if (takeItem(rest, CentredItem))
        result.format.centred = true;

    // Checked before narrowing: "65548" is out of range, not 12.
    const double size = std::trunc(TextSize::LeadingNumber(rest));
    // A size outside 6..144, or no leading number (read as 0), leaves the default -1.
    if (size >= TextCardLayout::MinTextSize && size <= TextCardLayout::MaxTextSize)
        result.format.size = int(size);
    return result;
}
