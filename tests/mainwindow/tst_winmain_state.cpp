/*
 * Checks the main window's state in four tests: every property's value right after construction
 * and the six extension tables once RunOpening has run; that instance() makes one window, runs its
 * opening once and forgets it on delete; the blocking labels before and after the opening, and the
 * second one covering the whole window while another window holds a sheet; and that timers, the
 * pivot thread and the URL connection sit idle after construction. Tests that run the opening
 * build a TempHome first.
 */
#include "controls/ActionTimer.h"
#include "controls/UrlConnection.h"
#include "controls/WorkerThread.h"
#include "mainwindow/WinMain.h"
#include "Sandbox.h"
#include "TempHome.h"
#include "util/Fncts_WindowBlocking.h"

#include <QTest>

// Each private slot is one QTest case, run in declaration order by QTEST_MAIN.
class TestWinMainState : public QObject
{
    Q_OBJECT
private slots:
    // Every property at creation, and the extension tables once the window opened.
    void startValuesAndExtensionTables()
    {
        TempHome home; // the opening makes the preferences and games folders
        Sandbox box;
        // Declared after home and box, so the window is destroyed before them, while both still
        // exist.
        WinMain w;
        // The colour expected for both card texts and the canvas background before anything is
        // set.
        const QColor opaqueBlack(0, 0, 0, 255);
        // A row pairs a failure label with the actual and expected value, so one loop checks every
        // property.
        struct Row
        {
            const char *name;
            QVariant actual;
            QVariant expected;
        };
        // Actual values are copied into the QVariants here, before RunOpening, so later changes to
        // the window cannot alter this table; numeric fields are cast to int so both sides hold
        // the same type.
        const QList<Row> atCreation = {
            // Card 1.
            { "TypCart1", w.TypCart1, QString() },
            { "C1Nom", w.C1Nom, QString() },
            { "C1Ext", w.C1Ext, QString() },
            { "Co1_Elt is nil", w.Co1_Elt.isNull(), true },
            { "ImgOrg1 is nil", w.ImgOrg1.isNull(), true },
            { "ImgCarte1 is nil", w.ImgCarte1.isNull(), true },
            { "Canv1X", int(w.Canv1X), 0 },
            { "Canv1Y", int(w.Canv1Y), 0 },
            { "MemX", int(w.MemX), 0 },
            { "MemY", int(w.MemY), 0 },
            { "DerSlidWc1", int(w.DerSlidWc1), 0 },
            { "DerSlidHc1", int(w.DerSlidHc1), 0 },
            { "EdTailleTextCart1", int(w.EdTailleTextCart1), 0 },
            { "CoulTextCart1", w.CoulTextCart1, opaqueBlack },
            { "SonCarte1 is nil", !w.SonCarte1.has_value(), true },
            { "SonBlkC1 is nil", w.SonBlkC1.isNull(), true },
            { "DrapSauverCart1", w.DrapSauverCart1, false },
            // Card 2.
            { "TypCart2", w.TypCart2, QString() },
            { "C2Nom", w.C2Nom, QString() },
            { "C2Ext", w.C2Ext, QString() },
            { "Co2_Elt is nil", w.Co2_Elt.isNull(), true },
            { "ImgOrg2 is nil", w.ImgOrg2.isNull(), true },
            { "ImgCarte2 is nil", w.ImgCarte2.isNull(), true },
            { "Canv2X", int(w.Canv2X), 0 },
            { "Canv2Y", int(w.Canv2Y), 0 },
            { "SliderWc2", int(w.SliderWc2), 0 },
            { "SliderHc2", int(w.SliderHc2), 0 },
            { "TexteC2", w.TexteC2, QString() },
            { "EdTailleTextCart2", int(w.EdTailleTextCart2), 0 },
            { "CoulTextCart2", w.CoulTextCart2, opaqueBlack },
            { "DrapCentrText2", w.DrapCentrText2, false },
            { "DrapPrLgTitr2", w.DrapPrLgTitr2, false },
            { "SonCarte2 is nil", !w.SonCarte2.has_value(), true },
            { "SonBlkC2 is nil", w.SonBlkC2.isNull(), true },
            { "DrapSauverCart2", w.DrapSauverCart2, false },
            // Shared pictures, colours and sizes.
            { "CoulFondCanv", w.CoulFondCanv, opaqueBlack },
            { "ImgFond is nil", w.ImgFond.isNull(), true },
            { "CarteWidth", int(w.CarteWidth), 0 },
            { "CarteHeight", int(w.CarteHeight), 0 },
            { "DefTailleTextCartes", int(w.DefTailleTextCartes), 0 },
            // Game and card list.
            { "NomJeuCour", w.NomJeuCour, QString() },
            { "MemPopJInd", int(w.MemPopJInd), 0 },
            { "DrapAlrtTaillImg", w.DrapAlrtTaillImg, false },
            // The nine arrays have no element.
            { "PopC1ext", w.PopC1ext, QStringList() },
            { "PopC2ext", w.PopC2ext, QStringList() },
            { "PopOrdo size", int(w.PopOrdo.size()), 0 },
            { "TabImgExt", w.TabImgExt, QStringList() },
            { "TabImgTyp", w.TabImgTyp, QStringList() },
            { "TabTxtExt", w.TabTxtExt, QStringList() },
            { "TabTxtTyp", w.TabTxtTyp, QStringList() },
            { "TabSonExt", w.TabSonExt, QStringList() },
            { "TabSonTyp", w.TabSonTyp, QStringList() },
        };
        // QVERIFY2 stops at the first mismatch and prints that row's name.
        for (const Row &r : atCreation)
            QVERIFY2(r.actual == r.expected, r.name);

        w.RunOpening();
        // The lists compare element by element and by size: ten image extensions but seven image
        // types, six sound extensions and six sound types.
        const QList<Row> whenOpened = {
            { "TabImgExt", w.TabImgExt,
              QStringList { ".png", ".bmp", ".jpg", ".jpeg", ".tif", ".tiff", ".gif", ".pdf", ".pct", ".pict" } },
            { "TabImgTyp", w.TabImgTyp, QStringList { "Png", "Bmp", "Jpeg", "", "Tiff", "", "Gif" } },
            { "TabTxtExt", w.TabTxtExt, QStringList { ".txt" } },
            { "TabTxtTyp", w.TabTxtTyp, QStringList { "Text" } },
            { "TabSonExt", w.TabSonExt, QStringList { ".wav", ".aiff", ".aif", ".mp3", ".sfil", ".aac" } },
            { "TabSonTyp", w.TabSonTyp, QStringList { "Wave", "Aiff", "", "Mpg3", "Sfil", "Aac" } },
        };
        for (const Row &r : whenOpened)
            QVERIFY2(r.actual == r.expected, r.name);
    }

    void oneInstance()
    {
        TempHome home; // the opening makes the preferences and games folders
        Sandbox box;
        // No window exists before the first call to instance().
        QVERIFY(!WinMain::existingInstance());
        WinMain *first = WinMain::instance();
        QVERIFY(first);
        first->NomJeuCour = QStringLiteral("Animaux");
        // Marks both a field and a table, so a second opening would show up as lost values.
        first->TabImgExt.append(QStringLiteral(".xyz"));
        // The second call neither makes nor re-initialises anything.
        QCOMPARE(WinMain::instance(), first);
        QCOMPARE(first->NomJeuCour, QStringLiteral("Animaux"));
        // Ten extensions from the opening plus the appended one give 11.
        QCOMPARE(first->TabImgExt.size(), 11);
        // A count of 2 shows instance() ran the opening; a bare window has 1, as blockingLabels
        // checks.
        QCOMPARE(first->LabBlockUICount(), 2); // the opening ran once
        delete first;
        // Deleting the window clears the stored instance.
        QVERIFY(!WinMain::existingInstance());
    }

    // One element of the blocking label set until the set opens, then two.
    void blockingLabels()
    {
        TempHome home; // the opening makes the preferences and games folders
        Sandbox box;
        ScriptedPlatform &p = box.seam;
        WinMain w;
        // Before the opening only index 0 exists, its text "UI"; index 1 yields null.
        QCOMPARE(w.LabBlockUICount(), 1);
        QCOMPARE(w.LabBlockUI(0)->text(), QStringLiteral("UI"));
        QVERIFY(!w.LabBlockUI(1));
        w.RunOpening();
        QCOMPARE(w.LabBlockUICount(), 2);
        // After the opening both labels start hidden, 16 by 16 at the origin, anchored left and
        // top only.
        for (int i = 0; i < 2; ++i) {
            Fncts::BlockLabel *label = w.LabBlockUI(i);
            QVERIFY(label);
            QVERIFY(label->isHidden());
            QCOMPARE(label->geometry(), QRect(0, 0, 16, 16));
            QCOMPARE(label->text(), QStringLiteral(" "));
            QVERIFY(label->LockLeft && label->LockTop && !label->LockRight && !label->LockBottom);
        }
        QCOMPARE(w.LabBlockUI(0)->objectName(), QStringLiteral("LabBlockUI"));
        QCOMPARE(w.LabBlockUI(1)->objectName(), QStringLiteral("LabBlockUI1"));
        // Only the second label is given red text.
        QCOMPARE(w.LabBlockUI(1)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // Neither construction nor opening may raise an alert.
        QVERIFY(p.alerts().isEmpty());

        // While a sheet is up on another window, the cover lies over the whole
        // window, in front of every control; then it goes back to its corner.
        w.show();
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // Passing true reports a sheet shown on the other window; the call must succeed for the
        // cover to appear.
        QVERIFY(Fncts::CtrlDsFenetrDiag(&other, true));
        Fncts::BlockLabel *cover = w.LabBlockUI(1);
        QVERIFY(cover->isVisible());
        // The cover takes the window's full rect, so childAt finds it above the controls below.
        QCOMPARE(cover->geometry(), w.rect());
        QCOMPARE(w.childAt(298, 379), static_cast<QWidget *>(cover)); // over CanvC1
        QCOMPARE(w.childAt(930, 10), static_cast<QWidget *>(cover));  // over CanvFocus
        // Passing false takes the sheet away and sends the cover back to its 16 by 16 corner.
        Fncts::CtrlDsFenetrDiag(&other, false);
        QVERIFY(cover->isHidden());
        QCOMPARE(cover->geometry(), QRect(0, 0, 16, 16));
        QVERIFY(p.alerts().isEmpty());
    }

    // Right after creation nothing runs: no timer, no thread, no request.
    void nonVisualObjectsIdle()
    {
        // No TempHome here: this test never runs the opening.
        Sandbox box;
        WinMain w;
        // Pairs each timer with the period it must have before it is ever started.
        struct TimerRow
        {
            ActionTimer *timer;
            int period;
        };
        // TimerVerMaJ has period 1; TimerAct and TimerQuit have period 10.
        for (const TimerRow &t : { TimerRow { w.TimerVerMaJ(), 1 }, TimerRow { w.TimerAct(), 10 },
                                   TimerRow { w.TimerQuit(), 10 } }) {
            QCOMPARE(t.timer->runMode(), ActionTimer::RunMode::Off);
            QCOMPARE(t.timer->period(), t.period);
            // Enabled but not active: with run mode Off nothing fires.
            QVERIFY(t.timer->isEnabled());
            QVERIFY(!t.timer->isActive());
        }
        QVERIFY(!w.ThreadPivotImg()->isRunning());
        // Not finished as well as not running shows the thread was never started.
        QVERIFY(!w.ThreadPivotImg()->isFinished());
        QCOMPARE(w.ThreadPivotImg()->startPriority, QThread::HighPriority);
        QVERIFY(!w.URLCnctVerMaJ()->isBusy());
        QVERIFY(!w.URLCnctVerMaJ()->followsRedirects());
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is defined in
// this source file.
QTEST_MAIN(TestWinMainState)
#include "tst_winmain_state.moc"
