/*
 * Tests the label-based window blocking of Fncts against a ScriptedPlatform double that records
 * alerts and beeps and drives a tick clock. Each test builds BlockingWindow instances, often three
 * side by side through Trio. It then calls CmLabBlockUI, CtrlDsFenetrDiag, WrkArrSegButBugF or
 * CtrlFenetrOuv and checks cover visibility, geometry, lock flags and the recorded alerts. init
 * resets module state and calls mode 1 with no window before every test, so each test starts from
 * the same module state. Most expected alerts are kSplit followed by the reporting function's name
 * and a detail.
 */
#include "BlockingWindows.h"

#include "ScriptedPlatform.h"
#include "util/Fncts.h"
#include "util/Fncts_Controls.h"
#include "util/Fncts_WindowBlocking.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using TestSupport::BlockingWindow;

namespace {

// Common start of most expected plain alerts; each test appends the reporting function's name and
// detail after the second newline.
const QString kSplit = QStringLiteral("Error !\nPlease contact the authors.\n");

// A segmented button of our own, as the main window has.
class SegButt : public QPushButton
{
public:
    // Sets the segmented-button control class at construction, so focusRepair can check what
    // WrkArrSegButBugF does when a button of that class holds focus.
    explicit SegButt(QWidget *parent)
        : QPushButton(parent)
    {
        Fncts::SetControlClass(this, Fncts::ControlClass::SegmentedButton);
    }
};

// Three shown BlockingWindows held through unique_ptr, so they are destroyed at the end of each
// test that builds a Trio.
struct Trio
{
    std::unique_ptr<BlockingWindow> a { new BlockingWindow(QStringLiteral("A")) };
    std::unique_ptr<BlockingWindow> b { new BlockingWindow(QStringLiteral("B")) };
    std::unique_ptr<BlockingWindow> c { new BlockingWindow(QStringLiteral("C")) };

    Trio()
    {
        // The 320-pixel offsets keep the windows apart. A and B keep their default size, which
        // coverTwoWindowsForASheetOnTheThird expects to give a 300 x 200 cover.
        a->move(0, 0);
        b->move(320, 0);
        c->move(640, 0);
        // C gets its own size, so its 400 x 250 cover can be told apart from A's.
        c->resize(400, 250);
        // Showing matters: nothingCoveredForAHiddenOrNilWindow shows that a hidden window is not
        // taken as a sheet window.
        a->show();
        b->show();
        c->show();
    }
};

} // namespace

class TestWindowBlocking : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Fncts::ResetModuleState();
        ScriptedPlatform p;
        Fncts::CmLabBlockUI(1, nullptr);
    }

    // A new BlockingWindow already holds two BlockLabel elements, index 0 named LabBlockUI and
    // index 1 LabBlockUI1. Both are hidden with a single-space text, and element 1 sits at 0,0
    // with size 16 x 16, locked left and top only.
    void labelSetOfAWindow()
    {
        ScriptedPlatform p;
        BlockingWindow w(QStringLiteral("W"));
        Fncts::BlockLabel *e0 = Fncts::LabBlockUIElement(&w, 0);
        Fncts::BlockLabel *e1 = Fncts::LabBlockUIElement(&w, 1);
        QVERIFY(e0 && e1);
        QCOMPARE(e0->objectName(), QStringLiteral("LabBlockUI"));
        QCOMPARE(e1->objectName(), QStringLiteral("LabBlockUI1"));
        QCOMPARE(e0->text(), QStringLiteral(" "));
        QCOMPARE(e1->text(), QStringLiteral(" "));
        QCOMPARE(e1->geometry(), QRect(0, 0, 16, 16));
        QVERIFY(e0->isHidden() && e1->isHidden());
        QVERIFY(e1->LockLeft && e1->LockTop && !e1->LockRight && !e1->LockBottom);
        // Exactly one child carries the name, so a lookup by name is unambiguous.
        QCOMPARE(w.findChildren<QWidget *>(QStringLiteral("LabBlockUI1")).size(), 1);

        // Opening again does nothing; a third element is reported.
        Fncts::LabBlockUI_Opening(&w);
        QCOMPARE(p.count(QStringLiteral("plainAlert")), 0);
        // A third label with index 2 makes the next LabBlockUI_Opening report that element as not
        // Nil, in a single alert.
        new Fncts::BlockLabel(&w, 2);
        Fncts::LabBlockUI_Opening(&w);
        QCOMPARE(p.alerts(), QStringList({kSplit + QStringLiteral("LabBlockUI, LabBlockUI(2) is not Nil")}));
    }

    // Mode 0 takes a window and two labels. Here the first label belongs to w2, so the call
    // reports that LabBlockUI(0).Parent is not Nil, yet it still gives the second label the
    // LabBlockUI1 name and the 16 x 16 geometry.
    void setUpWithALabelOfAnotherWindow()
    {
        ScriptedPlatform p;
        QWidget w1, w2;
        QLabel l0(&w2), l1(&w1);
        l0.setObjectName(QStringLiteral("LabBlockUI"));
        l0.setGeometry(0, 0, 16, 16);
        Fncts::CmLabBlockUI(0, &w1, &l0, &l1);
        QCOMPARE(p.alerts(), QStringList({kSplit + QStringLiteral("LabBlockUI, LabBlockUI(0).Parent is not Nil")}));
        QCOMPARE(l1.objectName(), QStringLiteral("LabBlockUI1"));
        QCOMPARE(l1.geometry(), QRect(0, 0, 16, 16));
    }

    // Any mode other than those used here is reported with its value in the detail, negative ones
    // included.
    void unknownModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("detail");
        QTest::newRow("3") << 3 << QStringLiteral("CmLabBlockUI, Which case ? TampNbre = 3");
        QTest::newRow("-1") << -1 << QStringLiteral("CmLabBlockUI, Which case ? TampNbre = -1");
    }

    void unknownModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, detail);
        ScriptedPlatform p;
        // For an unknown mode the call returns true and raises exactly one alert.
        QVERIFY(Fncts::CmLabBlockUI(qint16(mode), nullptr));
        QCOMPARE(p.alerts(), QStringList({kSplit + detail}));
    }

    // With B as the sheet window, covers show on the other shown windows A and C, each sized to
    // its whole window, while B's own cover stays hidden.
    void coverTwoWindowsForASheetOnTheThird()
    {
        ScriptedPlatform p;
        Trio t;
        QVERIFY(Fncts::CtrlDsFenetrDiag(t.b.get(), true));
        QVERIFY(!Fncts::CmLabBlockUI(1, t.b.get())); // a sheet window is remembered
        QVERIFY(t.a->cover()->isVisible());
        QVERIFY(t.c->cover()->isVisible());
        QVERIFY(t.b->cover()->isHidden());
        QCOMPARE(t.a->cover()->geometry(), QRect(0, 0, 300, 200));
        QCOMPARE(t.c->cover()->geometry(), QRect(0, 0, 400, 250));
        QCOMPARE(p.count(QStringLiteral("plainAlert")), 0);

        // Locked on all sides, a cover follows its window.
        t.c->resize(500, 300);
        // Resizing C to 500 x 300 gives its cover the same size, because the cover is now locked
        // on all four sides.
        QCOMPARE(t.c->cover()->geometry(), QRect(0, 0, 500, 300));

        // A window opened meanwhile stays uncovered.
        BlockingWindow late(QStringLiteral("Late"));
        late.show();
        QVERIFY(late.cover()->isHidden());

        QVERIFY(!Fncts::CtrlDsFenetrDiag(t.b.get(), false));
        // Once cleared, mode 1 returns true and puts every cover, Late's included, back to hidden,
        // 16 x 16 and locked only left and top.
        QVERIFY(Fncts::CmLabBlockUI(1, nullptr));
        for (BlockingWindow *w : {t.a.get(), t.c.get(), &late}) {
            auto *cover = static_cast<Fncts::BlockLabel *>(w->cover());
            QVERIFY(cover->isHidden());
            QCOMPARE(cover->geometry(), QRect(0, 0, 16, 16));
            QVERIFY(cover->LockLeft && cover->LockTop && !cover->LockRight && !cover->LockBottom);
        }
        QCOMPARE(p.count(QStringLiteral("plainAlert")), 0);
    }

    // Turning on for a hidden window or for a null pointer returns false and changes nothing. A
    // stays the remembered sheet window, so A's cover stays hidden and B's stays visible.
    void nothingCoveredForAHiddenOrNilWindow()
    {
        ScriptedPlatform p;
        Trio t;
        QVERIFY(Fncts::CtrlDsFenetrDiag(t.a.get(), true));
        BlockingWindow hidden(QStringLiteral("Hidden"));
        QVERIFY(!Fncts::CtrlDsFenetrDiag(&hidden, true));
        QVERIFY(!Fncts::CtrlDsFenetrDiag(nullptr, true));
        // The sheet window of before is still the one remembered.
        QVERIFY(t.a->cover()->isHidden());
        QVERIFY(t.b->cover()->isVisible());
        // Mode 1 also returns false when called with the sheet window itself.
        QVERIFY(!Fncts::CmLabBlockUI(2, t.a.get()));
        Fncts::CtrlDsFenetrDiag(t.a.get(), false);
    }

    // Turning on reports each faulty cover but still carries on. C's cover is found despite its
    // lowercase name, shown, and given its missing locks. B's first cover is used and the second
    // is left hidden. A, whose cover was renamed, gets none.
    void faultyCoversAreReported()
    {
        ScriptedPlatform p;
        Trio t;
        // A cover named in other letter case counts; one not locked gets locked.
        auto *cCover = static_cast<Fncts::BlockLabel *>(t.c->cover());
        cCover->setObjectName(QStringLiteral("labblockui1"));
        cCover->LockTop = false;
        // B has two covers, A none.
        auto *second = new QLabel(t.b.get());
        second->setObjectName(QStringLiteral("LabBlockUI1"));
        t.a->cover()->setObjectName(QStringLiteral("Gone"));
        BlockingWindow sheet(QStringLiteral("Sheet"));
        sheet.show();

        QVERIFY(Fncts::CtrlDsFenetrDiag(&sheet, true));
        QVERIFY(cCover->isVisible());
        QVERIFY(cCover->LockTop && cCover->LockRight && cCover->LockBottom);
        QVERIFY(t.b->cover()->isVisible());
        QVERIFY(second->isHidden());
        QVERIFY(t.a->cover()->isHidden());
        // Alerts are sorted before the comparison, so the test does not depend on the order in
        // which windows are visited.
        QStringList alerts = p.alerts();
        alerts.sort();
        QCOMPARE(alerts, QStringList({
            kSplit + QStringLiteral("CtrlDsFenetrDiag, 'LabBlockUI' should be Lock Left and Lock Top"),
            kSplit + QStringLiteral("CtrlDsFenetrDiag, there is more than one 'LabBlockUI' in window 'B'"),
            kSplit + QStringLiteral("CtrlDsFenetrDiag, there is not 'LabBlockUI' in window 'A'"),
        }));
        p.clear();
        // Clearing hides the covers again and raises no new alert.
        Fncts::CtrlDsFenetrDiag(&sheet, false);
        QVERIFY(cCover->isHidden());
        QCOMPARE(p.count(QStringLiteral("plainAlert")), 0);
    }

    // Mode 2 beeps only when a window other than the sheet's is activated more than 12 ticks after
    // the previous mode-2 call, and then B is made active again. Trace: 5 ticks on A gives no
    // beep, 20 ticks on B gives no beep but resets the count, 13 ticks on C gives a beep, and 12
    // ticks gives none.
    void activationBeepsAfterMoreThan12Ticks()
    {
        ScriptedPlatform p;
        Trio t;
        t.a->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), t.a.get());
        QVERIFY(Fncts::CtrlDsFenetrDiag(t.b.get(), true));

        p.advance(5);
        Fncts::CmLabBlockUI(2, t.a.get());
        QCOMPARE(p.count(QStringLiteral("beep")), 0);
        QTRY_COMPARE(QApplication::activeWindow(), t.b.get());

        // Activating the sheet's own window moves only the clock on.
        p.advance(20);
        Fncts::CmLabBlockUI(2, t.b.get());
        QCOMPARE(p.count(QStringLiteral("beep")), 0);

        p.advance(13);
        t.c->activateWindow(); // the window's own activation handler calls mode 2
        QTRY_COMPARE(p.count(QStringLiteral("beep")), 1);
        QTRY_COMPARE(QApplication::activeWindow(), t.b.get());

        p.advance(12); // exactly 12 ticks: no beep
        Fncts::CmLabBlockUI(2, t.c.get());
        QCOMPARE(p.count(QStringLiteral("beep")), 1);

        Fncts::CtrlDsFenetrDiag(t.b.get(), false);
        // After clearing, even a 100-tick gap brings no beep.
        p.advance(100);
        Fncts::CmLabBlockUI(2, t.a.get());
        QCOMPARE(p.count(QStringLiteral("beep")), 1);
    }

    // WrkArrSegButBugF gives the window itself focus when no widget has focus or when a segmented
    // button has it, and leaves focus on any other widget, such as the line edit.
    void focusRepair()
    {
        ScriptedPlatform p;
        BlockingWindow w(QStringLiteral("W"));
        auto *field = new QLineEdit(&w);
        auto *seg = new SegButt(&w);
        w.show();
        w.activateWindow();
        QTRY_VERIFY(w.isActiveWindow());

        // Focus is cleared first because showing and activating may already have put it on the
        // line edit.
        if (w.focusWidget())
            w.focusWidget()->clearFocus();
        QVERIFY(!w.focusWidget());
        Fncts::WrkArrSegButBugF(&w);
        QCOMPARE(w.focusWidget(), &w);

        field->setFocus();
        Fncts::WrkArrSegButBugF(&w);
        QCOMPARE(w.focusWidget(), field);

        seg->setFocus();
        QCOMPARE(w.focusWidget(), seg);
        Fncts::WrkArrSegButBugF(&w);
        QCOMPARE(w.focusWidget(), &w);
    }

    // CtrlFenetrOuv takes the windows allowed to be open and raises no alert when only those are
    // shown. With two more shown, it raises one alert listing each extra title on its own bulleted
    // line.
    void unexpectedOpenWindows()
    {
        ScriptedPlatform p;
        BlockingWindow main(QStringLiteral("Main"));
        main.show();
        Fncts::CtrlFenetrOuv({&main});
        QCOMPARE(p.count(QStringLiteral("plainAlert")), 0);

        BlockingWindow one(QStringLiteral("One")), two(QStringLiteral("Two"));
        one.show();
        two.show();
        // The expected list is built from OpenWindows in that function's own order, so the
        // comparison does not assume an order, and the newline count confirms that both extra
        // windows are in it.
        QString list;
        for (QWidget *w : Fncts::OpenWindows())
            if (w != &main)
                list += QStringLiteral("\n • '") + w->windowTitle() + QLatin1Char('\'');
        QCOMPARE(list.count(QLatin1Char('\n')), 2);
        Fncts::CtrlFenetrOuv({&main});
        // This alert uses its own single-line prefix rather than kSplit.
        QCOMPARE(p.alerts(), QStringList({QStringLiteral("Error ! Please contact the authors, CtrlFenetrOuv, "
                                                         "Those windows shouldn't be already opened:")
                                          + list}));
    }
};

QTEST_MAIN(TestWindowBlocking)
#include "tst_windowblocking.moc"
