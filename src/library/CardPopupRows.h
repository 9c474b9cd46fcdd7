#pragma once

#include "library/CardPairing.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct GameScan;

// The index of the last row of a list that has up to 16 pairs.
inline constexpr int CardListLastRow = 18;
// The first pair row, also the first blank pair row of a game without pairs.
inline constexpr int FirstPairRow = 3;

// The rows of the card list and their per-row tables: row 0 the copyright text,
// 1 the background, 2 the card back, then one row per pair record in order, then
// blank pair rows ":Paire NN" up to row 18 (none when there are more than 16 pairs).
struct CardPopupRows
{
    QStringList texts;
    QStringList c1ext;     // PopC1ext
    QStringList c2ext;     // PopC2ext
    QList<bool> ordo;      // PopOrdo
    int pairCount = 0;     // the pair rows (cards without partner included)

    int count() const { return int(texts.size()); }
    // The last row that names something (before the blank pair rows).
    int lastNamedRow() const { return FirstPairRow - 1 + pairCount; }
};

CardPopupRows BuildCardPopupRows(const GameScan &scan, const QList<PairRecord> &records);

// A row from 3 on whose text begins with ":" names no pair.
bool IsBlankPairRow(const QString &rowText);

// The row to select after a rebuild. With startUpDone false (the program is
// setting the controls) row 0. Otherwise rowIndex, or when it is -1 the first named
// row whose text equals rowText ignoring case; row 3 when that gives none, a blank
// pair row or a row past the end. With ordered, a pair row of that text and that
// order comes first.
int CardRowToSelect(const CardPopupRows &rows, const QString &rowText, int rowIndex, bool startUpDone,
                    std::optional<bool> ordered = std::nullopt);
