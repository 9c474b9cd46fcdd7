#include "controls/PopupList.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

namespace {

// Each row's tooltip, empty for a row without one.
QStringList tooltips(const PopupList &list)
{
    QStringList tips;
    for (int row = 0; row < list.rowCount(); ++row)
        tips.append(list.itemData(row, Qt::ToolTipRole).toString());
    return tips;
}

// The opened list: a top-level window of its own, placed on the screen.
QRect openedList(const PopupList &list)
{
    return list.view()->parentWidget()->geometry();
}

// A list at (20, 20) in a window, as the main window and the dialogs hold theirs.
struct ListInWindow
{
    QWidget window;
    PopupList list { &window };

    ListInWindow(const QRect &geometry, int listWidth)
    {
        window.setGeometry(geometry);
        list.setGeometry(20, 20, listWidth, 22);
    }
    bool shown()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

} // namespace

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

    // A long name made the opened list as wide as the screen (1440 pixels here):
    // the window the list lies in bounds it, the list itself never narrower.
    void openedListIsBoundByItsWindow_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<int>("listWidth"); // the list lies at (20, 20) in its window
        QTest::addColumn<int>("rowLength");
        QTest::addColumn<int>("openedLeft");
        QTest::addColumn<int>("openedWidth");
        // Moved left as far as the window's left edge, so that it stays within the window.
        QTest::newRow("long row") << QRect(100, 100, 600, 300) << 200 << 240 << 100 << 600;
        QTest::newRow("long row in a dialog") << QRect(300, 200, 420, 200) << 200 << 240 << 300 << 420;
        QTest::newRow("short rows: the list's width") << QRect(100, 100, 600, 300) << 200 << 4 << 120 << 200;
        QTest::newRow("list wider than its window") << QRect(100, 100, 150, 300) << 200 << 240 << 100 << 200;
        QTest::newRow("window past the screen's edge") << QRect(1000, 100, 600, 300) << 200 << 240 << 840 << 600;
    }

    void openedListIsBoundByItsWindow()
    {
        QFETCH(QRect, window);
        QFETCH(int, listWidth);
        QFETCH(int, rowLength);
        QFETCH(int, openedLeft);
        QFETCH(int, openedWidth);
        ListInWindow fixture(window, listWidth);
        PopupList &list = fixture.list;
        list.addRows({ QStringLiteral("Animaux"), QString(rowLength, QLatin1Char('n')) });
        QVERIFY(fixture.shown());

        list.showPopup();
        QVERIFY(list.view()->isVisible());
        QCOMPARE(openedList(list).left(), openedLeft);
        QCOMPARE(openedList(list).width(), openedWidth);
        QCOMPARE(list.geometry(), QRect(20, 20, listWidth, 22)); // the closed list keeps its size
    }

    // A row too long for the opened list carries its whole text as its tooltip,
    // rows added while it is open too; the rows, their tags and the selection
    // are left as they were, and a pick is reported once.
    void rowsThatDontFitCarryTheirText()
    {
        const QString longName(120, QLatin1Char('n')); // wider than 600 pixels, narrower than 1,400
        ListInWindow fixture(QRect(100, 100, 600, 300), 200);
        PopupList &list = fixture.list;
        list.addRows({ QStringLiteral("Animaux"), longName }, { QStringLiteral("a"), QStringLiteral("b") });
        list.addSeparator();
        list.setSelectedRowIndex(0);
        QVERIFY(fixture.shown());
        QSignalSpy events(&list, &PopupList::selectionChanged);

        list.showPopup();
        QCOMPARE(tooltips(list), (QStringList { QString(), longName, QString() }));
        list.addRows({ QStringLiteral("Fleurs"), longName + QLatin1Char('2') });
        QCOMPARE(tooltips(list), (QStringList { QString(), longName, QString(), QString(), longName + QLatin1Char('2') }));
        QCOMPARE(list.rowTextAt(1), longName);
        QCOMPARE(list.rowTagAt(1), QStringLiteral("b"));
        QCOMPARE(list.selectedRowIndex(), 0);
        QCOMPARE(events.count(), 0);

        QTest::keyClick(list.view(), Qt::Key_Down);
        QTest::keyClick(list.view(), Qt::Key_Return); // picks the long row
        QVERIFY(!list.view()->isVisible());
        QCOMPARE(events.count(), 1);
        QCOMPARE(events.at(0).at(0).toInt(), 1);
        QCOMPARE(list.selectedRowText(), longName);

        // In a wider window the rows fit, and lose their tooltips.
        fixture.window.resize(1400, 300);
        list.showPopup();
        QCOMPARE(tooltips(list), QStringList(5));
        QCOMPARE(events.count(), 1);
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
