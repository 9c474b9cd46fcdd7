/*
 * Computes the game list's rows without a window. build either yields one prompt row with a Notice
 * (unusable folder, no game), or sorts the names and uses matchRow to choose the current game's
 * row. kindOf maps a row index back to a game or an action by counting from the end, because the
 * six tail rows sit at fixed distances from the list's end.
 */
#include "library/GamePopupRows.h"

#include "library/GamesFolderListing.h"
#include "library/NameOrder.h"
#include "platform/NativeName.h"

#include <algorithm>

QString GamePopupRows::promptPrefix()
{
    return QStringLiteral("::\u21E8 ");
}

bool GamePopupRows::isPromptRow(const QString &rowText)
{
    return rowText.startsWith(QLatin1String("::"));
}

GamePopupRows GamePopupRows::build(bool folderOk, QStringList names, const QString &currentGame,
                                   const GameListLabels &labels)
{
    GamePopupRows rows;
    rows.actionRows = { labels.newGame, labels.duplicate, labels.rename, labels.remove, labels.relist };
    if (!folderOk) {
        rows.notice = Notice::FolderUnusable;
        rows.leadRows = { promptPrefix() + labels.preferences };
        return rows;
    }
    if (names.isEmpty()) {
        rows.notice = Notice::NoGame;
        rows.leadRows = { promptPrefix() + labels.newGame };
        return rows;
    }
    sortNames(names);
    // When nothing matches, matchRow gives -1 and the first game is selected.
    const QString target = currentGame.startsWith(QLatin1Char(':')) ? currentGame.mid(1) : currentGame;
    rows.selected = std::max(0, matchRow(names, target));
    rows.leadNames = names;
    for (const QString &name : names)
        rows.leadRows.append(ShownGameName(name));
    return rows;
}

GamePopupRows::RowKind GamePopupRows::kindOf(int row, int rowCount)
{
    if (row < 0)
        return RowKind::Stray;
    // With 3 games and 9 rows, rows 0 to 2 are games. Row 3, the separator, gives 9 - 3 = 6, which
    // falls to the default case and is Stray.
    if (row < rowCount - TailRows)
        return RowKind::GameOrPrompt;
    switch (rowCount - row) {
    case 5: return RowKind::New;
    case 4: return RowKind::Duplicate;
    case 3: return RowKind::Rename;
    case 2: return RowKind::Delete;
    case 1: return RowKind::Relist;
    default: return RowKind::Stray;
    }
}

QString GamePopupRows::labelOf(RowKind kind, const GameListLabels &labels)
{
    switch (kind) {
    case RowKind::New: return labels.newGame;
    case RowKind::Duplicate: return labels.duplicate;
    case RowKind::Rename: return labels.rename;
    case RowKind::Delete: return labels.remove;
    case RowKind::Relist: return labels.relist;
    case RowKind::GameOrPrompt:
    case RowKind::Stray: break;
    }
    return QString();
}

void GamePopupRows::sortNames(QStringList &names)
{
    QStringList sorted;
    sorted.reserve(names.size());
    // NameOrderPositions returns the original indices in sorted order, so copying through them
    // keeps duplicates.
    for (const qsizetype i : NameOrderPositions(names))
        sorted.append(names.at(i));
    names = sorted;
}

bool GamePopupRows::sameGame(const QString &a, const QString &b)
{
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

int GamePopupRows::matchRow(const QStringList &names, const QString &target)
{
    // Case folding would turn a byte that is not UTF-8 into U+FFFD: such names
    // match only exactly, or by what they show.
    const bool foreignTarget = NativeName::HoldsForeignBytes(target);
    int loose = -1;
    int shown = -1;
    // Scanning from the end makes every kind of match keep the last matching row.
    for (int j = int(names.size()) - 1; j >= 0; --j) {
        if (sameGame(names.at(j), target))
            return j;
        // A target with foreign bytes can only match exactly.
        if (foreignTarget)
            continue;
        if (NativeName::HoldsForeignBytes(names.at(j))) {
            if (shown < 0 && sameGame(ShownGameName(names.at(j)), target))
                shown = j;
        } else if (loose < 0 && SameNameAnyCase(names.at(j), target)) {
            loose = j;
        }
    }
    // A case-insensitive match wins over a match through the shown form, even when the latter lies
    // on a later row.
    return loose >= 0 ? loose : shown;
}
