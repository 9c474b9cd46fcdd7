/*
 * Turns a copied text format into card 1's new format and a colour decision. Size, centring and
 * title come from fields 1 to 3, and field 4's colour text decides whether card 1's colour is
 * used, dropped or kept. A colour text that can't be read gives a developer alert.
 */
#include "textcards/CopiedFormatCard1.h"

#include "textcards/TextSize.h"
#include "util/Fncts_TextForms.h"

#include <QStringList>

CopiedFormatCard1 CopiedFormatCard1::read(const QString &copied, bool colourBoxChecked, const QColor &current)
{
    const QStringList fields = copied.split(QLatin1Char('\t'));
    CopiedFormatCard1 r;

    // The number is held within Int16 before it is narrowed; the size limits are
    // the size entry's to apply.
    r.format.size = TextSize::ToInt16(TextSize::LeadingNumber(fields.value(0)));
    r.format.centred = Fncts::MyCbool(fields.value(1));
    r.format.titleLine = Fncts::MyCbool(fields.value(2));
    r.format.colour = current;

    const QString colourText = fields.value(3);
    const QString routine = QStringLiteral("AppliqFomTxtCtext, ");
    // A colour text ending in "00" is opaque (alpha 255), so it is applied and in use; for
    // example, "&cFF000000" makes card 1 opaque red.
    if (colourText.endsWith(QLatin1String("00"))) {
        QColor read;
        if (Fncts::ColConvLire(read, colourText)) {
            r.colourChange = Colour::Use;
            r.format.colour = read;
        } else {
            r.alert = routine + QStringLiteral("Can't read color '") + colourText + QStringLiteral("' !");
        }
    } else if (colourText.size() != 10) {
        r.alert = routine + QStringLiteral("TampText.Length = ") + QString::number(colourText.size())
            + QStringLiteral(" !");
    } else if (colourBoxChecked) {
        r.colourChange = Colour::Drop;
        r.format.colour = TextColourOff(current);
    } else if (TextColourInUse(current)) {
        r.alert = routine + QStringLiteral("ChBoxCoulText uncheck and CoulTextCart1.Alpha = &h00 !");
    }
    return r;
}
