#include "app/App.h"
#include "controls/ActionTimer.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "controls/RadioGroup.h"
#include "controls/SegmentedButton.h"
#include "controls/UpDownArrows.h"
#include "controls/UrlConnection.h"
#include "controls/WorkerThread.h"
#include "mainwindow/WinMain.h"
#include "ScriptedPlatform.h"
#include "TempHome.h"
#include "util/Fncts.h"
#include "util/HandlerRun.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <stdexcept>

using Trigger = std::function<void(WinMain &)>;
Q_DECLARE_METATYPE(Trigger)

namespace {

// Qt delivers drops and drag exits only inside a real drag, so these go
// straight to the receiver's event handling: the canvas's own, or the window's
// filter for the check box.
void drag(QWidget *target, QEvent::Type type)
{
    target->setAcceptDrops(true); // as the window's opening registers it
    QMimeData mime;
    mime.setUrls({ QUrl::fromLocalFile(QStringLiteral("/tmp/x.png")) });
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QDragLeaveEvent leave;
    QEvent *e = type == QEvent::DragEnter ? static_cast<QEvent *>(&enter)
        : type == QEvent::Drop            ? static_cast<QEvent *>(&drop)
                                          : static_cast<QEvent *>(&leave);
    if (auto *canvas = qobject_cast<Canvas *>(target)) {
        if (type == QEvent::DragEnter)
            QApplication::sendEvent(canvas, e);
        else if (type == QEvent::Drop)
            canvas->onDropObject(&mime);
        else
            canvas->onDragExit();
    } else {
        QObject *window = WinMain::existingInstance();
        window->eventFilter(target, e);
    }
}

// Runs setup without recording it, so that a row's trace holds its own event only.
void untraced(const std::function<void()> &setup)
{
    QStringList *trace = HandlerRun::TraceLog;
    HandlerRun::TraceLog = nullptr;
    setup();
    HandlerRun::TraceLog = trace;
}

// A platform whose first plain alert fails, as a handler's own failure would.
class FailingAlertPlatform : public ScriptedPlatform
{
public:
    void plainAlert(const QString &text) override
    {
        if (!failed) {
            failed = true;
            throw std::runtime_error("alert failed");
        }
        ScriptedPlatform::plainAlert(text);
    }
    bool failed = false;
};

} // namespace

class TestWinMainBindings : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Fncts::ResetModuleState();
        App::ResetState();
    }

    // Each control event reaches its own handler, and only that one. A handler
    // that sets another control itself raises that control's event too (its handler
    // ignores the program's own change), and a key or press the control does not
    // take goes on to the window's own handler: those follow, named in alsoRaised.
    void eventReachesItsHandler_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<QStringList>("alsoRaised");
        auto row = [](const char *handler, Trigger t, QStringList alsoRaised = {}) {
            QTest::newRow(handler) << t << alsoRaised;
        };

        row("RadGrpOrdo_SelectionChanged", [](WinMain &w) { w.RadGrpOrdo()->setSelectedIndex(1); });
        row("CanvC1_Paint", [](WinMain &w) { w.CanvC1()->grab(); });
        row("CanvC1_DropObject", [](WinMain &w) { drag(w.CanvC1(), QEvent::Drop); });
        row("CanvC1_MouseDown", [](WinMain &w) { QTest::mousePress(w.CanvC1(), Qt::LeftButton, {}, QPoint(5, 5)); });
        row("CanvC1_MouseDrag", [](WinMain &w) { w.CanvC1()->onMouseDrag(5, 6); });
        row("CanvC1_MouseUp", [](WinMain &w) { w.CanvC1()->onMouseUp(5, 6); });
        row("CanvC1_MouseExit", [](WinMain &w) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(w.CanvC1(), &leave);
        });
        row("CanvC1_MouseEnter", [](WinMain &w) {
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(w.CanvC1(), &enter);
        });
        row("CanvC1_KeyDown", [](WinMain &w) { QTest::keyClick(w.CanvC1(), Qt::Key_A); });
        row("CanvC1_DragExit", [](WinMain &w) { drag(w.CanvC1(), QEvent::DragLeave); });
        row("CanvC1_DragEnter", [](WinMain &w) { drag(w.CanvC1(), QEvent::DragEnter); });
        row("TxtFieldNomC_TextChanged", [](WinMain &w) { w.TxtFieldNomC()->setText(QStringLiteral("Lion")); });
        row("CanvC2_Paint", [](WinMain &w) { w.CanvC2()->grab(); });
        row("CanvC2_MouseDown", [](WinMain &w) { QTest::mousePress(w.CanvC2(), Qt::LeftButton, {}, QPoint(5, 5)); });
        row("CanvC2_MouseUp", [](WinMain &w) { w.CanvC2()->onMouseUp(5, 5); });
        row("PopupJeux_SelectionChanged", [](WinMain &w) {
            w.PopupJeux()->addRow(QStringLiteral("Animaux"));
            w.PopupJeux()->setSelectedRowIndex(0);
        });
        row("PopupCartes_SelectionChanged", [](WinMain &w) {
            w.PopupCartes()->addRows({ QStringLiteral("Copyright jeu"), QStringLiteral("Fond jeu") });
            w.PopupCartes()->setSelectedRowIndex(1);
        });
        row("TimerVerMaJ_Action", [](WinMain &w) { emit w.TimerVerMaJ()->action(); });
        row("PushButtOuvFich_Pressed", [](WinMain &w) { w.PushButtOuvFich()->click(); });
        row("PushButtSauvFich_Pressed", [](WinMain &w) { w.PushButtSauvFich()->click(); });
        row("EdFieldTaillTxtC1_FocusLost", [](WinMain &w) {
            QFocusEvent out(QEvent::FocusOut);
            QApplication::sendEvent(w.EdFieldTaillTxtC1(), &out);
        });
        row("EdFieldTaillTxtC1_KeyDown", [](WinMain &w) { QTest::keyClick(w.EdFieldTaillTxtC1(), Qt::Key_5); });
        row("SliderWc1_ValueChanged", [](WinMain &w) { w.SliderWc1()->setValue(10000); });
        row("SliderHc1_ValueChanged", [](WinMain &w) { w.SliderHc1()->setValue(10000); });
        row("ChBoxImgC1Prop_ValueChanged", [](WinMain &w) { w.ChBoxImgC1Prop()->click(); });
        row("PushButtCentrImgC1_Pressed", [](WinMain &w) { w.PushButtCentrImgC1()->click(); });
        // The arrows switch the manual size on.
        row("UpDownArrTaillTxtC_UpPressed",
            [](WinMain &w) { QTest::mouseClick(w.UpDownArrTaillTxtC(), Qt::LeftButton, {}, QPoint(6, 3)); },
            { "ChBoxTtextCarte_ValueChanged" });
        row("UpDownArrTaillTxtC_DownPressed",
            [](WinMain &w) { QTest::mouseClick(w.UpDownArrTaillTxtC(), Qt::LeftButton, {}, QPoint(6, 20)); },
            { "ChBoxTtextCarte_ValueChanged" });
        row("PushButtAdjWImgC1_Pressed", [](WinMain &w) { w.PushButtAdjWImgC1()->click(); });
        row("PushButtAdjHImgC1_Pressed", [](WinMain &w) { w.PushButtAdjHImgC1()->click(); });
        row("PushButtSelColFdImg_Pressed", [](WinMain &w) { w.PushButtSelColFdImg()->click(); });
        // The swap sets card 1's text tools, save types and scales from card 2's.
        row("PushButtInvCart_Pressed", [](WinMain &w) { w.PushButtInvCart()->click(); },
            { "TxtAreaC1_TextChanged", "ChBoxCoulText_ValueChanged", "ChBoxPrLgTitr_ValueChanged",
              "PopMenuTypFichC1_SelectionChanged", "SliderWc1_ValueChanged", "SliderHc1_ValueChanged",
              "PopMenuTypFichC2_SelectionChanged" });
        // Emptying card 1 empties its text and its save types.
        row("PushButtEffCarte_Pressed", [](WinMain &w) { w.PushButtEffCarte()->click(); },
            { "TxtAreaC1_TextChanged", "PopMenuTypFichC1_SelectionChanged" });
        row("TxtAreaC1_TextChanged", [](WinMain &w) { w.TxtAreaC1()->setPlainText(QStringLiteral("Lion")); });
        // The scale arrows move their slider, whose own handler then runs: each
        // slider starts at the bound its arrow can't pass, so it stays.
        row("UpDownArrWc1_UpPressed", [](WinMain &w) {
            untraced([&] { w.SliderWc1()->setValue(w.SliderWc1()->maximum()); });
            QTest::mouseClick(w.UpDownArrWc1(), Qt::LeftButton, {}, QPoint(6, 3));
        });
        row("UpDownArrWc1_DownPressed", [](WinMain &w) {
            untraced([&] { w.SliderWc1()->setValue(w.SliderWc1()->minimum()); });
            QTest::mouseClick(w.UpDownArrWc1(), Qt::LeftButton, {}, QPoint(6, 20));
        });
        row("UpDownArrHc1_UpPressed", [](WinMain &w) {
            untraced([&] { w.SliderHc1()->setValue(w.SliderHc1()->maximum()); });
            QTest::mouseClick(w.UpDownArrHc1(), Qt::LeftButton, {}, QPoint(6, 3));
        });
        row("UpDownArrHc1_DownPressed", [](WinMain &w) {
            untraced([&] { w.SliderHc1()->setValue(w.SliderHc1()->minimum()); });
            QTest::mouseClick(w.UpDownArrHc1(), Qt::LeftButton, {}, QPoint(6, 20));
        });
        row("PushButtSymAxeV_Pressed", [](WinMain &w) { w.PushButtSymAxeV()->click(); });
        row("PushButtSymAxeH_Pressed", [](WinMain &w) { w.PushButtSymAxeH()->click(); });
        row("PushButtJouerSon_Pressed", [](WinMain &w) { w.PushButtJouerSon()->click(); });
        row("PushButtSelColText_Pressed", [](WinMain &w) { w.PushButtSelColText()->click(); });
        row("ChBoxCoulText_ValueChanged", [](WinMain &w) { w.ChBoxCoulText()->click(); });
        row("PushButtRotD_Pressed", [](WinMain &w) { w.PushButtRotD()->click(); });
        row("PushButtRotG_Pressed", [](WinMain &w) { w.PushButtRotG()->click(); });
        row("PushButtRotC_Pressed", [](WinMain &w) { w.PushButtRotC()->click(); });
        row("CanvSelColText_Paint", [](WinMain &w) { w.CanvSelColText()->grab(); });
        row("CanvSelColFdImg_Paint", [](WinMain &w) { w.CanvSelColFdImg()->grab(); });
        row("CanvFocus_KeyDown", [](WinMain &w) {
            // With the focus on the sink, a key typed in the window reaches it.
            w.CanvFocus()->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.CanvFocus()));
            QTest::keyClick(w.windowHandle(), Qt::Key_Down);
        }, { "Event_KeyDown" });
        row("TimerAct_Action", [](WinMain &w) { emit w.TimerAct()->action(); });
        row("TestButtDebug_Pressed", [](WinMain &w) { w.TestButtDebug()->click(); });
        row("TestChBoxEnabMenu_ValueChanged", [](WinMain &w) { w.TestChBoxEnabMenu()->click(); });
        // Before any close was accepted, the quit timer closes the window.
        row("TimerQuit_Action", [](WinMain &w) { emit w.TimerQuit()->action(); }, { "Event_CancelClosing" });
        row("ChBoxPrLgTitr_ValueChanged", [](WinMain &w) { w.ChBoxPrLgTitr()->click(); });
        row("SegButtCentrTxt_Pressed",
            [](WinMain &w) { QTest::mouseClick(w.SegButtCentrTxt(), Qt::LeftButton, {}, QPoint(70, 12)); });
        // Entering the edit mode on an empty card 1 fills its save-type pop-up.
        row("SegButtEditTxt_Pressed",
            [](WinMain &w) { QTest::mouseClick(w.SegButtEditTxt(), Qt::LeftButton, {}, QPoint(70, 12)); },
            { "PopMenuTypFichC1_SelectionChanged" });
        row("URLCnctVerMaJ_ContentReceived", [](WinMain &w) {
            emit w.URLCnctVerMaJ()->contentReceived(QUrl(QStringLiteral("https://example.org/v.txt")), 200, "1.2.3");
        });
        row("URLCnctVerMaJ_Error", [](WinMain &w) { emit w.URLCnctVerMaJ()->error(QStringLiteral("no route")); });
        row("ChBoxImgFond_ValueChanged", [](WinMain &w) { w.ChBoxImgFond()->click(); });
        row("ChBoxImgFond_DropObject", [](WinMain &w) { drag(w.ChBoxImgFond(), QEvent::Drop); });
        row("ChBoxImgFond_DragEnter", [](WinMain &w) { drag(w.ChBoxImgFond(), QEvent::DragEnter); });
        row("ChBoxImgFond_DragExit", [](WinMain &w) { drag(w.ChBoxImgFond(), QEvent::DragLeave); });
        row("PushButtCrop_Pressed", [](WinMain &w) { w.PushButtCrop()->click(); });
        row("ChBoxCartCadr_ValueChanged", [](WinMain &w) { w.ChBoxCartCadr()->click(); });
        row("PopMenuTypFichC1_SelectionChanged", [](WinMain &w) { w.PopMenuTypFichC1()->setSelectedRowIndex(-1); });
        row("PopMenuTypFichC2_SelectionChanged", [](WinMain &w) { w.PopMenuTypFichC2()->setSelectedRowIndex(-1); });
        row("ChBoxTtextCarte_ValueChanged", [](WinMain &w) { w.ChBoxTtextCarte()->click(); });
        row("CanvDrag_Paint", [](WinMain &w) { w.CanvDrag()->grab(); });
    }

    void eventReachesItsHandler()
    {
        QFETCH(Trigger, trigger);
        QFETCH(QStringList, alsoRaised);
        ScriptedPlatform p;
        WinMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList trace;
        HandlerRun::TraceLog = &trace;
        trigger(w);
        HandlerRun::TraceLog = nullptr;
        QCOMPARE(trace, QStringList { QString::fromLatin1(QTest::currentDataTag()) } + alsoRaised);
    }

    // The rotation's body runs on its own thread; the thread is not started by
    // anything else.
    void rotationThreadRunsItsBody()
    {
        ScriptedPlatform p;
        WinMain w;
        QSignalSpy finished(w.ThreadPivotImg(), &QThread::finished);
        w.ThreadPivotImg()->startWorker();
        QVERIFY(finished.wait());
        QVERIFY(p.alerts().isEmpty());

        // A failure on the thread is reported on the main thread.
        w.ThreadPivotImg()->onRun = [](WorkerThread *) { throw std::runtime_error("turn failed"); };
        w.ThreadPivotImg()->startWorker();
        QVERIFY(finished.wait());
        QTRY_COMPARE(p.alerts(), QStringList { "Error !\nPlease contact the authors.\nThreadPivotImg_Run\nturn failed" });
    }

    // The openings run once each, first: the blocking labels' (the designed element,
    // then the one its opening makes) and the window's; the handlers after them are
    // those of the controls the opening itself sets, in a fresh home.
    void openingMakesNoSecondOpening()
    {
        TempHome home;
        ScriptedPlatform p;
        WinMain w;
        QStringList trace;
        HandlerRun::TraceLog = &trace;
        w.RunOpening();
        HandlerRun::TraceLog = nullptr;
        QCOMPARE(trace.mid(0, 3), (QStringList { "LabBlockUI_Opening", "LabBlockUI_Opening", "Event_Opening" }));
        // Paints come whenever the shown window gets to draw, its activation
        // whenever the window system makes it active.
        trace.removeIf([](const QString &h) {
            return h.endsWith(QLatin1String("_Paint")) || h == QLatin1String("Event_Activated");
        });
        QCOMPARE(trace, (QStringList { "LabBlockUI_Opening", "LabBlockUI_Opening", "Event_Opening",
                                       "ShowWinInfos",                 // a first launch
                                       "PopupJeux_SelectionChanged",   // the game list filled
                                       "PopupCartes_SelectionChanged", // the card list filled, row 0
                                       "PopupCartes_SelectionChanged", // the first pair row chosen...
                                       "TxtFieldNomC_TextChanged",     // ...and shown in the slots
                                       "SliderWc1_ValueChanged", "SliderHc1_ValueChanged",
                                       "TxtAreaC1_TextChanged", "PopMenuTypFichC1_SelectionChanged",
                                       "PopMenuTypFichC2_SelectionChanged" }));
    }

    // The developer aids: the debug button shows the text size, the check box
    // sets the menus-free flag and re-enables the lists.
    void developerAids()
    {
        ScriptedPlatform p;
        WinMain w;
        w.EdTailleTextCart1 = -12;
        w.TestButtDebug()->click();
        QCOMPARE(p.alerts(), QStringList { "-12" });

        Fncts::DrapMenu = false;
        App::EnableMenuBoutons();
        QVERIFY(!w.PopupJeux()->isEnabled());
        QVERIFY(!w.PopupCartes()->isEnabled());
        w.TestChBoxEnabMenu()->setChecked(false);
        w.TestChBoxEnabMenu()->setChecked(true);
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(w.PopupJeux()->isEnabled());
        QVERIFY(w.PopupCartes()->isEnabled());
        w.TestChBoxEnabMenu()->setChecked(false);
        QVERIFY(!Fncts::DrapMenu);
        QVERIFY(!w.PopupJeux()->isEnabled());
        QVERIFY(!w.PopupCartes()->isEnabled());
        QVERIFY(!w.PopupDpi()->isEnabled()); // every control follows the menus-free flag
    }

    // A handler that fails shows the failure and the event ends normally.
    void noExceptionLeavesAHandler()
    {
        FailingAlertPlatform p;
        WinMain w;
        w.TestButtDebug()->click();
        QVERIFY(p.failed);
        QCOMPARE(p.alerts(),
                 QStringList { "Error !\nPlease contact the authors.\nTestButtDebug_Pressed\nalert failed" });
    }
};

QTEST_MAIN(TestWinMainBindings)
#include "tst_winmain_bindings.moc"
