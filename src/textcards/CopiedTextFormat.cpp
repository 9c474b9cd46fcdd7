/*
 * Builds and reads the Tab-joined copy of the text format. Make gathers card 1's tools and both
 * cards' header lines into six fields, HeaderField cuts each card's header text to its first line,
 * and Field reads one field back. The checks only add alerts; the value is built regardless.
 */
#include "textcards/CopiedTextFormat.h"

#include "util/Fncts_TextForms.h"

namespace CopiedTextFormat {

namespace {

const QChar Tab = QLatin1Char('\t');

} // namespace

QString HeaderField(const QString &faireFtext, int card, QStringList &alerts)
{
    // An empty result means the default format, written as "#".
    if (faireFtext.isEmpty())
        return QStringLiteral("#");
    const qsizetype lf = faireFtext.indexOf(QLatin1Char('\n'));
    // A header must begin with '#' and contain an LF; only the part before the LF is kept.
    if (lf < 0 || !faireFtext.startsWith(QLatin1Char('#'))) {
        alerts << QStringLiteral("FormCtext%1 should have two lines and begin with '#' if not empty !").arg(card);
        return QStringLiteral("#");
    }
    return faireFtext.left(lf);
}

Copy Make(const std::optional<Card1Tools> &card1, const std::optional<QString> &card2Header)
{
    Copy c;
    QStringList fields;
    if (card1) {
        fields << (card1->manualSize ? QString() : QStringLiteral("-")) + card1->sizeField
               << Fncts::MyCstr(card1->format.centred, 0) << Fncts::MyCstr(card1->format.titleLine, 0)
               << Fncts::ColConvEcrire(card1->format.colour) << HeaderField(card1->header, 1, c.alerts);
    } else {
        // When card 1 is not a text card, five empty fields keep the card 2 header in field 6.
        fields << QString() << QString() << QString() << QString() << QString();
    }
    fields << (card2Header ? HeaderField(*card2Header, 2, c.alerts) : QString());
    c.value = fields.join(Tab);

    // Five Tabs alone mean that neither card was a text card.
    if (c.value == QString(FieldCount - 1, Tab))
        c.alerts << QStringLiteral("This menu should not be active !");
    // The field count is the number of Tabs plus one. A Tab inside the size field or a header line
    // pushes the count past six.
    const qsizetype n = c.value.count(Tab) + 1;
    if (n != FieldCount)
        c.alerts << QLatin1Char('\'') + c.value + QStringLiteral("'\n \nNb elts : ") + QString::number(n);
    return c;
}

QString Field(const QString &copied, int n)
{
    // section counts from 0, so field n is section n − 1. An n below 1 gives empty, and so does an
    // n past the last field.
    return n < 1 ? QString() : copied.section(Tab, n - 1, n - 1);
}

} // namespace CopiedTextFormat
