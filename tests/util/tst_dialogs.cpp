/*
 * Tests the dialog helpers of Fncts (MyDialogBox, OkAlert, DeveloperAlert, MyDialogLoad and
 * MyDialogFolder), mostly through the ScriptedPlatform double. The double records each beep,
 * alert, message box and file dialog as an event, answers from the queued boxAnswers and
 * fileAnswers, and calls the onMessageBox and onFileDialog hooks while a dialog is up, which is
 * where the tests look at the state during the dialog. Around each dialog the helpers turn
 * Fncts::DrapMenu off and DrapDiagBox on, and a sheet on a shown window shows the cover of the
 * other BlockingWindows. Afterwards all of this must be put back, also when the dialog throws,
 * when dialogs nest, or when a window is destroyed mid-dialog. Two tests drive the real
 * QFileDialog and QMessageBox from a timer.
 */
#include "BlockingWindows.h"

#include "ScriptedPlatform.h"
#include "TestSupport.h"
#include "util/Fncts.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_WindowBlocking.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>

using Button = Platform::Button;
using Fncts::SafeAnswer;
using TestSupport::BlockingWindow;

// Registered so these enums can serve as columns of the data tables below.
Q_DECLARE_METATYPE(Platform::IconKind)
Q_DECLARE_METATYPE(Platform::Button)
Q_DECLARE_METATYPE(Fncts::BoxButton)

namespace {

// The opening of a Split-form developer alert, as developerAlertForms shows;
// emptyActionCaptionAlertsFirst expects it before its own text.
const QString kSplit = QStringLiteral("Error !\nPlease contact the authors.\n");

// A box with "Ok" alone, icon code 0 and the action as safe answer, shown as a sheet on window, or
// on no window; it returns what the double answers.
qint16 askOk(QWidget *window = nullptr)
{
    return Fncts::MyDialogBox(QStringLiteral("Message"), QString(), QStringLiteral("Ok"), QString(), QString(), 0,
                              window, true, SafeAnswer::Action);
}

// Three shown blocking windows A, B and C. They are held by unique_ptr so that a test can destroy
// one mid-dialog with reset.
struct Trio
{
    std::unique_ptr<BlockingWindow> a { new BlockingWindow(QStringLiteral("A")) };
    std::unique_ptr<BlockingWindow> b { new BlockingWindow(QStringLiteral("B")) };
    std::unique_ptr<BlockingWindow> c { new BlockingWindow(QStringLiteral("C")) };

    Trio()
    {
        a->show();
        b->show();
        c->show();
    }

    // Which of the three are covered, as "A C".
    QString covered() const
    {
        QStringList out;
        // The order is always A, B, C, so a sheet on B reads "A C".
        for (BlockingWindow *w : {a.get(), b.get(), c.get()})
            if (w->cover()->isVisible())
                out.append(w->windowTitle());
        return out.join(QLatin1Char(' '));
    }
};

// Runs check on the real message box once it is on screen.
void whenBoxShown(std::function<void(QMessageBox *)> check)
{
    // MyDialogBox blocks in its own event loop, so check can only run from a timer firing inside
    // it. The timer polls every 5 ms for a visible QMessageBox and is stopped on the first hit, so
    // check runs once. It has no parent; deleteLater is what frees it. Call this before opening
    // the box.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, check] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box && box->isVisible()) {
                timer->deleteLater();
                timer->stop();
                check(box);
                return;
            }
        }
    });
    timer->start(5);
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    // The file dialogs fall back to Documents under the home folder. Pointing HOME and
    // XDG_CONFIG_HOME into the temporary folder lets the tests make and remove that folder without
    // touching the real home or configuration folders.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
    }

    // Clears Fncts' module state and calls CmLabBlockUI(1, nullptr) with a double in place, so
    // each test starts from the same state whatever the one before it left.
    void init()
    {
        Fncts::ResetModuleState();
        ScriptedPlatform p;
        Fncts::CmLabBlockUI(1, nullptr);
    }

    // Each form frames the detail "D" its own way. Split puts the two sentences on lines of their
    // own, Joined puts them on one line, Named ends that line with the third argument "SauvTxt",
    // Short keeps only the second sentence, and OneLine gives D alone.
    void developerAlertForms_data()
    {
        QTest::addColumn<Fncts::AlertForm>("form");
        QTest::addColumn<QString>("text");
        QTest::newRow("split") << Fncts::AlertForm::Split << QStringLiteral("Error !\nPlease contact the authors.\nD");
        QTest::newRow("joined") << Fncts::AlertForm::Joined << QStringLiteral("Error ! Please contact the authors.\nD");
        QTest::newRow("named") << Fncts::AlertForm::Named << QStringLiteral("Error ! Please contact the authors, SauvTxt\nD");
        QTest::newRow("short") << Fncts::AlertForm::Short << QStringLiteral("Please contact the authors.\nD");
        QTest::newRow("one-line") << Fncts::AlertForm::OneLine << QStringLiteral("D");
    }

    void developerAlertForms()
    {
        QFETCH(Fncts::AlertForm, form);
        QFETCH(QString, text);
        ScriptedPlatform p;
        // A developer alert leaves DrapMenu on, never sets DrapDiagBox and does not beep, unlike
        // the dialog box helpers.
        Fncts::DrapMenu = true;
        Fncts::DeveloperAlert(form, QStringLiteral("D"), QStringLiteral("SauvTxt"));
        QCOMPARE(p.alerts(), QStringList({text}));
        QCOMPARE(p.count(QStringLiteral("beep")), 0);
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!Fncts::DrapDiagBox);
    }

    // Codes 0 to 3 map to Note, Caution, Kind3 and Stop; any other code, above or below that
    // range, gives None.
    void iconTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<Platform::IconKind>("kind");
        QTest::newRow("0 note") << 0 << Platform::IconKind::Note;
        QTest::newRow("1 caution") << 1 << Platform::IconKind::Caution;
        QTest::newRow("2 kind 3") << 2 << Platform::IconKind::Kind3;
        QTest::newRow("3 stop") << 3 << Platform::IconKind::Stop;
        QTest::newRow("9 none") << 9 << Platform::IconKind::None;
        QTest::newRow("-5 none") << -5 << Platform::IconKind::None;
    }

    void iconTable()
    {
        QFETCH(int, code);
        QFETCH(Platform::IconKind, kind);
        ScriptedPlatform p;
        Fncts::MyDialogBox(QStringLiteral("M"), QString(), QStringLiteral("Ok"), QString(), QString(), qint16(code),
                           nullptr, true, SafeAnswer::Action);
        QCOMPARE(p.eventsOf(QStringLiteral("messageBox")).at(0).box.icon, kind);
    }

    // The plain notice: the beep comes first, then a sheet with "Ok" alone, whose
    // safe answer is that one button.
    void okAlertBeepsThenShowsOkAlone()
    {
        ScriptedPlatform p;
        Trio t;
        // The code 1 becomes the Caution icon of the icon table, and window B is passed on
        // unchanged.
        Fncts::OkAlert(QStringLiteral("Rien à faire."), 1, t.b.get());
        QCOMPARE(p.events.size(), 2);
        QCOMPARE(p.events.at(0).kind, QStringLiteral("beep"));
        QCOMPARE(p.events.at(1).kind, QStringLiteral("messageBox"));
        const Platform::MessageBoxRequest &r = p.events.at(1).box;
        QCOMPARE(r.message, QStringLiteral("Rien à faire."));
        QCOMPARE(r.explanation, QString());
        QCOMPARE(r.actionCaption, QStringLiteral("Ok"));
        QCOMPARE(r.cancelCaption, QString());
        QCOMPARE(r.alternateCaption, QString());
        QCOMPARE(r.icon, Platform::IconKind::Caution);
        QCOMPARE(r.window, t.b.get());
        QCOMPARE(r.safeAnswer, Button::Action);
        QVERIFY(!Fncts::DrapDiagBox);
    }

    // Each row queues the double's answers and lists the results of successive MyDialogBox calls:
    // Action gives 1, Cancel 2, Alternate 3, and a queued None gives 0. defaultShown and safeShown
    // are what the request must report for the Return key and the safe answer. For example, "three
    // buttons" queues Action, Cancel, Alternate, None and expects 1, 2, 3, 0.
    void buttonsAndResults_data()
    {
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("alternate");
        QTest::addColumn<Fncts::BoxButton>("returnKey");
        QTest::addColumn<SafeAnswer>("safe");
        QTest::addColumn<QList<Button>>("answers");
        QTest::addColumn<QList<int>>("results");
        QTest::addColumn<Button>("defaultShown");
        QTest::addColumn<Button>("safeShown");
        const QString none;
        const QString cancel = QStringLiteral("Annuler");
        const QString alt = QStringLiteral("Autre");
        const Fncts::BoxButton action = Fncts::BoxButton::Action;
        QTest::newRow("one button") << none << none << action << SafeAnswer::Action
                                    << QList<Button>{Button::Action, Button::None} << QList<int>{1, 0}
                                    << Button::Action << Button::Action;
        QTest::newRow("two buttons") << cancel << none << Fncts::BoxButton::Cancel << SafeAnswer::Cancel
                                     << QList<Button>{Button::Action, Button::Cancel} << QList<int>{1, 2}
                                     << Button::Cancel << Button::Cancel;
        QTest::newRow("three buttons") << cancel << alt << Fncts::BoxButton::Alternate << SafeAnswer::Alternate
                                       << QList<Button>{Button::Action, Button::Cancel, Button::Alternate, Button::None}
                                       << QList<int>{1, 2, 3, 0} << Button::Alternate << Button::Alternate;
        QTest::newRow("alternate without cancel") << none << alt << action << SafeAnswer::Action
                                                  << QList<Button>{Button::Alternate, Button::Action}
                                                  << QList<int>{3, 1} << Button::Action << Button::Action;
        // A safe answer naming a missing button falls back to the action button.
        QTest::newRow("safe cancel without cancel") << none << none << Fncts::BoxButton::Cancel << SafeAnswer::Cancel
                                                    << QList<Button>{Button::Action} << QList<int>{1}
                                                    << Button::Action << Button::Action;
        // Return on the action, Escape and closing on another button.
        QTest::newRow("action by default, cancel safe") << cancel << none << action << SafeAnswer::Cancel
                                                        << QList<Button>{Button::Cancel} << QList<int>{2}
                                                        << Button::Action << Button::Cancel;
        QTest::newRow("action by default, alternate safe") << cancel << alt << action << SafeAnswer::Alternate
                                                           << QList<Button>{Button::Alternate} << QList<int>{3}
                                                           << Button::Action << Button::Alternate;
        QTest::newRow("action by default, safe missing") << none << none << action << SafeAnswer::Alternate
                                                         << QList<Button>{Button::Action} << QList<int>{1}
                                                         << Button::Action << Button::Action;
    }

    void buttonsAndResults()
    {
        QFETCH(QString, cancel);
        QFETCH(QString, alternate);
        QFETCH(Fncts::BoxButton, returnKey);
        QFETCH(SafeAnswer, safe);
        QFETCH(QList<Button>, answers);
        QFETCH(QList<int>, results);
        QFETCH(Button, defaultShown);
        QFETCH(Button, safeShown);
        // BoxKeys pairs the button Return presses with the safe answer; a key that names a button
        // the box lacks is reported as Action, as the "safe missing" rows show.
        const Fncts::BoxKeys keys(returnKey, safe);
        ScriptedPlatform p;
        for (Button b : answers)
            p.boxAnswers.enqueue(b);
        for (int expected : results) {
            QCOMPARE(int(Fncts::MyDialogBox(QStringLiteral("M"), QStringLiteral("E"), QStringLiteral("Ok"), cancel,
                                            alternate, 0, nullptr, true, keys)),
                     expected);
        }
        // Only the first request is checked, because every call in the row passes the same
        // captions and keys.
        const Platform::MessageBoxRequest r = p.eventsOf(QStringLiteral("messageBox")).at(0).box;
        QCOMPARE(r.actionCaption, QStringLiteral("Ok"));
        QCOMPARE(r.cancelCaption, cancel);
        QCOMPARE(r.alternateCaption, alternate);
        QCOMPARE(r.defaultAnswer, defaultShown);
        QCOMPARE(r.safeAnswer, safeShown);
        // Escape or closing (the double's unanswered box): the safe answer.
        QCOMPARE(int(Fncts::MyDialogBox(QStringLiteral("M"), QString(), QStringLiteral("Ok"), cancel, alternate, 0,
                                        nullptr, true, keys)),
                 int(safeShown));
    }

    // An empty message reaches the box as a single space, while an empty explanation stays empty;
    // markup is passed on as written.
    void textsAsGiven()
    {
        ScriptedPlatform p;
        Fncts::MyDialogBox(QString(), QString(), QStringLiteral("Ok"), QString(), QString(), 0, nullptr, true,
                           SafeAnswer::Action);
        Fncts::MyDialogBox(QStringLiteral("<b>x</b>"), QStringLiteral("Détail"), QStringLiteral("Ok"), QString(),
                           QString(), 0, nullptr, true, SafeAnswer::Action);
        const auto boxes = p.eventsOf(QStringLiteral("messageBox"));
        QCOMPARE(boxes.at(0).box.message, QStringLiteral(" "));
        QCOMPARE(boxes.at(0).box.explanation, QString());
        QCOMPARE(boxes.at(1).box.message, QStringLiteral("<b>x</b>"));
        QCOMPARE(boxes.at(1).box.explanation, QStringLiteral("Détail"));
    }

    // An empty action caption is first reported to the developer as a Split-form plain alert that
    // names the empty BtnAct. The box is still shown afterwards and the call returns 1.
    void emptyActionCaptionAlertsFirst()
    {
        ScriptedPlatform p;
        QCOMPARE(int(Fncts::MyDialogBox(QStringLiteral("M"), QString(), QString(), QString(), QString(), 0, nullptr,
                                        true, SafeAnswer::Action)),
                 1);
        QCOMPARE(p.events.size(), 2);
        QCOMPARE(p.events.at(0).kind, QStringLiteral("plainAlert"));
        QCOMPARE(p.events.at(0).text, kSplit + QStringLiteral("My DialogBox, BtnAct = ''"));
        QCOMPARE(p.events.at(1).kind, QStringLiteral("messageBox"));
        QCOMPARE(p.events.at(1).box.actionCaption, QString());
    }

    // DrapMenu must come back to what it was before, true or false, while DrapDiagBox is cleared
    // after each dialog even if it was on before.
    void flagsBeforeDuringAfter_data()
    {
        QTest::addColumn<bool>("menuBefore");
        QTest::addColumn<bool>("diagBefore");
        QTest::newRow("menus free") << true << false;
        QTest::newRow("menus already off") << false << false;
        QTest::newRow("dialog flag left on") << true << true;
    }

    void flagsBeforeDuringAfter()
    {
        QFETCH(bool, menuBefore);
        QFETCH(bool, diagBefore);
        ScriptedPlatform p;
        BlockingWindow w(QStringLiteral("W"));
        w.show();
        // Each pass runs all three dialogs first on a shown window and then on none. The hooks
        // check that the request carries that window, and that during the dialog the menus are off
        // and the dialog flag is on.
        for (QWidget *window : {static_cast<QWidget *>(&w), static_cast<QWidget *>(nullptr)}) {
            Fncts::DrapMenu = menuBefore;
            Fncts::DrapDiagBox = diagBefore;
            int seen = 0;
            auto during = [&seen] {
                ++seen;
                QVERIFY(!Fncts::DrapMenu);
                QVERIFY(Fncts::DrapDiagBox);
            };
            p.onMessageBox = [&](const Platform::MessageBoxRequest &r) {
                QCOMPARE(r.window, window);
                during();
            };
            p.onFileDialog = [&](const Platform::FileDialogRequest &r) {
                QCOMPARE(r.window, window);
                during();
            };
            askOk(window);
            QCOMPARE(Fncts::DrapMenu, menuBefore);
            QVERIFY(!Fncts::DrapDiagBox);
            // The flag is set again before each call because the call before cleared it.
            Fncts::DrapDiagBox = diagBefore;
            Fncts::MyDialogLoad(FolderItem(), QStringLiteral("P"), QStringLiteral("*.txt"), window, true);
            QCOMPARE(Fncts::DrapMenu, menuBefore);
            QVERIFY(!Fncts::DrapDiagBox);
            Fncts::DrapDiagBox = diagBefore;
            Fncts::MyDialogFolder(FolderItem(), QStringLiteral("P"), window, true);
            QCOMPARE(Fncts::DrapMenu, menuBefore);
            QVERIFY(!Fncts::DrapDiagBox);
            // A count of 3 shows that a hook ran once for each dialog, so the checks inside really
            // took place.
            QCOMPARE(seen, 3);
        }
    }

    // With false as the sheet argument, the box still gets B as its window but covers no other
    // window.
    void notAsSheetKeepsTheParentAndCoversNothing()
    {
        ScriptedPlatform p;
        Trio t;
        p.onMessageBox = [&](const Platform::MessageBoxRequest &r) {
            QCOMPARE(r.window, t.b.get());
            QCOMPARE(t.covered(), QString());
        };
        Fncts::MyDialogBox(QStringLiteral("M"), QString(), QStringLiteral("Ok"), QString(), QString(), 0, t.b.get(),
                           false, SafeAnswer::Action);
        QCOMPARE(p.count(QStringLiteral("messageBox")), 1);
    }

    void sheetCoversTheOtherWindows()
    {
        ScriptedPlatform p;
        Trio t;
        // A focused field on B; the message hook takes the focus from it so the test can see how
        // focus is given back after the sheet.
        auto *field = new QLineEdit(t.b.get());
        field->show();
        field->setFocus();
        QString during;
        p.onMessageBox = [&](const Platform::MessageBoxRequest &r) {
            QCOMPARE(r.window, t.b.get());
            during = t.covered();
            field->clearFocus();
        };
        p.onFileDialog = [&](const Platform::FileDialogRequest &r) {
            QCOMPARE(r.window, t.b.get());
            during = t.covered();
        };
        Fncts::DrapMenu = true;
        askOk(t.b.get());
        // While the sheet on B is up, A and C are covered; after it, none are.
        QCOMPARE(during, QStringLiteral("A C"));
        QCOMPARE(t.covered(), QString());
        // The focus repair gives the window the focus when no control holds it.
        QCOMPARE(t.b->focusWidget(), t.b.get());
        // CmLabBlockUI(1, nullptr) is true here, after the sheet has ended, whereas inside a
        // nested sheet it is false (see innerDialogLeavesTheOuterOneUp).
        QVERIFY(Fncts::CmLabBlockUI(1, nullptr));

        during.clear();
        // With no queued answer, the folder dialog is cancelled and gives a null item; it covers A
        // and C just as the box did.
        QVERIFY(Fncts::MyDialogFolder(FolderItem(), QString(), t.b.get(), true).isNull());
        QCOMPARE(during, QStringLiteral("A C"));
        QCOMPARE(t.covered(), QString());
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!Fncts::DrapDiagBox);
    }

    // On a hidden window or on none, the request carries no window and nothing is covered;
    // DrapMenu is on again after each call, and no plain alert is raised.
    void sheetOnAHiddenOrNilWindowIsApplicationModal()
    {
        ScriptedPlatform p;
        Trio t;
        BlockingWindow hidden(QStringLiteral("Hidden"));
        for (QWidget *window : {static_cast<QWidget *>(&hidden), static_cast<QWidget *>(nullptr)}) {
            p.onMessageBox = [&](const Platform::MessageBoxRequest &r) {
                QCOMPARE(r.window, nullptr);
                QCOMPARE(t.covered(), QString());
            };
            Fncts::DrapMenu = true;
            askOk(window);
            QVERIFY(Fncts::DrapMenu);
        }
        QCOMPARE(p.count(QStringLiteral("messageBox")), 2);
        QCOMPARE(p.count(QStringLiteral("plainAlert")), 0);
    }

    void failingDialogPutsEverythingBack()
    {
        ScriptedPlatform p;
        Trio t;
        Fncts::DrapMenu = true;
        // Hooks that throw stand for a failing dialog. The exception leaves MyDialogBox and
        // MyDialogLoad, and the flags and covers are restored on the way out.
        p.onMessageBox = [](const Platform::MessageBoxRequest &) { throw std::runtime_error("box failed"); };
        p.onFileDialog = [](const Platform::FileDialogRequest &) { throw std::runtime_error("dialog failed"); };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, askOk(t.b.get()));
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!Fncts::DrapDiagBox);
        QCOMPARE(t.covered(), QString());
        // Both calls return true after the failure, on no window and on A.
        QVERIFY(Fncts::CmLabBlockUI(1, nullptr) && Fncts::CmLabBlockUI(2, t.a.get()));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 Fncts::MyDialogLoad(FolderItem(), QString(), QString(), t.b.get(), true));
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!Fncts::DrapDiagBox);
        QCOMPARE(t.covered(), QString());
    }

    void innerDialogLeavesTheOuterOneUp()
    {
        ScriptedPlatform p;
        Trio t;
        Fncts::DrapMenu = true;
        int depth = 0;
        QString outerAfterInner;
        // The first box, a sheet on B, opens a second sheet on A from inside its hook. The hook's
        // second call returns at once because depth is above 1.
        p.onMessageBox = [&](const Platform::MessageBoxRequest &) {
            if (++depth > 1)
                return;
            QCOMPARE(t.covered(), QStringLiteral("A C"));
            Fncts::MyDialogBox(QStringLiteral("Inner"), QString(), QStringLiteral("Ok"), QString(), QString(), 0,
                               t.a.get(), true, SafeAnswer::Action);
            // After the inner sheet ends, the outer one's state holds: the flag is still on, the
            // menus still off, A and C still covered, and CmLabBlockUI(1, B) is false.
            QVERIFY(Fncts::DrapDiagBox);
            QVERIFY(!Fncts::DrapMenu);
            outerAfterInner = t.covered();
            QVERIFY(!Fncts::CmLabBlockUI(1, t.b.get()));
        };
        // Only when the outer sheet ends are the menus, the flag and the covers put back.
        askOk(t.b.get());
        QCOMPARE(depth, 2);
        QCOMPARE(outerAfterInner, QStringLiteral("A C"));
        QCOMPARE(t.covered(), QString());
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!Fncts::DrapDiagBox);
    }

    // The outer sheet's window is closed for good while an inner sheet is up: both
    // frames still end cleanly, and the next sheet covers as usual.
    void outerSheetWindowGoneDuringInnerDialog()
    {
        ScriptedPlatform p;
        Trio t;
        Fncts::DrapMenu = true;
        int depth = 0;
        // Depth 1 is the outer sheet on B, which opens the inner sheet on A; depth 2 is that inner
        // sheet, during which B is destroyed.
        p.onMessageBox = [&](const Platform::MessageBoxRequest &) {
            ++depth;
            if (depth == 1)
                Fncts::MyDialogBox(QStringLiteral("Inner"), QString(), QStringLiteral("Ok"), QString(), QString(), 0,
                                   t.a.get(), true, SafeAnswer::Action);
            else if (depth == 2)
                t.b.reset();
        };
        askOk(t.b.get());
        QCOMPARE(depth, 2);
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!Fncts::DrapDiagBox);
        // With B gone, neither A's cover nor C's cover is left up.
        QVERIFY(!t.a->cover()->isVisible());
        QVERIFY(!t.c->cover()->isVisible());

        QString during;
        p.onMessageBox = [&](const Platform::MessageBoxRequest &) {
            during = t.c->cover()->isVisible() ? QStringLiteral("C") : QString();
        };
        // A sheet on A covers C, and a sheet on C covers neither watched window. So during is
        // empty after the sheet on C and reads "C" after the second sheet on A.
        askOk(t.a.get());
        askOk(t.c.get());
        QCOMPARE(during, QString());
        askOk(t.a.get());
        QCOMPARE(during, QStringLiteral("C"));
        QVERIFY(!t.c->cover()->isVisible());
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!Fncts::DrapDiagBox);
    }

    // A file opens in its folder and a folder in itself; a link to a folder opens in the folder
    // that holds the link; a missing item opens in the folder it would be in. No item opens
    // Documents under the home folder, and the root opens in itself.
    void initialFolderOfTheFileDialogs_data()
    {
        QTest::addColumn<QString>("item");   // relative to the fixture; "-" for none
        QTest::addColumn<QString>("folder"); // relative to the fixture; "~Documents" / "~app"
        QTest::newRow("file") << QStringLiteral("games/Jeu/Copyright.txt") << QStringLiteral("games/Jeu");
        QTest::newRow("folder") << QStringLiteral("games/Jeu") << QStringLiteral("games/Jeu");
        QTest::newRow("link to a folder") << QStringLiteral("games/Lien") << QStringLiteral("games");
        QTest::newRow("missing item") << QStringLiteral("games/Absent.png") << QStringLiteral("games");
        QTest::newRow("none") << QStringLiteral("-") << QStringLiteral("~Documents");
        QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/");
    }

    void initialFolderOfTheFileDialogs()
    {
        QFETCH(QString, item);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        const QString base = dir.path() + QLatin1Char('/');
        QVERIFY(TestSupport::WriteFile(base + QStringLiteral("games/Jeu/Copyright.txt"), "x"));
        // games/Lien is a link to games/Jeu, yet the dialogs open in games, where the link itself
        // lies.
        QVERIFY(TestSupport::MakeLink(base + QStringLiteral("games/Jeu"), base + QStringLiteral("games/Lien")));
        QVERIFY(TestSupport::MakeFolder(m_home.filePath(QStringLiteral("Documents"))));
        // "-" stands for a null FolderItem, a leading "/" for an absolute path, and anything else
        // for a path under the temporary folder; the expected folder is read the same way.
        const FolderItem initial = item == QLatin1String("-") ? FolderItem()
            : item.startsWith(QLatin1Char('/'))               ? FolderItem(item)
                                                              : FolderItem(base + item);
        const QString expected = folder == QLatin1String("~Documents") ? m_home.filePath(QStringLiteral("Documents"))
            : folder.startsWith(QLatin1Char('/'))                     ? folder
                                                                      : base + folder;

        ScriptedPlatform p;
        // Both dialogs get the same start item and must open in the same folder; with no queued
        // answer, neither returns a choice.
        Fncts::MyDialogLoad(initial, QStringLiteral("Choisir"), QStringLiteral("Images (*.png *.jpg)"), nullptr, true);
        Fncts::MyDialogFolder(initial, QStringLiteral("Dossier"), nullptr, true);
        const auto dialogs = p.eventsOf(QStringLiteral("fileDialog"));
        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(dialogs.at(0).file.initialFolder, expected);
        QCOMPARE(dialogs.at(1).file.initialFolder, expected);
        QCOMPARE(dialogs.at(0).file.kind, Platform::FileDialogRequest::Kind::OpenFile);
        QCOMPARE(dialogs.at(0).file.prompt, QStringLiteral("Choisir"));
        QCOMPARE(dialogs.at(0).file.nameFilter, QStringLiteral("Images (*.png *.jpg)"));
        QCOMPARE(dialogs.at(1).file.kind, Platform::FileDialogRequest::Kind::SelectFolder);
        QCOMPARE(dialogs.at(1).file.prompt, QStringLiteral("Dossier"));
    }

    // Once Documents is removed, whether or not an earlier test made it, the folder dialog with no
    // item opens in the folder that RetDossCetApp gives.
    void withoutDocumentsTheProgramsFolder()
    {
        QVERIFY(QDir(m_home.filePath(QStringLiteral("Documents"))).removeRecursively());
        ScriptedPlatform p;
        Fncts::MyDialogFolder(FolderItem(), QString(), nullptr, true);
        QCOMPARE(p.eventsOf(QStringLiteral("fileDialog")).at(0).file.initialFolder, Fncts::RetDossCetApp().path());
    }

    void chosenOrCancelled()
    {
        ScriptedPlatform p;
        Trio t;
        Fncts::DrapMenu = true;
        // The answers are taken in order: the path for the first load, nullopt to cancel the
        // folder dialog, and then an empty queue that cancels the second load. Each cancel gives a
        // null FolderItem, and menus, flag and covers are restored each time.
        p.fileAnswers.enqueue(QStringLiteral("/tmp/Choix.png"));
        p.fileAnswers.enqueue(std::nullopt);
        QCOMPARE(Fncts::MyDialogLoad(FolderItem(), QString(), QString(), t.b.get(), true), FolderItem(QStringLiteral("/tmp/Choix.png")));
        QVERIFY(Fncts::MyDialogFolder(FolderItem(), QString(), t.b.get(), true).isNull());
        QVERIFY(Fncts::MyDialogLoad(FolderItem(), QString(), QString(), t.b.get(), true).isNull());
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!Fncts::DrapDiagBox);
        QCOMPARE(t.covered(), QString());
        QVERIFY(Fncts::CmLabBlockUI(1, nullptr));
    }

    // The real Qt file dialog, not the double.
    void realFileDialogCancelled()
    {
        QTemporaryDir dir;
        QVERIFY(TestSupport::WriteFile(dir.filePath(QStringLiteral("Jeu/Fond.png")), "x"));
        Trio t;
        Fncts::DrapMenu = true;
        QString folder, title, covered;
        Qt::WindowModality modality = Qt::NonModal;
        // The dialog blocks, so the timer is started first. On the first visible QFileDialog it
        // records the folder, title, modality and covers, then rejects the dialog, which makes
        // MyDialogLoad return a null item.
        auto *timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, timer, [&, timer] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QFileDialog *>(w);
                if (dialog && dialog->isVisible()) {
                    timer->stop();
                    timer->deleteLater();
                    folder = dialog->directory().absolutePath();
                    title = dialog->windowTitle();
                    modality = dialog->windowModality();
                    covered = t.covered();
                    dialog->reject();
                    return;
                }
            }
        });
        timer->start(5);
        QVERIFY(Fncts::MyDialogLoad(FolderItem(dir.filePath(QStringLiteral("Jeu/Fond.png"))), QStringLiteral("Choisir"),
                                    QStringLiteral("Images (*.png)"), t.b.get(), true)
                    .isNull());
        // Started from the file Jeu/Fond.png, the dialog opens in Jeu, is window modal, and A and
        // C are covered while it is up.
        QCOMPARE(folder, dir.filePath(QStringLiteral("Jeu")));
        QCOMPARE(title, QStringLiteral("Choisir"));
        QCOMPARE(modality, Qt::WindowModal);
        QCOMPARE(covered, QStringLiteral("A C"));
        QCOMPARE(t.covered(), QString());
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!Fncts::DrapDiagBox);
    }

    // The real Qt message box, not the double: the button Return presses is the
    // highlighted one and has the focus; Escape and closing give the safe answer.
    void realBoxReturnAndEscape_data()
    {
        QTest::addColumn<Fncts::BoxButton>("returnKey");
        QTest::addColumn<SafeAnswer>("safe");
        QTest::addColumn<int>("key"); // 0: the box closed
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("highlighted");
        using B = Fncts::BoxButton;
        const QString keep = QStringLiteral("Ne pas supprimer");
        // The cancel caption is passed as "Supprimer & vider" and must show as "Supprimer &&
        // vider": a single & in a Qt button text marks a mnemonic, so it is doubled to show one.
        const QString drop = QStringLiteral("Supprimer && vider");
        const QString other = QStringLiteral("Autre");
        // When the Return button and the safe answer are the same, every key and closing give that
        // button; here that is the action, 1, highlighted as "Ne pas supprimer".
        QTest::newRow("escape, destructive cancel") << B::Action << SafeAnswer::Action << int(Qt::Key_Escape) << 1 << keep;
        QTest::newRow("return, destructive cancel") << B::Action << SafeAnswer::Action << int(Qt::Key_Return) << 1 << keep;
        QTest::newRow("enter, destructive cancel") << B::Action << SafeAnswer::Action << int(Qt::Key_Enter) << 1 << keep;
        QTest::newRow("closed, destructive cancel") << B::Action << SafeAnswer::Action << 0 << 1 << keep;
        QTest::newRow("escape, safe cancel") << B::Cancel << SafeAnswer::Cancel << int(Qt::Key_Escape) << 2 << drop;
        QTest::newRow("return, safe cancel") << B::Cancel << SafeAnswer::Cancel << int(Qt::Key_Return) << 2 << drop;
        QTest::newRow("escape, safe alternate") << B::Alternate << SafeAnswer::Alternate << int(Qt::Key_Escape) << 3
                                                << other;
        // A question that risks nothing: Return acts, Escape and closing cancel.
        QTest::newRow("return, action by default") << B::Action << SafeAnswer::Cancel << int(Qt::Key_Return) << 1 << keep;
        QTest::newRow("space, action by default") << B::Action << SafeAnswer::Cancel << int(Qt::Key_Space) << 1 << keep;
        QTest::newRow("escape, action by default") << B::Action << SafeAnswer::Cancel << int(Qt::Key_Escape) << 2 << keep;
        QTest::newRow("closed, action by default") << B::Action << SafeAnswer::Cancel << 0 << 2 << keep;
        // With the alternate as safe answer, Return still gives 1 and Escape gives 3, while the
        // highlight stays on the action.
        QTest::newRow("return, action by default, alternate safe")
            << B::Action << SafeAnswer::Alternate << int(Qt::Key_Return) << 1 << keep;
        QTest::newRow("escape, action by default, alternate safe")
            << B::Action << SafeAnswer::Alternate << int(Qt::Key_Escape) << 3 << keep;
    }

    void realBoxReturnAndEscape()
    {
        QFETCH(Fncts::BoxButton, returnKey);
        QFETCH(SafeAnswer, safe);
        QFETCH(int, key);
        QFETCH(int, result);
        QFETCH(QString, highlighted);
        BlockingWindow w(QStringLiteral("W"));
        w.show();
        QString shownText, shownInfo;
        Qt::TextFormat textFormat = Qt::AutoText, infoFormat = Qt::AutoText;
        QStringList captions;
        QStringList defaults;
        QString focused;
        Qt::WindowModality modality = Qt::NonModal;
        whenBoxShown([&](QMessageBox *box) {
            // The box's own labels are found by Qt's object names for them. The check records
            // their texts and formats, the modality, every caption, the default push buttons and
            // the focused button, and then ends the box.
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            auto *info = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
            shownText = label->text();
            textFormat = label->textFormat();
            shownInfo = info->text();
            infoFormat = info->textFormat();
            modality = box->windowModality();
            for (QAbstractButton *b : box->buttons()) {
                captions.append(b->text());
                if (auto *push = qobject_cast<QPushButton *>(b); push && push->isDefault())
                    defaults.append(b->text());
            }
            if (auto *f = qobject_cast<QAbstractButton *>(box->focusWidget()))
                focused = f->text();
            // A key is pressed on the focused widget, so it goes where the user's key would; key 0
            // closes the box instead, as the window's close control would.
            if (key)
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(key));
            else
                box->close();
        });
        // Both texts carry markup and an ampersand, so the test can see that they are shown as
        // plain text, unchanged.
        const qint16 answer = Fncts::MyDialogBox(QStringLiteral("<b>x</b>"), QStringLiteral("<i>y</i> & z"),
                                                 QStringLiteral("Ne pas supprimer"), QStringLiteral("Supprimer & vider"),
                                                 QStringLiteral("Autre"), 0, &w, true, Fncts::BoxKeys(returnKey, safe));
        QCOMPARE(int(answer), result);
        // Exactly one button is the default, and it is also the one with the focus, so the
        // highlight and the Return key agree.
        QCOMPARE(defaults, QStringList { highlighted });
        QCOMPARE(focused, highlighted);
        QCOMPARE(shownText, QStringLiteral("<b>x</b>"));
        QCOMPARE(textFormat, Qt::PlainText);
        QCOMPARE(shownInfo, QStringLiteral("<i>y</i> & z"));
        QCOMPARE(infoFormat, Qt::PlainText);
        QVERIFY(captions.contains(QStringLiteral("Supprimer && vider")));
        QCOMPARE(modality, Qt::WindowModal);
        QVERIFY(!Fncts::DrapDiagBox);
    }
};

// QTEST_MAIN builds a QApplication, which the windows and the real dialogs above need.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
