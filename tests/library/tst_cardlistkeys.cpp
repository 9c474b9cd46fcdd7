/*
 * Checks CardListKeys: KeyFromQt turns Qt key codes into its own Key values, and Decide turns a
 * key plus a State snapshot of the card list and the game popup into an Action, a kind with a
 * target row. The data table builds card lists with cardRows and gives game row counts where 9
 * means three games, a separator and five action rows, and 7 means a prompt row alone. The decide
 * slot copies each row's columns into a State, calls Decide and compares the kind and the row,
 * where -1 means no row.
 */
#include "library/CardListKeys.h"

#include <QTest>

using namespace CardListKeys;

// Declaring Key as a metatype lets QTest::addColumn<Key> and QFETCH carry the enum.
Q_DECLARE_METATYPE(CardListKeys::Key)

namespace {

// Three fixed rows, then pairs named "Pair n", then blank rows marked by a leading colon and
// numbered on after the pairs with two digits; cardRows(5, 11) gives rows 3..7 for the pairs and
// rows 8..18 from ":Paire 06" to ":Paire 16".
QStringList cardRows(int pairs, int blanks)
{
    QStringList rows { QStringLiteral("Copyright jeu"), QStringLiteral("Fond jeu"), QStringLiteral("Dos carte") };
    for (int i = 0; i < pairs; ++i)
        rows << QStringLiteral("Pair %1").arg(i);
    for (int i = 0; i < blanks; ++i)
        rows << QStringLiteral(":Paire %1").arg(pairs + i + 1, 2, 10, QLatin1Char('0'));
    return rows;
}

} // namespace

class TestCardListKeys : public QObject
{
    Q_OBJECT
private slots:
    void keys()
    {
        QCOMPARE(KeyFromQt(Qt::Key_Enter), Key::Enter);
        QCOMPARE(KeyFromQt(Qt::Key_Return), Key::Return);
        // A key Decide doesn't handle, such as Escape, maps to Other.
        QCOMPARE(KeyFromQt(Qt::Key_Escape), Key::Other);
    }

    void decide_data()
    {
        QTest::addColumn<Key>("key");
        QTest::addColumn<bool>("menusFree");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<int>("cardSel");
        QTest::addColumn<int>("gameCount");
        QTest::addColumn<int>("gameSel");
        QTest::addColumn<bool>("swap");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");

        using K = Action::Kind;
        // five has 3 + 5 + 11 = 19 rows, blank rows 8..18; full has 19 rows and no blank row.
        const QStringList five = cardRows(5, 11);  // first blank row is 8
        const QStringList full = cardRows(16, 0);
        // game list of three games: rows 0..2, separator 3, actions 4..8
        QTest::newRow("menus busy: nothing") << Key::Down << false << false << five << 3 << 9 << 0 << true << int(K::Nothing) << -1;
        // Return and Enter both jump to the first blank row from any row before it; on that row
        // itself, with no blank row, or with Alt held, they beep.
        QTest::newRow("return: first blank row") << Key::Return << true << false << five << 0 << 9 << 0 << false << int(K::SelectCard) << 8;
        QTest::newRow("enter: first blank row") << Key::Enter << true << false << five << 4 << 9 << 0 << false << int(K::SelectCard) << 8;
        QTest::newRow("return on the first blank row beeps") << Key::Return << true << false << five << 8 << 9 << 0 << false << int(K::Beep) << -1;
        QTest::newRow("return without blank row beeps") << Key::Return << true << false << full << 3 << 9 << 0 << false << int(K::Beep) << -1;
        QTest::newRow("return with alt beeps") << Key::Return << true << true << five << 0 << 9 << 0 << false << int(K::Beep) << -1;
        QTest::newRow("enter with alt beeps") << Key::Enter << true << true << five << 0 << 9 << 0 << false << int(K::Beep) << -1;
        // Plain Up and Down move by one card row and beep at row 0 and at the last row, 18.
        QTest::newRow("up") << Key::Up << true << false << five << 4 << 9 << 0 << false << int(K::SelectCard) << 3;
        QTest::newRow("up on row 0 beeps") << Key::Up << true << false << five << 0 << 9 << 0 << false << int(K::Beep) << -1;
        QTest::newRow("down") << Key::Down << true << false << five << 4 << 9 << 0 << false << int(K::SelectCard) << 5;
        QTest::newRow("down on last row beeps") << Key::Down << true << false << five << 18 << 9 << 0 << false << int(K::Beep) << -1;
        // Alt with Up or Down moves within games 0..2 and beeps at either end, and also with a
        // count of 7, where the only lead row is a prompt.
        QTest::newRow("alt up: game above") << Key::Up << true << true << five << 4 << 9 << 2 << false << int(K::SelectGame) << 1;
        QTest::newRow("alt up on first game beeps") << Key::Up << true << true << five << 4 << 9 << 0 << false << int(K::Beep) << -1;
        QTest::newRow("alt down: next game") << Key::Down << true << true << five << 4 << 9 << 1 << false << int(K::SelectGame) << 2;
        QTest::newRow("alt down on last game beeps") << Key::Down << true << true << five << 4 << 9 << 2 << false << int(K::Beep) << -1;
        QTest::newRow("alt down, prompt only, beeps") << Key::Down << true << true << five << 4 << 7 << 0 << false << int(K::Beep) << -1;
        QTest::newRow("alt up, prompt only, beeps") << Key::Up << true << true << five << 4 << 7 << 0 << false << int(K::Beep) << -1;
        // Left, and Right even with Alt, give Swap when swapping is available; without it Left
        // does nothing and does not beep.
        QTest::newRow("left swaps") << Key::Left << true << false << five << 4 << 9 << 0 << true << int(K::Swap) << -1;
        QTest::newRow("right with alt swaps") << Key::Right << true << true << five << 4 << 9 << 0 << true << int(K::Swap) << -1;
        QTest::newRow("left without swap button: silent") << Key::Left << true << false << five << 1 << 9 << 0 << false << int(K::Nothing) << -1;
        QTest::newRow("other key") << Key::Other << true << false << five << 4 << 9 << 0 << true << int(K::Nothing) << -1;
    }

    void decide()
    {
        QFETCH(Key, key);
        QFETCH(bool, menusFree);
        QFETCH(bool, alt);
        QFETCH(QStringList, cards);
        QFETCH(int, cardSel);
        QFETCH(int, gameCount);
        QFETCH(int, gameSel);
        QFETCH(bool, swap);
        QFETCH(int, kind);
        QFETCH(int, row);

        State s;
        s.menusFree = menusFree;
        s.altHeld = alt;
        s.cardRows = cards;
        s.cardSelected = cardSel;
        s.gameRowCount = gameCount;
        s.gameSelected = gameSel;
        s.swapAvailable = swap;
        const Action a = CardListKeys::Decide(key, s);
        QCOMPARE(int(a.kind), kind);
        QCOMPARE(a.row, row);
    }
};

// The guiless main needs only a core application, since Decide works on plain values.
QTEST_GUILESS_MAIN(TestCardListKeys)
#include "tst_cardlistkeys.moc"
