/*
 * Builds the card list as four tables (texts, card 1 and card 2 extensions, order flags) kept
 * aligned by index, and picks the row to select after a rebuild. Rows 0 to 2 are fixed, then come
 * the pair records, then blank rows marked ":" up to CardListLastRow. CardRowToSelect relies on
 * that layout and on pairCount to tell named rows from blank ones.
 */
#include "library/CardPopupRows.h"

#include "library/GameFolderScan.h"
#include "texts/Localisation.h"

namespace {

// The mark that begins the text of a blank pair row.
constexpr QLatin1Char BlankRowMark(':');

// Every row goes through here, so the four tables always keep the same length.
void appendRow(CardPopupRows &rows, const QString &text, const QString &ext1, const QString &ext2, bool ordered)
{
    rows.texts.append(text);
    rows.c1ext.append(ext1);
    rows.c2ext.append(ext2);
    rows.ordo.append(ordered);
}

} // namespace

CardPopupRows BuildCardPopupRows(const GameScan &scan, const QList<PairRecord> &records)
{
    CardPopupRows rows;
    // Room for rows 0 to 18, or for all records once they pass row 18: for example, 20 records
    // give 3 + 20 = 23 rows.
    const qsizetype total = std::max<qsizetype>(CardListLastRow + 1, FirstPairRow + records.size());
    rows.texts.reserve(total);
    rows.c1ext.reserve(total);
    rows.c2ext.reserve(total);
    rows.ordo.reserve(total);

    appendRow(rows, Localisation::Txt_Copyright(), scan.copyrightExt, QString(), false);
    appendRow(rows, Localisation::Txt_Fond(), scan.backgroundExt, QString(), false);
    appendRow(rows, Localisation::Txt_Dos(), scan.backExt, QString(), false);
    for (const PairRecord &r : records)
        appendRow(rows, r.name, r.ext1, r.ext2, r.ordered);
    rows.pairCount = int(records.size());

    const QString blank = BlankRowMark + Localisation::Txt_Paire();
    // With 16 or more records the count is already past 18 and no blank row is added. With 2
    // records, rows 5 to 18 are blank and numbered 03 to 16.
    for (int row = rows.count(); row <= CardListLastRow; ++row) {
        const int pairNumber = row - FirstPairRow + 1;
        appendRow(rows, blank + QStringLiteral("%1").arg(pairNumber, 2, 10, QLatin1Char('0')), QString(), QString(),
                  false);
    }
    return rows;
}

bool IsBlankPairRow(const QString &rowText)
{
    return rowText.startsWith(BlankRowMark);
}

int CardRowToSelect(const CardPopupRows &rows, const QString &rowText, int rowIndex, bool startUpDone,
                    std::optional<bool> ordered)
{
    if (!startUpDone)
        return 0;
    int r = rowIndex;
    if (r == -1) {
        // Blank rows are never matched by name, and the min keeps the search inside the tables.
        const int last = std::min(rows.lastNamedRow(), rows.count() - 1);
        const auto named = [&](int i) { return rows.texts.at(i).compare(rowText, Qt::CaseInsensitive) == 0; };
        // A pair saved beside its namesake of the other order: the saved one.
        if (ordered) {
            for (int i = FirstPairRow; i <= last && r == -1; ++i) {
                if (named(i) && rows.ordo.at(i) == *ordered)
                    r = i;
            }
        }
        for (int i = 0; i <= last && r == -1; ++i) {
            if (named(i))
                r = i;
        }
    }
    // A remembered row of a longer list may lie past the end of this one.
    if (r < 0 || r >= rows.count() || IsBlankPairRow(rows.texts.at(r)))
        return FirstPairRow;
    return r;
}
