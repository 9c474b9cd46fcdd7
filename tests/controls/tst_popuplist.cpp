#include "controls/PopupList.h"

#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

// The list wrapper: no row is selected by itself, the program's own selection
// changes raise the selection event once, and so does every pick of the user.
class TestPopupList : public QObject
{
    Q_OBJECT
private slots:
    void fillingSelectsNothingAndRaisesNothing()
    {
        PopupList list;
        QSignalSpy events(&list, &PopupList::selectionChanged);
        list.addRow(QStringLiteral("Animaux"));
        list.addRows({ QStringLiteral("Fleurs"), QStringLiteral("R&D") });
        list.addSeparator();
        list.addRow(QStringLiteral("Nouveau Jeu de cartes…"));
        QCOMPARE(list.selectedRowIndex(), -1);
        QCOMPARE(list.selectedRowText(), QString());
        QCOMPARE(list.rowCount(), 5); // the separator is a row
        QCOMPARE(list.lastRowIndex(), 4);
        QCOMPARE(list.rowTextAt(2), QStringLiteral("R&D")); // stored as given
        QCOMPARE(list.rowTextAt(3), QString());
        QCOMPARE(events.count(), 0);
    }

    // A row stands for its tag when it has one, else for its text; emptying the
    // list forgets the tags, and adding tagged rows raises nothing.
    void rowsStandForTheirTags()
    {
        PopupList list;
        QSignalSpy events(&list, &PopupList::selectionChanged);
        list.addRows({ QStringLiteral("Caf\uFFFD"), QStringLiteral("Caf\uFFFD") },
                     { QStringLiteral("first"), QStringLiteral("second") });
        list.addRow(QStringLiteral("plain"));
        QCOMPARE(list.rowTextAt(1), QStringLiteral("Caf\uFFFD"));
        QCOMPARE(list.rowTagAt(0), QStringLiteral("first"));
        QCOMPARE(list.rowTagAt(1), QStringLiteral("second"));
        QCOMPARE(list.rowTagAt(2), QStringLiteral("plain"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.rowTagAt(3));
        QCOMPARE(events.count(), 0);
        list.removeAllRows();
        list.addRow(QStringLiteral("again"));
        QCOMPARE(list.rowTagAt(0), QStringLiteral("again"));
    }

    void programChangesRaiseTheEventOnce_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("raised");
        QTest::newRow("none to first") << -1 << 0 << QList<int> { 0 };
        QTest::newRow("none to last") << -1 << 2 << QList<int> { 2 };
        QTest::newRow("one row to another") << 0 << 2 << QList<int> { 2 };
        QTest::newRow("same row") << 1 << 1 << QList<int> {};
        QTest::newRow("deselect") << 1 << -1 << QList<int> { -1 };
    }

    void programChangesRaiseTheEventOnce()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, raised);
        PopupList list;
        list.addRows({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
        list.setSelectedRowIndex(from);
        QList<int> seen;
        connect(&list, &PopupList::selectionChanged, this, [&](int row) {
            QCOMPARE(list.selectedRowIndex(), row); // already selected when the event runs
            seen.append(row);
        });
        list.setSelectedRowIndex(to);
        QCOMPARE(seen, raised);
    }

    // Rebuilding a list: emptying and refilling is silent, selecting raises.
    void rebuildRaisesOnlyAtTheSelection()
    {
        PopupList list;
        list.addRows({ QStringLiteral("a"), QStringLiteral("b") });
        list.setSelectedRowIndex(1);
        QSignalSpy events(&list, &PopupList::selectionChanged);
        list.removeAllRows();
        QCOMPARE(list.selectedRowIndex(), -1);
        list.addRows({ QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e") });
        QCOMPARE(events.count(), 0);
        list.setSelectedRowIndex(1);
        QCOMPARE(events.count(), 1);
        QCOMPARE(list.selectedRowText(), QStringLiteral("d"));
        // Adding rows keeps the selection.
        list.addRow(QStringLiteral("f"));
        QCOMPARE(list.selectedRowIndex(), 1);
        QCOMPARE(events.count(), 1);
    }

    // The user's picks: a change is reported once, a pick of the selected row too.
    void userPicksRaiseTheEventOnce()
    {
        PopupList list;
        list.addRows({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
        list.setSelectedRowIndex(0);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy events(&list, &PopupList::selectionChanged);

        QTest::keyClick(&list, Qt::Key_Down); // to row 1
        QCOMPARE(events.count(), 1);
        QCOMPARE(events.at(0).at(0).toInt(), 1);

        emit list.activated(1); // the user picks row 1 again
        QCOMPARE(events.count(), 2);
        QCOMPARE(events.at(1).at(0).toInt(), 1);

        // After a change made by the program, a pick of that row still counts.
        list.setSelectedRowIndex(2);
        QCOMPARE(events.count(), 3);
        emit list.activated(2);
        QCOMPARE(events.count(), 4);
    }

    void pickMovedByItsHandlerIsReportedOnce()
    {
        // A handler that puts the list back (an action row, a refused change) must
        // not get the user's pick a second time.
        PopupList list;
        list.addRows({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
        list.setSelectedRowIndex(0);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QList<int> raised;
        connect(&list, &PopupList::selectionChanged, &list, [&](int row) {
            raised.append(row);
            if (row == 1)
                list.setSelectedRowIndex(0);
        });

        QTest::keyClick(&list, Qt::Key_Down); // picks row 1; the handler goes back to 0
        QCOMPARE(raised, (QList<int> { 1, 0 }));
        QCOMPARE(list.selectedRowIndex(), 0);
    }

    void outOfBoundsIndexesThrow()
    {
        PopupList list;
        list.addRows({ QStringLiteral("a"), QStringLiteral("b") });
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.rowTextAt(2));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.rowTextAt(-1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.setSelectedRowIndex(2));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.setSelectedRowIndex(-2));
        QCOMPARE(list.selectedRowIndex(), -1);
    }
};

QTEST_MAIN(TestPopupList)
#include "tst_popuplist.moc"
