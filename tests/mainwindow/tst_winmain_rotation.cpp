// Mirroring and turning card 1's picture through the real main window offscreen:
// the mirror buttons, a turn on the worker thread from the button to the end step
// (the window locked and not closed meanwhile, the progress bar, the sliders
// exchanged), a stop before a given line, a stop key held down, a key pressed
// after the worker is done, a busy action timer, a dialog on screen at the
// hand-back, and the failures of the worker and of the end step. Runs under the
// thread sanitizer too.
#include "CardFileFixtures.h"
#include "CardSlotsEditor.h"

#include "app/App.h"
#include "controls/ActionTimer.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "controls/WorkerThread.h"
#include "imaging/PictureMemory.h"
#include "mainwindow/DeferredAction.h"
#include "mainwindow/RotationJob.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSlider>
#include <QTest>
#include <QTransform>

#include <atomic>
#include <memory>
#include <stdexcept>

using namespace CardFileFixtures;

namespace {

// The same picture turned by another way than the editor's: Qt's transform.
QImage turnedByQt(const QImage &image, int turn)
{
    const int degrees = turn == 1 ? 90 : turn == 2 ? 180 : 270;
    return image.transformed(QTransform().rotate(degrees)).convertToFormat(image.format());
}

// Card 1 of a pair row holds the 300 x 200 picture at 72 dpi across and 144
// down, saved, sliders at 12000 and 8000, nothing recorded.
struct RotationEditor : CardSlotsEditor
{
    RotationEditor()
    {
        MakeCardGame(games, "Photos",
                     { { "Cartes/Lune-1.png", Encoded(Detailed(300, 200)) }, { "Cartes/Lune-2.png", Picture(100, 142) } });
        w.show();
        ready = QTest::qWaitForWindowExposed(&w);
        show("Photos", 3);
        // As the window's opening leaves it: no turn under way.
        App::ThrPn1 = -1;
        setScales(12000, 8000);
        // Resolutions that differ show which way they go (the loader gives both
        // axes the card's).
        w.ImgOrg1.setDotsPerMeterY(5669);
        original = w.ImgOrg1;
        settle();
    }

    ~RotationEditor()
    {
        // The worker reads the hook: it goes first, as it goes with the window.
        w.ThreadPivotImg()->requestInterruption();
        w.ThreadPivotImg()->wait();
        RotationJob::BeforeLine = nullptr;
        PictureMemory::SetCeiling(-1);
    }

    void setScales(int width, int height)
    {
        w.SliderWc1()->setValue(width);
        w.SliderHc1()->setValue(height);
    }

    void settle()
    {
        w.DrapSauverCart1 = w.DrapSauverCart2 = false;
        App::EnableMenuBoutons();
        box.seam.clear();
    }

    QPushButton *button(int turn) const
    {
        return turn == 1 ? w.PushButtRotD() : turn == 2 ? w.PushButtRotC() : w.PushButtRotG();
    }

    // The end step has run.
    bool ended() const { return App::ThrPt1.isEmpty() && App::ThrPn1 == -1; }
    QPoint scales() const { return QPoint(w.SliderWc1()->value(), w.SliderHc1()->value()); }
    QPoint centre() const { return QPoint(w.Canv1X, w.Canv1Y); }

    // Card 1 as it was before the turn, and the window free again.
    void checkUnchangedAndFree()
    {
        QCOMPARE(w.ImgOrg1, original);
        QCOMPARE(w.ImgOrg1.dotsPerMeterX(), 2835);
        QCOMPARE(scales(), QPoint(12000, 8000));
        QCOMPARE(w.ImgCarte1.size(), QSize(360, 160));
        QVERIFY(!w.DrapSauverCart1);
        checkFree();
    }

    void checkFree()
    {
        QVERIFY(ended());
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!Fncts::ArretUrg);
        QVERIFY(!w.ProgBarCalcul()->isVisible());
        QVERIFY(w.PushButtRotD()->isEnabled() && w.PushButtSymAxeV()->isEnabled() && w.PopupCartes()->isEnabled());
        QVERIFY(!w.ThreadPivotImg()->isRunning());
    }

    bool ready = false;
    QImage original;
};

// Holds the worker before it reads the stop at line, until let go.
struct HoldAtLine
{
    explicit HoldAtLine(qint32 line)
    {
        RotationJob::BeforeLine = [this, line](qint32 at) {
            if (at == line) {
                reached.release();
                go.acquire();
            }
        };
    }
    ~HoldAtLine() { letGo(); }
    bool waitReached() { return QTest::qWaitFor([this] { return reached.tryAcquire(); }); }
    void letGo()
    {
        if (!released) {
            released = true;
            go.release();
        }
    }
    QSemaphore reached;
    QSemaphore go;
    bool released = false;
};

} // namespace

class TestWinMainRotation : public QObject
{
    Q_OBJECT

private slots:
    // ---- Mirroring

    void mirrors_data()
    {
        QTest::addColumn<bool>("topToBottom");
        QTest::newRow("I: left to right") << false;
        QTest::newRow("—: top to bottom") << true;
    }

    // The source is mirrored, card 1 rebuilt at the same scales and centre, and marked.
    void mirrors()
    {
        QFETCH(bool, topToBottom);
        RotationEditor e;
        QVERIFY(e.ready);
        WinMain &w = e.w;
        e.setScales(10000, 10000);
        e.settle();
        w.Canv1X = 30;
        w.Canv1Y = 40;
        (topToBottom ? w.PushButtSymAxeH() : w.PushButtSymAxeV())->click();
        QCOMPARE(w.ImgOrg1, e.original.mirrored(!topToBottom, topToBottom));
        QCOMPARE(w.ImgOrg1.dotsPerMeterY(), 5669);
        // At 100 % card 1 shows the source's own pixels.
        QCOMPARE(w.ImgCarte1.image(), w.ImgOrg1.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(e.centre(), QPoint(30, 40));
        QVERIFY(w.DrapSauverCart1 && w.PushButtSauvFich()->isEnabled());
        QCOMPARE(e.box.seam.events.size(), 0);
    }

    // No picture, or no memory for the mirrored one (or for showing it): nothing
    // changes, not even the mark; the latter with one beep.
    void mirrorChangesNothingWhenItCant()
    {
        RotationEditor e;
        WinMain &w = e.w;
        PictureMemory::SetCeiling(0);
        w.PushButtSymAxeV()->click();
        QCOMPARE(w.ImgOrg1, e.original);
        QVERIFY(!w.DrapSauverCart1);
        QCOMPARE(e.box.seam.count("beep"), 1);

        PictureMemory::SetCeiling(-1);
        e.settle();
        const QImage picture = w.ImgOrg1;
        w.ImgOrg1 = QImage();
        w.PushButtSymAxeH_Pressed(w.PushButtSymAxeH());
        w.PushButtRotD_Pressed(w.PushButtRotD());
        QVERIFY(w.ImgOrg1.isNull());
        QVERIFY(!w.DrapSauverCart1);
        QVERIFY(e.ended() && Fncts::DrapMenu);
        QVERIFY(e.box.seam.events.isEmpty());
    }

    // ---- Turning

    void turns_data()
    {
        QTest::addColumn<int>("turn");
        QTest::addColumn<QPoint>("scales");
        QTest::addColumn<QPoint>("scalesAfter");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<int>("lines");
        QTest::newRow("quarter clockwise") << 1 << QPoint(12000, 8000) << QPoint(8000, 12000) << QSize(200, 300)
                                           << QSize(160, 360) << 300;
        QTest::newRow("quarter counter-clockwise") << 3 << QPoint(12000, 8000) << QPoint(8000, 12000)
                                                   << QSize(200, 300) << QSize(160, 360) << 300;
        QTest::newRow("half turn") << 2 << QPoint(12000, 8000) << QPoint(12000, 8000) << QSize(300, 200)
                                   << QSize(360, 160) << 200;
        // 200 pixels at 0.01 % is too thin to show.
        QTest::newRow("ends of the range exchanged") << 1 << QPoint(50000, 1) << QPoint(1, 50000) << QSize(200, 300)
                                                     << QSize() << 300;
    }

    // From the button to the end step, with the window held at line 32 to look at
    // it while the worker turns.
    void turns()
    {
        QFETCH(int, turn);
        QFETCH(QPoint, scales);
        QFETCH(QPoint, scalesAfter);
        QFETCH(QSize, source);
        QFETCH(QSize, shown);
        QFETCH(int, lines);
        RotationEditor e;
        QVERIFY(e.ready);
        WinMain &w = e.w;
        e.setScales(scales.x(), scales.y());
        e.settle();
        w.Canv1X = 30;
        w.Canv1Y = 40;
        const qint32 derW = w.DerSlidWc1;
        const qint32 derH = w.DerSlidHc1;

        HoldAtLine hold(32);
        e.button(turn)->click();
        QVERIFY(hold.waitReached());
        // Locked while it turns: the tools, the lists and the pending command.
        QVERIFY(!Fncts::DrapMenu);
        QCOMPARE(App::ThrPt1, QStringLiteral("PivotImg-Encours"));
        QCOMPARE(App::ThrPn1, qint16(turn));
        for (QWidget *c : { static_cast<QWidget *>(w.PushButtRotD()), static_cast<QWidget *>(w.PushButtRotG()),
                            static_cast<QWidget *>(w.PushButtRotC()), static_cast<QWidget *>(w.PushButtSymAxeV()),
                            static_cast<QWidget *>(w.PushButtSymAxeH()), static_cast<QWidget *>(w.SliderWc1()),
                            static_cast<QWidget *>(w.PopupCartes()), static_cast<QWidget *>(w.PopupJeux()),
                            static_cast<QWidget *>(w.ChBoxImgFond()) })
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
        QVERIFY(w.ProgBarCalcul()->isVisible());
        QCOMPARE(w.ProgBarCalcul()->maximum(), lines);
        // The timer's progress step shows the lines done.
        QTRY_COMPARE(w.ProgBarCalcul()->value(), 32);
        QCOMPARE(w.ImgOrg1, e.original);
        // The window refuses to close, with a beep.
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QCOMPARE(e.box.seam.count("beep"), 1);
        e.box.seam.clear();
        hold.letGo();

        QTRY_VERIFY(e.ended());
        QCOMPARE(w.ImgOrg1.size(), source);
        QCOMPARE(w.ImgOrg1, turnedByQt(e.original, turn));
        QCOMPARE(w.ImgOrg1.dotsPerMeterX(), turn == 2 ? 2835 : 5669);
        QCOMPARE(w.ImgOrg1.dotsPerMeterY(), turn == 2 ? 5669 : 2835);
        QCOMPARE(e.scales(), scalesAfter);
        QCOMPARE(w.DerSlidWc1, derW);
        QCOMPARE(w.DerSlidHc1, derH);
        QCOMPARE(w.ImgCarte1.size(), shown);
        QCOMPARE(e.centre(), QPoint(30, 40));
        QVERIFY(w.DrapSauverCart1 && w.PushButtSauvFich()->isEnabled());
        QCOMPARE(Fncts::FnctsPivImgNbre.load(), lines);
        e.checkFree();
        QVERIFY(e.box.seam.events.isEmpty());
    }

    // A stop before line k: card 1 keeps its picture, scales and save flag, the
    // count says k lines, and nothing is said.
    void stopBeforeLine_data()
    {
        QTest::addColumn<int>("turn");
        QTest::addColumn<int>("k");
        QTest::newRow("quarter, line 37") << 1 << 37;
        QTest::newRow("half, line 0") << 2 << 0;
        QTest::newRow("quarter, last line") << 3 << 299;
    }

    void stopBeforeLine()
    {
        QFETCH(int, turn);
        QFETCH(int, k);
        RotationEditor e;
        RotationJob::BeforeLine = [k](qint32 line) {
            if (line == k)
                Fncts::ArretUrg = true;
        };
        e.button(turn)->click();
        QTRY_VERIFY(e.ended());
        QCOMPARE(Fncts::FnctsPivImgNbre.load(), k);
        e.checkUnchangedAndFree();
        QVERIFY(e.box.seam.events.isEmpty());
    }

    void stopKeyHeld_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
    }

    // A stop key held down while the worker turns stops it, wherever the focus is;
    // another key does not.
    void stopKeyHeld()
    {
        QFETCH(int, key);
        RotationEditor e;
        WinMain &w = e.w;
        w.CanvC1()->setFocus();
        HoldAtLine hold(16);
        w.PushButtRotD()->click();
        QVERIFY(hold.waitReached());
        e.box.seam.heldKeys = { int(Qt::Key_A) };
        // Two progress steps look at the keys held: another key is no stop.
        int steps = 0;
        const QMetaObject::Connection counting =
            QObject::connect(w.TimerAct(), &ActionTimer::action, &w, [&steps] { ++steps; });
        QTRY_VERIFY(steps >= 2);
        QObject::disconnect(counting);
        QVERIFY(!Fncts::ArretUrg);
        e.box.seam.heldKeys = { key };
        QTRY_VERIFY(Fncts::ArretUrg);
        hold.letGo();
        QTRY_VERIFY(e.ended());
        QCOMPARE(Fncts::FnctsPivImgNbre.load(), 16);
        e.box.seam.heldKeys.clear();
        e.checkUnchangedAndFree();
    }

    // A dialog on screen when the worker hands back: the end step waits for it; a
    // stop key pressed meanwhile, after the turn was done, does not undo the turn.
    void keyAfterTheTurnKeepsIt()
    {
        RotationEditor e;
        WinMain &w = e.w;
        Fncts::DrapDiagBox = true;
        w.PushButtRotG()->click();
        QTRY_COMPARE(App::ThrPt1, QStringLiteral("PivotImg-Fin"));
        // The end step's turn comes with the dialog up: put off to the dialog's pace.
        QTRY_COMPARE(w.TimerAct()->period(), DeferredAction::DialogRetryPeriod);
        QVERIFY(!e.ended());
        QCOMPARE(w.ImgOrg1, e.original); // nothing applied before the end step
        Fncts::ArretUrg = true;
        Fncts::DrapDiagBox = false;
        QTRY_VERIFY(e.ended());
        QCOMPARE(w.ImgOrg1, turnedByQt(e.original, 3));
        QCOMPARE(e.scales(), QPoint(8000, 12000));
        QVERIFY(w.DrapSauverCart1);
        e.checkFree();
    }

    // A turn code out of range (a programming error) is told in a developer alert;
    // the worker gives no picture and the turn ends as a stopped one.
    void badTurnCode()
    {
        RotationEditor e;
        e.w.PivotImgA(5);
        QCOMPARE(e.box.seam.alerts(),
                 QStringList { QStringLiteral("Error ! Please contact the authors, PivotImgA\n"
                                              "CetRotat should be 1, 2 or 3 and is 5 !") });
        QTRY_VERIFY(e.ended());
        e.checkUnchangedAndFree();
        QCOMPARE(e.box.seam.alerts().size(), 1);
    }

    // The window goes while the worker turns: the worker is stopped and waited for.
    void windowGoesDuringATurn()
    {
        auto e = std::make_unique<RotationEditor>();
        WorkerThread *worker = e->w.ThreadPivotImg();
        QSemaphore reached;
        std::atomic<qint32> lastLine { -1 };
        RotationJob::BeforeLine = [&reached, &lastLine, worker](qint32 line) {
            lastLine = line;
            if (line != 20)
                return;
            reached.release();
            while (!worker->isInterruptionRequested())
                QThread::msleep(1);
        };
        e->w.PushButtRotD()->click();
        QVERIFY(QTest::qWaitFor([&] { return reached.tryAcquire(); }));
        e.reset();
        QCoreApplication::processEvents();
        // Stopped at the line it was on: nothing more was asked.
        QCOMPARE(lastLine.load(), 20);
    }

    // A deferred command the action timer has still to run goes first: the worker
    // starts once the timer is idle.
    void busyTimerGoesFirst()
    {
        RotationEditor e;
        WinMain &w = e.w;
        w.TimerAct()->setPeriod(150);
        w.TimerAct()->setRunMode(ActionTimer::RunMode::Single);
        w.PushButtRotC()->click();
        QVERIFY(!w.ThreadPivotImg()->isRunning());
        QCOMPARE(w.TimerAct()->runMode(), ActionTimer::RunMode::Single);
        QCOMPARE(w.TimerAct()->period(), 150);
        QTRY_VERIFY(e.ended());
        QCOMPARE(w.ImgOrg1, turnedByQt(e.original, 2));
        e.checkFree();
    }

    // The worker fails (no memory for the turned picture, an exception), or the end
    // step can't show the turned picture: the window is free again, card 1 as it
    // was, and the user is told once.
    void failures_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("message");
        const QString noMemory =
            QStringLiteral("L'image n'a pas pu être tournée : la mémoire manque pour une image de 200 x 300 pixels.");
        QTest::newRow("no memory for the turned picture") << 0 << noMemory;
        QTest::newRow("exception in the worker") << 1
                                                 << QStringLiteral("L'image n'a pas pu être tournée (disk on fire).");
        QTest::newRow("no memory to show it") << 2 << noMemory;
    }

    void failures()
    {
        QFETCH(int, how);
        QFETCH(QString, message);
        RotationEditor e;
        WinMain &w = e.w;
        if (how == 0)
            PictureMemory::SetCeiling(300 * 200 * 4 - 1);
        else if (how == 1)
            RotationJob::BeforeLine = [](qint32 line) {
                if (line == 40)
                    throw std::runtime_error("disk on fire");
            };
        else
            // Once the worker has its picture, nothing more can be had.
            RotationJob::BeforeLine = [](qint32) { PictureMemory::SetCeiling(0); };
        bool freeAtMessage = false;
        e.box.seam.onMessageBox = [&](const Platform::MessageBoxRequest &) {
            freeAtMessage = e.ended() && !w.ProgBarCalcul()->isVisible() && w.PushButtRotD()->isEnabled();
        };
        w.PushButtRotD()->click();
        QTRY_VERIFY(e.ended());
        PictureMemory::SetCeiling(-1);
        e.checkUnchangedAndFree();
        QCOMPARE(e.box.seam.messages(), QStringList { message });
        const auto box = e.box.seam.eventsOf("messageBox").first().box;
        QCOMPARE(box.actionCaption, QStringLiteral("Ok"));
        QCOMPARE(box.icon, Platform::IconKind::Caution);
        QCOMPARE(box.window, &w);
        QCOMPARE(e.box.seam.count("beep"), 1);
        QVERIFY(freeAtMessage);
        QVERIFY(e.box.seam.alerts().isEmpty());
    }
};

QTEST_MAIN(TestWinMainRotation)
#include "tst_winmain_rotation.moc"
