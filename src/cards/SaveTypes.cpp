/*
 * Builds a slot's save-type pop-up and its DpiLabel from the parallel extension and type tables. A
 * picture lists every non-empty picture type and selects the one its extension spells. A text or a
 * sound gets only the type of its extension's group of spellings.
 */
#include "cards/SaveTypes.h"

#include "cards/CardSlotCodes.h"
#include "library/CardFileName.h"
#include "util/Round.h"

namespace {

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The one type of an extension of a text or sound table: that of its group of
// spellings.
SaveTypeChoice singleType(const QString &extension, const QStringList &ext, const QStringList &typ)
{
    SaveTypeChoice choice;
    for (qsizetype n = 0; n < ext.size(); ++n) {
        if (!same(ext.at(n), extension))
            continue;
        // Steps back over empty types to the first spelling of the group. In the standard sound
        // table the third extension has an empty type, so it takes "Aiff", the second's.
        while (n > 0 && typ.value(n).isEmpty())
            --n;
        // When even index 0 has no type, no row is added and selected stays -1.
        if (!typ.value(n).isEmpty()) {
            choice.rows.append(typ.value(n));
            choice.selected = 0;
        }
        break;
    }
    return choice;
}

} // namespace

SaveTypeTables SaveTypeTables::standard()
{
    const CardExtensions e = CardExtensions::standard();
    return { e.image,
             { QStringLiteral("Png"), QStringLiteral("Bmp"), QStringLiteral("Jpeg"), QString(), QStringLiteral("Tiff"),
               QString(), QStringLiteral("Gif") },
             e.text,
             { QStringLiteral("Text") },
             e.sound,
             { QStringLiteral("Wave"), QStringLiteral("Aiff"), QString(), QStringLiteral("Mpg3"), QStringLiteral("Sfil"),
               QStringLiteral("Aac") } };
}

SaveTypeChoice SaveTypeRows(const QString &typeTag, const QString &extension, const SaveTypeTables &tables)
{
    if (same(typeTag, CardTypeTag::Img)) {
        SaveTypeChoice choice;
        int found = -1;
        // Only indices within imgTyp are searched, so an extension past its end matches nothing:
        // every row is still listed, with selected left at -1.
        for (int i = 0; i < tables.imgTyp.size(); ++i) {
            // found is overwritten on each match, so the last matching index wins.
            if (same(tables.imgExt.value(i), extension))
                found = i;
            if (!tables.imgTyp.at(i).isEmpty())
                choice.rows.append(tables.imgTyp.at(i));
        }
        // selected is found's position among the non-empty rows. With the standard {Png, Bmp,
        // Jpeg, "", Tiff, "", Gif}, index 3 gives 3 − 1 = 2 (Jpeg), and index 6 gives 6 − 2 = 4
        // (Gif).
        if (found >= 0) {
            int empties = 0;
            for (int i = 0; i <= found; ++i)
                empties += tables.imgTyp.at(i).isEmpty() ? 1 : 0;
            choice.selected = found - empties;
        }
        return choice;
    }
    if (same(typeTag, CardTypeTag::Txt))
        return singleType(extension, tables.txtExt, tables.txtTyp);
    if (same(typeTag, CardTypeTag::Son))
        return singleType(extension, tables.sonExt, tables.sonTyp);
    return {};
}

QString DpiLabelText(const QString &typeTag, const ShownPicture &picture, const QString &expected, int screenScale)
{
    if (same(typeTag, CardTypeTag::Img)) {
        if (picture.isNull())
            return expected.isEmpty() ? QStringLiteral("#?#") : expected;
        // dotsPerMeterX × 0.0254 is dots per inch, and 72 dpi is scale 1. Example: 5669 dots per
        // metre is about 144 dpi, which gives "@2x".
        const double dpi = picture.dotsPerMeterX() * 0.0254;
        return QLatin1Char('@') + QString::number(Fncts::Round(dpi / 72.0)) + QLatin1Char('x');
    }
    if (same(typeTag, CardTypeTag::Txt) || same(typeTag, CardTypeTag::Son))
        return QLatin1Char('@') + QString::number(screenScale) + QLatin1Char('x');
    return QString();
}
