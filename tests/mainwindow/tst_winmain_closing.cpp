#include "RunningEditor.h"
#include "SelfRun.h"
#include "TestSupport.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "controls/ActionTimer.h"
#include "controls/PopupList.h"
#include "mainwindow/DeferredAction.h"
#include "mainwindow/WinMain.h"
#include "texts/Localisation.h"
#include "util/Fncts.h"
#include "util/Fncts_Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>
#include <QTimer>


namespace {

using Button = Platform::Button;
using TestSupport::ReadFile;

const char *const ChildVariable = "VAMBROLITH_CLOSING_CHILD";
const QString Guard = QStringLiteral("Event_CancelClosing");
const QString StillQuitting = QStringLiteral("Error ! Please contact the authors.\nThe application should be quitting!");
const QString PrefsWriteFailed = QStringLiteral("Error ! Please contact the authors.\nPrefsSauver, problem while writing file!");
// Card 1 of the row the tests edit.
const QString Card1File = QStringLiteral("Documents/RazodAzidaDev/Essai/Cartes/Animal 02-A.txt");

// The user changes the text size of card 1, a text card: the card needs saving.
void editCard1(WinMain &w)
{
    QTest::keyClick(w.EdFieldTaillTxtC1(), Qt::Key_5);
}

// A request to end the program, as the user or the system makes it.
void request(WinMain &w, const QString &kind)
{
    if (kind == QLatin1String("close")) {
        w.close();
    } else if (kind == QLatin1String("menu quit")) {
        MenuBar1::instance()->entry(QStringLiteral("FichierQuitter"))->trigger();
    } else {
        // Any other quit of the application (a session ending, another program).
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    }
}

} // namespace

class TestWinMainClosing : public QObject
{
    Q_OBJECT
private slots:
    // Every way to end the program through the real window, with the answers
    // given to the unsaved-cards question: the cards stay on every answer but
    // "Continuer", the preferences are written when the close is accepted.
    void closeAndQuit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QList<int>>("answers"); // none: the safe answer (Escape, Return, closing the box)
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("beeps");

        const QList<int> none;
        const QList<int> back { int(Button::Action) };
        const QList<int> drop { int(Button::Cancel) };
        const QList<int> noAnswer { int(Button::None) };
        for (const char *kind : { "close", "menu quit", "app quit" }) {
            const auto row = [kind](const char *what) -> QTestData & {
                return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(kind), QLatin1String(what))));
            };
            row("all saved") << kind << "saved" << none << true << 0 << 0;
            row("card 1 unsaved, Revenir") << kind << "card 1" << back << false << 1 << 1;
            row("card 1 unsaved, safe answer") << kind << "card 1" << none << false << 1 << 1;
            row("card 1 unsaved, Continuer") << kind << "card 1" << drop << true << 1 << 1;
            row("card 2 unsaved, Continuer") << kind << "card 2" << drop << true << 1 << 1;
            row("dialog on screen") << kind << "dialog" << none << false << 0 << 1;
        }
        QTest::newRow("close: card 1 unsaved, no answer") << "close" << "card 1" << noAnswer << false << 1 << 1;
        QTest::newRow("close: card 2 unsaved, Revenir") << "close" << "card 2" << back << false << 1 << 1;
        // The rotation's pending command alone refuses, from its start to its end step.
        QTest::newRow("close: rotation turning") << "close" << "rotation" << none << false << 0 << 1;
        QTest::newRow("close: rotation handing back") << "close" << "rotation end" << none << false << 0 << 1;
        QTest::newRow("app quit: rotation turning") << "app quit" << "rotation" << none << false << 0 << 1;
        // Accepted without the preferences: none were read.
        QTest::newRow("close: start-up unfinished") << "close" << "start-up" << none << true << 0 << 0;
        // A failed write is told (three beeps) and does not stop the quit.
        QTest::newRow("close: preferences not written") << "close" << "prefs fail" << none << true << 0 << 3;
    }

    void closeAndQuit()
    {
        QFETCH(QString, kind);
        QFETCH(QString, state);
        QFETCH(QList<int>, answers);
        QFETCH(bool, accepted);
        QFETCH(int, questions);
        QFETCH(int, beeps);
        RunningEditor e;
        QVERIFY(e.w);
        WinMain &w = *e.w;
        QVERIFY(Fncts::AinitProg && Fncts::DrapMenu);
        const QByteArray card1Bytes = ReadFile(e.home.path(Card1File));
        QVERIFY(!card1Bytes.isEmpty());

        if (state == QLatin1String("card 1"))
            editCard1(w);
        else if (state == QLatin1String("card 2"))
            w.DrapSauverCart2 = true;
        else if (state == QLatin1String("dialog"))
            Fncts::DrapMenu = false; // as every dialog of the program holds it
        else if (state == QLatin1String("rotation"))
            App::ThrPt1 = DeferredAction::RotationProgress;
        else if (state == QLatin1String("rotation end"))
            App::ThrPt1 = DeferredAction::RotationEnd;
        else if (state == QLatin1String("start-up"))
            Fncts::AinitProg = false;
        else if (state == QLatin1String("prefs fail"))
            QVERIFY(TestSupport::MakeFolder(e.home.prefsFile())); // a folder in the file's place
        const QString fieldText = w.EdFieldTaillTxtC1()->text();
        const bool unsaved1 = w.DrapSauverCart1;
        const bool unsaved2 = w.DrapSauverCart2;
        const bool menusFree = Fncts::DrapMenu;
        const bool startUpDone = Fncts::AinitProg;
        QCOMPARE(unsaved1 || unsaved2, questions > 0);
        for (int a : answers)
            e.seam().boxAnswers.enqueue(Button(a));
        bool timerHadFired = false;
        e.seam().onMessageBox = [&](const Platform::MessageBoxRequest &) {
            timerHadFired = e.trace.contains(QStringLiteral("TimerQuit_Action"));
        };

        request(w, kind);
        if (kind != QLatin1String("close")) {
            // A quit is refused at once and comes back as the quit timer's close.
            QCOMPARE(e.runs(Guard), 1);
            QVERIFY(!App::DrapOkQuit);
            QCOMPARE(e.seam().count(QStringLiteral("messageBox")), 0);
            QTRY_COMPARE(e.runs(Guard), 2);
            QVERIFY(e.trace.indexOf(QStringLiteral("TimerQuit_Action")) < e.trace.lastIndexOf(Guard));
        }
        QCOMPARE(e.runs(Guard), kind == QLatin1String("close") ? 1 : 2);

        // The question, exactly, once: asked on the close, not on a quit request.
        const QList<ScriptedPlatform::Event> boxes = e.seam().eventsOf(QStringLiteral("messageBox"));
        QCOMPARE(int(boxes.size()), questions);
        if (questions > 0) {
            const Platform::MessageBoxRequest &q = boxes.first().box;
            QCOMPARE(q.message, Localisation::Txt_CarteNonSauvees());
            QCOMPARE(q.explanation, QString());
            QCOMPARE(q.actionCaption, QStringLiteral("Revenir"));
            QCOMPARE(q.cancelCaption, QStringLiteral("Continuer"));
            QCOMPARE(q.alternateCaption, QString());
            QCOMPARE(q.icon, Platform::IconKind::Note);
            QCOMPARE(q.window, static_cast<QWidget *>(&w));
            QCOMPARE(q.safeAnswer, Button::Action);
            QCOMPARE(timerHadFired, kind != QLatin1String("close"));
        }
        QCOMPARE(e.seam().count(QStringLiteral("beep")), beeps);
        QCOMPARE(e.seam().alerts(), state == QLatin1String("prefs fail") ? QStringList { PrefsWriteFailed } : QStringList());

        // The window stays either way: an accepted close ends the program by the
        // quit timer 10 ms later (a quit outside the event loop does nothing here).
        QVERIFY(w.isVisible());
        QCOMPARE(App::DrapOkQuit, accepted);
        const int timerRuns = (kind == QLatin1String("close") ? 0 : 1) + (accepted ? 1 : 0);
        QTRY_COMPARE(e.runs(QStringLiteral("TimerQuit_Action")), timerRuns);
        QVERIFY(!w.TimerQuit()->isActive());
        QCOMPARE(w.TimerQuit()->period(), 10);
        QVERIFY(w.isVisible());
        // No card file is ever written by the close.
        QCOMPARE(ReadFile(e.home.path(Card1File)), card1Bytes);
        QCOMPARE(QFileInfo(e.home.prefsFile()).isFile(), accepted && startUpDone && state != QLatin1String("prefs fail"));
        if (accepted) {
            // Nothing runs any more until the end.
            QVERIFY(!Fncts::DrapMenu);
            QVERIFY(!Fncts::AinitProg);
            if (QFileInfo(e.home.prefsFile()).isFile())
                QVERIFY(ReadFile(e.home.prefsFile()).contains("Essai"));
            return;
        }
        // Refused: every change kept, every flag as it was.
        QCOMPARE(w.DrapSauverCart1, unsaved1);
        QCOMPARE(w.DrapSauverCart2, unsaved2);
        QCOMPARE(w.EdFieldTaillTxtC1()->text(), fieldText);
        QCOMPARE(Fncts::DrapMenu, menusFree);
        QCOMPARE(Fncts::AinitProg, startUpDone);
        QCOMPARE(w.PopupCartes()->selectedRowIndex(), 4);
    }

    // A close asked while a message box of the program is on screen gets one beep
    // and changes nothing.
    void closeDuringAMessageBoxBeeps()
    {
        RunningEditor e;
        QVERIFY(e.w);
        WinMain &w = *e.w;
        editCard1(w);
        e.seam().onMessageBox = [&](const Platform::MessageBoxRequest &) { w.close(); };
        Fncts::OkAlert(QStringLiteral("Un message"), 0, &w);
        QCOMPARE(e.runs(Guard), 1);
        QCOMPARE(e.seam().count(QStringLiteral("messageBox")), 1);
        QCOMPARE(e.seam().count(QStringLiteral("beep")), 2); // the message's, the refused close's
        QVERIFY(!App::DrapOkQuit);
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(w.DrapSauverCart1);
        QVERIFY(!w.TimerQuit()->isActive());
    }

    // Once a close was accepted: control events and menu commands do nothing, a
    // second plain close is allowed after the developer alert, a quit without a
    // word, and the preferences are not written again.
    void afterTheAcceptedClose()
    {
        RunningEditor e;
        QVERIFY(e.w);
        WinMain &w = *e.w;
        w.close();
        QVERIFY(App::DrapOkQuit);
        QVERIFY(QFile::remove(e.home.prefsFile()));
        const QString shownName = w.TxtFieldNomC()->text();

        w.PopupCartes()->setSelectedRowIndex(5);
        QCOMPARE(w.TxtFieldNomC()->text(), shownName);
        MenuBar1::instance()->entry(QStringLiteral("FichierSuppJeuC"))->trigger();
        QCOMPARE(e.seam().count(QStringLiteral("messageBox")), 0);
        QVERIFY(QFileInfo::exists(e.home.documents() + QStringLiteral("/RazodAzidaDev/Essai")));

        w.close();
        QCOMPARE(e.seam().alerts(), QStringList { StillQuitting });
        QVERIFY(!w.isVisible());
        const int guardRuns = e.runs(Guard);
        w.RequestQuit();
        QCOMPARE(e.runs(Guard), guardRuns + 1);
        QCOMPARE(e.seam().alerts(), QStringList { StillQuitting });
        QCOMPARE(e.seam().count(QStringLiteral("messageBox")), 0);
        QCOMPARE(e.seam().count(QStringLiteral("beep")), 0);
        QVERIFY(!QFileInfo::exists(e.home.prefsFile()));
    }

    // The program's real run in a process of its own: every way out ends it with
    // exit code 0, after the preferences were written; "Revenir" keeps it running.
    void exitCode_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QStringList>("alerts");
        QTest::newRow("close") << "close" << 0 << QStringList();
        QTest::newRow("menu quit") << "menu quit" << 0 << QStringList();
        QTest::newRow("app quit, card unsaved, Continuer") << "app quit" << 1 << QStringList();
        QTest::newRow("close, Revenir, close, Continuer") << "revenir" << 2 << QStringList();
        QTest::newRow("two quick closes") << "twice" << 0 << QStringList { StillQuitting };
    }

    void exitCode()
    {
        QFETCH(QString, scenario);
        QFETCH(int, questions);
        QFETCH(QStringList, alerts);
        TempHome home;
        QVERIFY(RunningEditor::makeGame(home));
        const QByteArray card1Bytes = ReadFile(home.path(Card1File));
        QProcessEnvironment env;
        env.insert(QString::fromLatin1(ChildVariable), scenario);
        SelfRun::Child child;
        QVERIFY(child.run(env));
        QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
        const QJsonObject &out = child.findings;
        QVERIFY2(!out.isEmpty(), child.errors.constData());

        QCOMPARE(out.value(QStringLiteral("exit")).toInt(), 0);
        QCOMPARE(out.value(QStringLiteral("questions")).toInt(), questions);
        QCOMPARE(out.value(QStringLiteral("alerts")).toArray(), QJsonArray::fromStringList(alerts));
        if (scenario == QLatin1String("revenir"))
            QVERIFY(out.value(QStringLiteral("runningAfterRevenir")).toBool());
        QVERIFY(ReadFile(home.prefsFile()).contains("Essai"));
        QCOMPARE(ReadFile(home.path(Card1File)), card1Bytes);
    }
};

namespace {

// One run of the program in this process, ended the scenario's way. Prints what
// came of it as one JSON line.
int runChild(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString scenario = qEnvironmentVariable(ChildVariable);
    ScriptedPlatform seam;
    App::StartUp();
    WinMain *w = WinMain::existingInstance();
    if (!w || !w->isVisible())
        return 3;
    w->PopupCartes()->setSelectedRowIndex(4);
    seam.clear();
    QJsonObject out;

    QTimer::singleShot(0, w, [&] {
        if (scenario == QLatin1String("close")) {
            w->close();
        } else if (scenario == QLatin1String("menu quit")) {
            MenuBar1::instance()->entry(QStringLiteral("FichierQuitter"))->trigger();
        } else if (scenario == QLatin1String("app quit")) {
            editCard1(*w);
            seam.boxAnswers.enqueue(Button::Cancel);
            QCoreApplication::quit();
        } else if (scenario == QLatin1String("revenir")) {
            editCard1(*w);
            seam.boxAnswers.enqueue(Button::Action);
            seam.boxAnswers.enqueue(Button::Cancel);
            w->close();
            QTimer::singleShot(200, w, [&] {
                out[QStringLiteral("runningAfterRevenir")] = w->isVisible() && !App::DrapOkQuit && w->DrapSauverCart1;
                w->close();
            });
        } else if (scenario == QLatin1String("twice")) {
            w->close();
            w->close();
        }
    });
    // Only the program's own quit may end this run; a hung one fails.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    out[QStringLiteral("exit")] = app.exec();
    out[QStringLiteral("questions")] = seam.count(QStringLiteral("messageBox"));
    out[QStringLiteral("alerts")] = QJsonArray::fromStringList(seam.alerts());
    SelfRun::PrintFindings(out);
    delete w;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(ChildVariable))
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestWinMainClosing test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_winmain_closing.moc"
