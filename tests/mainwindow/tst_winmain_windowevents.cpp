#include "RunningEditor.h"

#include "controls/Canvas.h"
#include "controls/ControlArea.h"
#include "controls/PopupList.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"
#include "util/Fncts_WindowBlocking.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>


namespace {

const QString ThirdElement = QStringLiteral("Error !\nPlease contact the authors.\nLabBlockUI, LabBlockUI(2) is not Nil");

// The running editor with its window active.
struct Editor : RunningEditor
{
    Editor()
    {
        if (!w)
            return;
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            w.reset();
    }
};

} // namespace

class TestWinMainWindowEvents : public QObject
{
    Q_OBJECT
private slots:
    // Every key that reaches the window sets the emergency stop to whether Escape,
    // Space or Tab is held, whatever the menus; Tab goes on to move the focus.
    void keysSetTheEmergencyStop_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<bool>("stopBefore");
        QTest::addColumn<bool>("menusFree");
        QTest::addColumn<bool>("stop");
        const QList<int> none;
        const int noMod = int(Qt::NoModifier);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << noMod << QList<int> { Qt::Key_Escape } << false << true << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << noMod << QList<int> { Qt::Key_Space } << false << true << true;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << noMod << QList<int> { Qt::Key_Tab } << false << true << true;
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << QList<int> { Qt::Key_Tab }
                                   << false << true << true;
        QTest::newRow("Escape, menus held (a rotation runs)")
            << int(Qt::Key_Escape) << noMod << QList<int> { Qt::Key_Escape } << false << false << true;
        QTest::newRow("Tab, menus held") << int(Qt::Key_Tab) << noMod << QList<int> { Qt::Key_Tab } << false << false
                                         << true;
        QTest::newRow("another key while Escape is held")
            << int(Qt::Key_A) << noMod << QList<int> { Qt::Key_Escape, Qt::Key_A } << false << true << true;
        QTest::newRow("another key clears a stop") << int(Qt::Key_A) << noMod << QList<int> { Qt::Key_A } << true
                                                   << true << false;
        QTest::newRow("another key, menus held") << int(Qt::Key_F5) << noMod << QList<int> { Qt::Key_F5 } << true
                                                 << false << false;
    }

    void keysSetTheEmergencyStop()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, held);
        QFETCH(bool, stopBefore);
        QFETCH(bool, menusFree);
        QFETCH(bool, stop);
        Editor e;
        QVERIFY(e.w);
        WinMain &w = *e.w;
        w.CanvFocus()->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.CanvFocus()));
        Fncts::DrapMenu = menusFree;
        Fncts::ArretUrg = stopBefore;
        for (int k : held)
            e.seam().heldKeys.insert(k);

        QTest::keyClick(w.CanvFocus(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(e.runs(QStringLiteral("Event_KeyDown")), 1);
        QCOMPARE(bool(Fncts::ArretUrg), stop);
        // Tab alone is passed on: the focus moves; every other key is taken.
        const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
        QCOMPARE(QApplication::focusWidget() != w.CanvFocus(), tab);
    }

    // The handler's own answer: Tab passed on, anything else taken.
    void keyHandlerPassesOnTabOnly()
    {
        Sandbox box;
        WinMain w;
        QVERIFY(!w.Event_KeyDown(QStringLiteral("\t")));
        QVERIFY(w.Event_KeyDown(QStringLiteral("a")));
        QVERIFY(w.Event_KeyDown(QStringLiteral("\x1b")));
        QVERIFY(w.Event_KeyDown(QString()));
    }

    // A key the focused control takes never reaches the window: the stop stays.
    void keyTakenByAFieldLeavesTheStop()
    {
        Editor e;
        QVERIFY(e.w);
        WinMain &w = *e.w;
        QVERIFY(w.TxtFieldNomC()->isEnabled());
        w.TxtFieldNomC()->setFocus();
        Fncts::ArretUrg = true;
        e.seam().heldKeys.insert(Qt::Key_B);
        QTest::keyClick(w.TxtFieldNomC(), Qt::Key_B);
        QVERIFY(!e.trace.contains(QStringLiteral("Event_KeyDown")));
        QVERIFY(Fncts::ArretUrg);
    }

    // Neither a modifier pressed alone nor a focus move made by Qt (a focused
    // control disabled) is a key of the window: the stop stays.
    void noKeyLeavesTheStop()
    {
        Editor e;
        QVERIFY(e.w);
        WinMain &w = *e.w;
        Fncts::ArretUrg = true;
        w.CanvFocus()->setFocus();
        QTest::keyClick(w.CanvFocus(), Qt::Key_Shift);
        QTest::keyClick(w.CanvFocus(), Qt::Key_Control);
        QPushButton *button = w.PushButtEffCarte();
        QVERIFY(button->isEnabled());
        button->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(button));
        button->setEnabled(false);
        QVERIFY(QApplication::focusWidget() != button);
        QVERIFY(!e.trace.contains(QStringLiteral("Event_KeyDown")));
        QVERIFY(Fncts::ArretUrg);
    }

    // A click on the window's background, not on a control, gives the keyboard
    // focus back to CanvFocus while the menus are free (area points; the menu bar
    // lies above the area).
    void clickOnTheBackground_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("menusFree");
        QTest::addColumn<bool>("toSink");
        QTest::newRow("empty area") << QPoint(470, 150) << true << true;
        QTest::newRow("a label") << QPoint(30, 25) << true << true;
        QTest::newRow("menus held") << QPoint(470, 150) << false << false;
        QTest::newRow("left edge") << QPoint(0, 150) << true << false;
        QTest::newRow("top edge") << QPoint(470, 0) << true << false;
        QTest::newRow("just inside the top-left corner") << QPoint(1, 1) << true << true;
        QTest::newRow("just inside the right edge") << QPoint(939, 150) << true << true;
    }

    void clickOnTheBackground()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, menusFree);
        QFETCH(bool, toSink);
        Editor e;
        QVERIFY(e.w);
        WinMain &w = *e.w;
        QVERIFY(w.ContentArea()->y() > 0); // below the menu bar
        w.TxtFieldNomC()->setFocus();
        Fncts::DrapMenu = menusFree;
        QTest::mouseClick(w.ContentArea(), Qt::LeftButton, {}, at);
        QCOMPARE(e.runs(QStringLiteral("Event_MouseDown")), 1);
        QCOMPARE(e.runs(QStringLiteral("Event_MouseUp")), 1);
        QCOMPARE(QApplication::focusWidget(),
                 toSink ? static_cast<QWidget *>(w.CanvFocus()) : static_cast<QWidget *>(w.TxtFieldNomC()));
    }

    // Releases on the window's right and bottom edges (which no click reaches)
    // leave the focus where it is, like those on the left and top edges.
    void releaseOnTheFarEdges_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("toSink");
        QTest::newRow("right edge") << QPoint(940, 150) << false;
        QTest::newRow("bottom edge") << QPoint(470, 758) << false;
        QTest::newRow("bottom-right corner") << QPoint(940, 758) << false;
        QTest::newRow("just inside") << QPoint(939, 757) << true;
    }

    void releaseOnTheFarEdges()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, toSink);
        Editor e;
        QVERIFY(e.w);
        WinMain &w = *e.w;
        w.TxtFieldNomC()->setFocus();
        QVERIFY(w.Event_MouseDown(at.x(), at.y()));
        w.Event_MouseUp(at.x(), at.y());
        QCOMPARE(QApplication::focusWidget(),
                 toSink ? static_cast<QWidget *>(w.CanvFocus()) : static_cast<QWidget *>(w.TxtFieldNomC()));
    }

    // While a message box is a sheet of another window, activating the main
    // window brings that window to the front every time, with a beep only when
    // more than 12 ticks passed since the last blocking call.
    void activationWhileCovered()
    {
        Editor e;
        QVERIFY(e.w);
        WinMain &w = *e.w;
        QWidget other;
        other.setWindowTitle(QStringLiteral("Autre"));
        other.resize(200, 100);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        ScriptedPlatform &seam = e.seam();
        seam.setTicks(5000);
        Fncts::CmLabBlockUI(1, &other); // the sheet's window is remembered

        const auto activateMain = [&](qint64 ticksLater) {
            seam.advance(ticksLater);
            const int before = e.runs(QStringLiteral("Event_Activated"));
            w.activateWindow();
            QTRY_COMPARE(e.runs(QStringLiteral("Event_Activated")), before + 1);
            // The other window is brought back to the front.
            QTRY_VERIFY(other.isActiveWindow());
        };
        activateMain(13);
        QCOMPARE(seam.count(QStringLiteral("beep")), 1);
        activateMain(12);
        QCOMPARE(seam.count(QStringLiteral("beep")), 1);
        activateMain(13);
        QCOMPARE(seam.count(QStringLiteral("beep")), 2);

        // No sheet: the window stays in front, no beep.
        Fncts::CmLabBlockUI(1, nullptr);
        seam.advance(100);
        w.activateWindow();
        QTRY_VERIFY(w.isActiveWindow());
        QCOMPARE(seam.count(QStringLiteral("beep")), 2);
        QVERIFY(seam.alerts().isEmpty());
    }

    // The blocking label set holds exactly elements 0 and 1; the opening of
    // element 1 makes nothing.
    void secondElementOpensQuietly()
    {
        TempHome home;
        Sandbox box;
        WinMain w;
        w.RunOpening();
        QCOMPARE(w.LabBlockUICount(), 2);
        w.LabBlockUI_Opening(w.LabBlockUI(1));
        QCOMPARE(w.LabBlockUICount(), 2);
        QCOMPARE(w.LabBlockUI(1)->objectName(), QStringLiteral("LabBlockUI1"));
        QVERIFY(box.seam.alerts().isEmpty());
    }

    // A set that already holds a third element: the opening of each element shows
    // the alert; no element is made, renamed, moved or resized.
    void thirdElementIsReported()
    {
        TempHome home;
        Sandbox box;
        WinMain w;
        new Fncts::BlockLabel(&w, 1);
        new Fncts::BlockLabel(&w, 2);
        w.RunOpening();
        QCOMPARE(box.seam.alerts(), QStringList({ ThirdElement, ThirdElement, ThirdElement }));
        QCOMPARE(w.LabBlockUICount(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(w.LabBlockUI(i)->objectName(), QStringLiteral("LabBlockUI"));
            QCOMPARE(w.LabBlockUI(i)->geometry(), QRect(0, 0, 16, 16));
            QCOMPARE(w.LabBlockUI(i)->text(), QStringLiteral("UI"));
        }
    }

    // The developer aids never show, on any kind of row, covered or not.
    void testControlsNeverAppear()
    {
        Editor e;
        QVERIFY(e.w);
        WinMain &w = *e.w;
        const QList<QWidget *> aids = { w.TestButtDebug(), w.TestChBoxEnabMenu(), w.LabDebug() };
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        for (int row : { 0, 1, 2, 3, 4 }) {
            w.PopupCartes()->setSelectedRowIndex(row);
            for (bool covered : { false, true }) {
                Fncts::CtrlDsFenetrDiag(&other, covered);
                for (QWidget *aid : aids)
                    QVERIFY2(!aid->isVisible(), qPrintable(aid->objectName()));
            }
        }
    }
};

QTEST_MAIN(TestWinMainWindowEvents)
#include "tst_winmain_windowevents.moc"
