#pragma once

#include <QString>
#include <QStringList>

// Labels of the game list's prompt and action rows, as the localised texts give them.
struct GameListLabels
{
    QString preferences; // prompt row when the games folder is unusable
    QString newGame;     // prompt row when there is no game; action row New
    QString duplicate;
    QString rename;
    QString remove;
    QString relist;

    // The labels of the user's language.
    static GameListLabels current();
};

// The rows of the game list PopupJeux: the games (or one prompt row), a separator
// and the five action rows. Plain data, so the rules can be checked without a window.
struct GamePopupRows
{
    // What the rebuild has to tell the user before the rows go in.
    enum class Notice { None, FolderUnusable, NoGame };
    enum class RowKind { GameOrPrompt, New, Duplicate, Rename, Delete, Relist, Stray };

    static constexpr int TailRows = 6; // separator and five action rows

    QStringList leadRows;   // the games in order as the user reads them, or the one prompt row
    QStringList leadNames;  // the games' own names (GameNameOf), one per game row; none with a prompt row
    QStringList actionRows; // New, Duplicate, Rename, Delete, Re-list
    int selected = 0;
    Notice notice = Notice::None;

    int rowCount() const { return int(leadRows.size()) + TailRows; }
    int separatorRow() const { return int(leadRows.size()); }

    // names are the games' own names (GameNameOf); folderOk False ignores them.
    // currentGame may carry the leading ":" that asks for a reload; it is not part
    // of the name looked for.
    static GamePopupRows build(bool folderOk, QStringList names, const QString &currentGame,
                               const GameListLabels &labels);

    static QString promptPrefix();
    static bool isPromptRow(const QString &rowText);

    // Kind of row i of a list of rowCount rows.
    static RowKind kindOf(int row, int rowCount);
    // Plain label of an action kind (empty for the other kinds).
    static QString labelOf(RowKind kind, const GameListLabels &labels);

    // Ascending NameOrderLess order, as the card list's.
    static void sortNames(QStringList &names);

    // Two names of games are the same game: equal after Unicode composition. Letter case
    // counts, since two game folders may differ only by it.
    static bool sameGame(const QString &a, const QString &b);

    // Row of target among the sorted names: the exact name, else the last name equal
    // ignoring letter case, else the last name whose bytes that are not UTF-8 are
    // what target shows as U+FFFD (a current game kept as it was shown), else -1.
    static int matchRow(const QStringList &names, const QString &target);
};
