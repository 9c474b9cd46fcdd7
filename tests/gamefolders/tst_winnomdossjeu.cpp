// The game-name dialog on screen (offscreen): captions per mode, the field's
// cleaning as the user types, placement, the close guard, and what OK does on disk.
#include "FileSizeLimit.h"
#include "OutsideMarker.h"
#include "Sandbox.h"
#include "TestSupport.h"

#include "app/App.h"
#include "gamefolders/GameFolderMaking.h"
#include "gamefolders/WinNomDossJeu.h"
#include "platform/TreeCopy.h"
#include "texts/Localisation.h"
#include "util/Fncts.h"
#include "util/Fncts_TextForms.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cerrno>
#include <memory>
#include <stdexcept>

using TestSupport::MakeFolder;
using TestSupport::MakeLink;
using TestSupport::Present;
using TestSupport::WriteFile;

namespace {

// What the dialog showed and what became of it.
struct Seen
{
    QString caption;
    bool okEnabled = false;
    QString field;
    QString selected;
    bool stillOpen = false; // after OK
    QRect geometry;
};

// Shows the dialog for request; act runs while it is up (then Cancel if it is still
// open). Returns the answer.
std::optional<QString> runDialog(ScriptedPlatform &seam, const QString &request, const QString &current, Seen &seen,
                                 const std::function<void(WinNomDossJeu &)> &act = {},
                                 const QWidget *main = nullptr)
{
    // The request reaches the dialog through the global App::ThrPt1, not as a plain argument; the
    // opening test shows that after the dialog the global holds only the mode letter.
    App::ThrPt1 = request;
    // The action is queued on the scripted platform before ask, so that it can run against the
    // window once it is shown. It captures seen and act by reference, so it has to run before
    // runDialog returns.
    seam.windowActions.enqueue([&](QWidget *window) {
        auto *shown = qobject_cast<WinNomDossJeu *>(window);
        // QVERIFY inside the lambda returns only from the lambda on failure. The test still
        // records the failure, and ask goes on.
        QVERIFY(shown);
        WinNomDossJeu &d = *shown;
        // The caption, the button state, the field, the selection and the geometry are read before
        // act runs, so they show the dialog as it opened.
        seen.caption = d.PushButtonOk()->text();
        seen.okEnabled = d.PushButtonOk()->isEnabled();
        seen.field = d.EdFieldNomDossJeu()->text();
        seen.selected = d.EdFieldNomDossJeu()->selectedText();
        seen.geometry = d.geometry();
        if (act)
            act(d);
        // This is read after act: when act clicks OK, a dialog that is still visible means OK
        // refused the name.
        seen.stillOpen = d.isVisible();
    });
    return WinNomDossJeu::ask(App::ThrPt1, App::DossJeux, current, main);
}

} // namespace

// What stands around the games folder before the dialog opens.
enum class Fixture { Plain, NoCurrentGame, CurrentNameBeside };
// What goes wrong between the dialog's opening and the end of OK.
enum class Fault {
    // No fault is injected, and the test requires hits to stay at 0.
    None,
    MakeGame,          // the new game's folder can't be made (read-only games folder)
    MakeCards,         // its "Cartes" can't be made
    FileSizeLimit,     // a card passes the file-size limit while copied
    CopyFolder,        // the copy's temporary folder can't be made (read-only)
    CopyLink,          // a link can't be copied
    CopyPlace,         // the copy can't be renamed into place
    RenameReadOnly,    // the rename is refused
    NameAppears,       // another program makes the new name just before the final rename
    SwappedForLink,    // the game folder swapped for a link after the dialog opened
    SwappedForFolder,  // the game folder swapped for another folder after the dialog opened
};

// QFETCH and addColumn need the enums registered as metatypes to carry them in data rows.
Q_DECLARE_METATYPE(Fixture)
Q_DECLARE_METATYPE(Fault)

class TestWinNomDossJeu : public QObject
{
    Q_OBJECT

    std::unique_ptr<Sandbox> box;
    // games is the sandbox's games folder, and game is its one game "Jeu". Both are rebuilt by
    // init for every test and row.
    QString games;
    QString game;

private slots:
    // QTest calls init before each test function and each data row, so every case starts from a
    // fresh sandbox.
    void init()
    {
        box = std::make_unique<Sandbox>();
        games = box->useGamesFolder();
        game = games + "/Jeu";
        QVERIFY(WriteFile(game + "/Copyright.txt", "c"));
        // The 200000-byte card is the one that exceeds the 100000-byte limit in the FileSizeLimit
        // fault.
        QVERIFY(WriteFile(game + "/Cartes/Lion-1.png", QByteArray(200000, 'p')));
        QVERIFY(WriteFile(game + "/Cartes/Lion-2.png", "2"));
        // The relative link inside Cartes and the broken link in the game let the snapshots check
        // that copies and renames keep links as links.
        QVERIFY(MakeLink("Lion-2.png", game + "/Cartes/lien"));
        QVERIFY(MakeLink(box->path("absent"), game + "/lienCasse"));
    }

    void cleanup()
    {
        // The fault hooks are process-wide. They are cleared before the sandbox goes, so a hook
        // holding a finished test's locals is never called again.
        TreeCopy::SetFaultHook(nullptr);
        GameFolderMaking::SetFaultHook(nullptr);
        box.reset();
    }

    void opening_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<QString>("field");
        // beeps counts the platform's beeps. alerts lists the developer alerts. modeAfter is
        // App::ThrPt1 after the dialog closes.
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QStringList>("alerts");
        QTest::addColumn<QString>("modeAfter");
        // 58 characters plus " Bis" makes 62. The "long name" row expects the field cut to a58 + "
        // B", which is 60 characters, with one beep for the cut.
        const QString a58(58, QLatin1Char('a'));
        QTest::newRow("new") << "+\tMon nouveau Jeu de cartes" << u"Nouveau Jeu de cartes…"_qs << true
                             << "Mon nouveau Jeu de cartes" << 0 << QStringList() << "+";
        QTest::newRow("duplicate") << "d\tJeu Bis" << u"Dupliquer Jeu de cartes…"_qs << true << "Jeu Bis" << 0
                                   << QStringList() << "d";
        // In rename mode OK starts disabled, because the proposal equals the current name "Cartes"
        // that opening passes.
        QTest::newRow("rename") << "r\tCartes" << u"Renommer Jeu de cartes…"_qs << false << "Cartes" << 0
                                << QStringList() << "r";
        QTest::newRow("duplicate of a long name") << "d\t" + a58 + " Bis" << u"Dupliquer Jeu de cartes…"_qs << true
                                                  << a58 + " B" << 1 << QStringList() << "d";
        // Without a Tab, the alert is raised, but the field still takes the text from the third
        // character on: "+Xnom" gives "nom".
        QTest::newRow("no Tab") << "+Xnom" << u"Nouveau Jeu de cartes…"_qs << true << "nom" << 0
                                << QStringList { "Please contact the authors.\nWinNomDossJeu : Second character of "
                                                 "App.ThrPt1 should be a Tab." }
                                << "+";
        // An empty request raises three alerts in this order. It leaves the placeholder caption,
        // an empty field and OK disabled.
        QTest::newRow("empty request")
            << "" << "# Defini dans event Open #" << false << "" << 0
            << QStringList { "Please contact the authors.\nWinNomDossJeu : Second character of App.ThrPt1 should be a Tab.",
                             "Please contact the authors.\nWinNomDossJeu : App.ThrPt1 should contains more than 2 characters.",
                             "Please contact the authors.\nWinNomDossJeu : App.ThrPt1 = ''" }
            << "";
        // An unknown mode letter leaves the placeholder caption, but OK stays enabled.
        QTest::newRow("unknown mode") << "x\tNom" << "# Defini dans event Open #" << true << "Nom" << 0
                                      << QStringList { "Please contact the authors.\nWinNomDossJeu : App.ThrPt1 = 'x'" }
                                      << "x";
    }

    void opening()
    {
        QFETCH(QString, request);
        QFETCH(QString, caption);
        QFETCH(bool, okEnabled);
        QFETCH(QString, field);
        QFETCH(int, beeps);
        QFETCH(QStringList, alerts);
        QFETCH(QString, modeAfter);
        // DrapMenu is set first, so the action can see the dialog turn it off and the test can see
        // it turned back on.
        Fncts::DrapMenu = true;
        bool menusOffMeanwhile = false;
        Seen seen;
        const auto answer = runDialog(box->seam, request, "Cartes", seen, [&](WinNomDossJeu &) {
            menusOffMeanwhile = !Fncts::DrapMenu;
        });
        QCOMPARE(seen.caption, caption);
        QCOMPARE(seen.okEnabled, okEnabled);
        QCOMPARE(seen.field, field);
        // The whole proposal starts selected.
        QCOMPARE(seen.selected, field);
        QCOMPARE(box->seam.count("beep"), beeps);
        QCOMPARE(box->seam.alerts(), alerts);
        // Cancelled: nothing answered, the menus back, the mode letter kept.
        QVERIFY(!answer);
        QVERIFY(menusOffMeanwhile);
        QVERIFY(Fncts::DrapMenu);
        QCOMPARE(App::ThrPt1, modeAfter);
    }

    // Typing goes through the field's own change event: each rewrite beeps once and
    // runs the cleaning again.
    void typing_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("okEnabled");
        // Accented letters become their plain letter, one beep each: é gives e and Ç gives C.
        QTest::newRow("e acute") << "+\tJeu" << u"é"_qs << "Jeue" << 1 << true;
        QTest::newRow("C cedilla") << "+\tJeu" << u"Ç"_qs << "JeuC" << 1 << true;
        QTest::newRow("slash") << "+\tJeu" << "/" << "Jeu" << 1 << true;
        QTest::newRow("one space stays") << "+\tJeu" << " " << "Jeu " << 0 << true;
        // One space is kept, but a second space in a row is dropped with a beep.
        QTest::newRow("second space") << "+\tJeu" << "  " << "Jeu " << 1 << true;
        QTest::newRow("full stop at the end") << "+\tJeu" << "." << "Jeu" << 1 << true;
        QTest::newRow("rename, 2 typed") << "r\tCartes" << "2" << "Cartes2" << 0 << true;
        // A trailing space alone does not count as a change of name, so OK stays disabled in
        // rename mode.
        QTest::newRow("rename, a space is no change") << "r\tCartes" << " " << "Cartes " << 0 << false;
    }

    void typing()
    {
        QFETCH(QString, request);
        QFETCH(QString, keys);
        QFETCH(QString, field);
        QFETCH(int, beeps);
        QFETCH(bool, okEnabled);
        Seen seen;
        bool enabled = false;
        QString shown;
        runDialog(box->seam, request, "Cartes", seen, [&](WinNomDossJeu &d) {
            // The field opens fully selected. The cursor goes to the end without selection, so the
            // keys are appended rather than replacing the text.
            d.EdFieldNomDossJeu()->end(false);
            for (QChar c : keys)
                QTest::sendKeyEvent(QTest::Click, d.EdFieldNomDossJeu(), Qt::Key_unknown, QString(c), Qt::NoModifier);
            shown = d.EdFieldNomDossJeu()->text();
            enabled = d.PushButtonOk()->isEnabled();
        });
        QCOMPARE(shown, field);
        QCOMPARE(box->seam.count("beep"), beeps);
        QCOMPARE(enabled, okEnabled);
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QPoint>("at");
        // The 380-wide dialog is centred over the window and sits 30 below its top. For example,
        // 100 + (940 − 380) / 2 = 380 and 50 + 30 = 80.
        QTest::newRow("over the window") << QRect(100, 50, 940, 758) << QPoint(380, 80);
        // Centring would give 1280, but the dialog is held where its right edge meets the screen:
        // 1060 + 380 = 1440.
        QTest::newRow("held by the screen's right edge") << QRect(1000, 50, 940, 758) << QPoint(1060, 80);
        // Centring would give −500 + 280 = −220, which is clamped to the screen's left edge at 0.
        QTest::newRow("held by the left edge") << QRect(-500, 50, 940, 758) << QPoint(0, 80);
    }

    void placement()
    {
        QFETCH(QRect, main);
        QFETCH(QPoint, at);
        QWidget window;
        window.setGeometry(main);
        Seen seen;
        runDialog(box->seam, "+\tJeu", QString(), seen, {}, &window);
        QCOMPARE(seen.geometry.topLeft(), at);
        QCOMPARE(seen.geometry.size(), QSize(380, 123));
    }

    // OK on disk: the game list's games folder after each mode, with a failure
    // injected at each step. No partial game is ever left, the source stays whole.
    void okOnDisk_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Fixture>("fixture");
        QTest::addColumn<Fault>("fault");
        // An empty answer means OK refused, so the dialog must still be open afterwards.
        QTest::addColumn<QString>("answer");    // "" none: the dialog is still open after OK
        QTest::addColumn<QString>("message");   // "", "bare", "exists:<name>" or "reserved:<name>"
        QTest::addColumn<QStringList>("entries"); // the games folder's entries afterwards
        const auto row = [](const char *tag, const char *mode, const char *typed, Fixture fixture, Fault fault,
                            const char *answer, const char *message, const QStringList &entries) {
            // Each row takes Latin-1 literals and turns them into the QString columns.
            QTest::newRow(tag) << QString::fromLatin1(mode) << QString::fromLatin1(typed) << fixture << fault
                               << QString::fromLatin1(answer) << QString::fromLatin1(message) << entries;
        };
        using F = Fixture;
        using X = Fault;
        const QStringList jeu { "Jeu" };
        const QStringList both { "Jeu", "Nouveau" };
        row("new", "+", "Nouveau", F::Plain, X::None, "Nouveau", "", both);
        row("new, trailing space", "+", "Nouveau ", F::Plain, X::None, "Nouveau", "", both);
        // An existing game's name is refused as existing, and comparison ignores case. The message
        // repeats the name as typed.
        row("new, name of a game", "+", "Jeu", F::Plain, X::None, "", "exists:Jeu", jeu);
        row("new, name of a game in capitals", "+", "JEU", F::Plain, X::None, "", "exists:JEU", jeu);
        // "marker" is the entry okOnDisk creates beside the games folder, so a name already used
        // there is refused as reserved.
        row("new, name beside the games folder", "+", "marker", F::Plain, X::None, "", "reserved:marker", jeu);
        row("new, the games folder's own name", "+", "GAMES", F::Plain, X::None, "", "reserved:GAMES", jeu);
        row("new, folder refused", "+", "Nouveau", F::Plain, X::MakeGame, "", "bare", jeu);
        row("new, Cartes refused", "+", "Nouveau", F::Plain, X::MakeCards, "", "bare", jeu);
        row("duplicate", "d", "Nouveau", F::Plain, X::None, "Nouveau", "", both);
        // Duplicating or renaming with no current game fails with the bare message alone.
        row("duplicate, no current game", "d", "Nouveau", F::NoCurrentGame, X::None, "", "bare", jeu);
        row("duplicate, current name beside", "d", "Nouveau", F::CurrentNameBeside, X::None, "", "reserved:Jeu", jeu);
        row("duplicate, file-size limit", "d", "Nouveau", F::Plain, X::FileSizeLimit, "", "bare", jeu);
        row("duplicate, read-only folder", "d", "Nouveau", F::Plain, X::CopyFolder, "", "bare", jeu);
        row("duplicate, link refused", "d", "Nouveau", F::Plain, X::CopyLink, "", "bare", jeu);
        row("duplicate, final rename refused", "d", "Nouveau", F::Plain, X::CopyPlace, "", "bare", jeu);
        // When another program takes the name just before the final step, the copy is refused. Its
        // folder stays, which is why both entries are expected.
        row("duplicate, name taken meanwhile", "d", "Nouveau", F::Plain, X::NameAppears, "", "bare", both);
        row("duplicate, source swapped for a link", "d", "Nouveau", F::Plain, X::SwappedForLink, "", "bare", jeu);
        row("rename", "r", "Nouveau", F::Plain, X::None, "Nouveau", "", { "Nouveau" });
        row("rename, no current game", "r", "Nouveau", F::NoCurrentGame, X::None, "", "bare", jeu);
        row("rename, refused", "r", "Nouveau", F::Plain, X::RenameReadOnly, "", "bare", jeu);
        row("rename, name taken meanwhile", "r", "Nouveau", F::Plain, X::NameAppears, "", "bare", both);
        row("rename, source swapped for a link", "r", "Nouveau", F::Plain, X::SwappedForLink, "", "bare", jeu);
        row("rename, source swapped for a folder", "r", "Nouveau", F::Plain, X::SwappedForFolder, "", "bare", jeu);
        row("unknown mode", "x", "Nouveau", F::Plain, X::None, "", "bare", jeu);
    }

    void okOnDisk()
    {
        QFETCH(QString, mode);
        QFETCH(QString, typed);
        QFETCH(Fixture, fixture);
        QFETCH(Fault, fault);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        QFETCH(QStringList, entries);
        // The marker stands outside the games folder, and it must be unchanged at the end to show
        // OK touched nothing there.
        const OutsideMarker marker(box->path("marker"));
        // A file named "Jeu" beside the games folder makes the current game's own name reserved,
        // so duplicating it is refused.
        if (fixture == Fixture::CurrentNameBeside)
            QVERIFY(WriteFile(box->path("Jeu"), "beside"));
        const QString current = fixture == Fixture::NoCurrentGame ? QString() : QStringLiteral("Jeu");
        // The source and the entries beside the games folder are recorded before the dialog, to be
        // compared after OK.
        const auto source = OutsideMarker::snapshot(game);
        const QStringList beside = QDir(box->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const QString target = games + "/Nouveau";
        int hits = 0;
        // makeTarget plays the other program. It writes into the target and returns 0, so the
        // hooked step itself goes ahead and meets a taken name. It returns EBADF only if the write
        // failed.
        const auto makeTarget = [&] {
            ++hits;
            return WriteFile(target + "/other.txt", "other") ? 0 : EBADF;
        };
        switch (fault) {
        case Fault::MakeGame:
        case Fault::MakeCards:
        case Fault::RenameReadOnly:
            // A hook returns an errno for a step: 0 lets the step run, and EROFS fails it. hits
            // counts the failures, so the test proves the chosen step was reached.
            GameFolderMaking::SetFaultHook([&](GameFolderMaking::Step s) {
                const bool at = (fault == Fault::MakeGame && s == GameFolderMaking::Step::MakeGame)
                                || (fault == Fault::MakeCards && s == GameFolderMaking::Step::MakeCards)
                                || (fault == Fault::RenameReadOnly && s == GameFolderMaking::Step::Rename);
                hits += at;
                return at ? EROFS : 0;
            });
            break;
        case Fault::CopyFolder:
        case Fault::CopyLink:
        case Fault::CopyPlace:
            // The TreeCopy hook also receives a path, which these faults ignore.
            TreeCopy::SetFaultHook([&](TreeCopy::Step s, const QString &) {
                const bool at = (fault == Fault::CopyFolder && s == TreeCopy::Step::MakeFolder)
                                || (fault == Fault::CopyLink && s == TreeCopy::Step::CopyLink)
                                || (fault == Fault::CopyPlace && s == TreeCopy::Step::Place);
                hits += at;
                return at ? EROFS : 0;
            });
            break;
        case Fault::NameAppears:
            // Duplication ends with TreeCopy's place step, and renaming ends with
            // GameFolderMaking's rename step. The name is made to appear just before whichever of
            // the two applies.
            if (mode == "d")
                TreeCopy::SetFaultHook(
                    [&](TreeCopy::Step s, const QString &) { return s == TreeCopy::Step::Place ? makeTarget() : 0; });
            else
                GameFolderMaking::SetFaultHook(
                    [&](GameFolderMaking::Step s) { return s == GameFolderMaking::Step::Rename ? makeTarget() : 0; });
            break;
        default:
            break;
        }

        Seen seen;
        // A rename proposes the current name.
        const QString request = mode + "\t" + (mode == "r" ? current : typed);
        const auto got = runDialog(box->seam, request, current, seen, [&](WinNomDossJeu &d) {
            // The typed name replaces the proposal before any swap or OK.
            d.EdFieldNomDossJeu()->setText(typed);
            if (fault == Fault::SwappedForLink || fault == Fault::SwappedForFolder) {
                ++hits;
                // The game is moved to "away" beside the games folder. A link to it, or a new
                // folder with one file, then takes its old path, and OK must refuse either.
                QVERIFY(QFile::rename(game, box->path("away")));
                if (fault == Fault::SwappedForLink)
                    QVERIFY(MakeLink(box->path("away"), game));
                else
                    QVERIFY(WriteFile(game + "/autre.txt", "other"));
            }
            if (fault == Fault::FileSizeLimit) {
                ++hits;
                // The limit object lives only for the click, so the 200000-byte card exceeds
                // 100000 during the copy alone.
                FileSizeLimit limit(100000);
                d.PushButtonOk()->click();
            } else {
                d.PushButtonOk()->click();
            }
        });
        // Each injected fault must be met exactly once, and a swap counts as one hit.
        QCOMPARE(hits, fault == Fault::None ? 0 : 1);

        QCOMPARE(got.value_or(QString()), answer);
        QCOMPARE(seen.stillOpen, answer.isEmpty());
        QStringList shown;
        const QString bare = Localisation::Txt_ErrOpeSurDossJeu();
        // section(':', 1) takes the name after the colon; it is empty for "" and "bare".
        const QString name = message.section(':', 1);
        if (message == "bare")
            shown << bare;
        else if (message.startsWith("exists:"))
            shown << bare + "\n \n" + Fncts::FillMarks(Localisation::Txt_JeuExistDeja(), { name });
        else if (message.startsWith("reserved:"))
            shown << bare + "\n \n" + Fncts::FillMarks(Localisation::Txt_NomJeuReserv(), { name });
        QCOMPARE(box->seam.messages(), shown);
        // Every message shown comes with exactly one beep.
        QCOMPARE(box->seam.count("beep"), shown.size());
        // The developer alerts: the unknown mode at the opening and at OK, the
        // empty rename request at the opening.
        QCOMPARE(box->seam.alerts().size(), mode == "x" ? 2 : mode == "r" && current.isEmpty() ? 1 : 0);

        // Nothing partial, nothing hidden, nothing beside the games folder.
        QCOMPARE(QDir(games).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                       QDir::Name),
                 entries);
        // A swapped source leaves "away" as the one extra entry expected beside the games folder.
        QStringList besideAfter = beside;
        if (fault == Fault::SwappedForLink || fault == Fault::SwappedForFolder)
            besideAfter << "away";
        besideAfter.sort();
        QCOMPARE(QDir(box->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
                 besideAfter);
        QVERIFY(marker.unchanged());
        // The moved-away source must be whole. A successful rename must carry the source whole to
        // the target. Every other case leaves the source in place.
        if (fault == Fault::SwappedForLink || fault == Fault::SwappedForFolder)
            QCOMPARE(OutsideMarker::snapshot(box->path("away")), source);
        else if (mode == "r" && !answer.isEmpty())
            QCOMPARE(OutsideMarker::snapshot(target), source); // links still links
        else
            QCOMPARE(OutsideMarker::snapshot(game), source);
        if (answer.isEmpty())
            return;
        if (mode == "+")
            QCOMPARE(OutsideMarker::snapshot(target), (QMap<QByteArray, QByteArray> { { "Cartes", "folder" } }));
        if (mode == "d")
            QCOMPARE(OutsideMarker::snapshot(target), source);
    }

    // A games folder at the root of a file system has nothing beside it: the name
    // tests look at nothing there, and the existing-game test still runs first.
    void gamesFolderAtTheRoot()
    {
        GameFolderMaking::Request request;
        request.mode = "+";
        request.name = "tmp";
        request.typed = "tmp";
        // At "/" there is no parent to look at. "tmp" is refused as an existing game, and the
        // reason carries no bare prefix, which the dialog adds.
        request.gamesFolder = FolderItem("/");
        const GameFolderMaking::Result r = GameFolderMaking::BtnOkVal(request);
        QVERIFY(!r.ok);
        QCOMPARE(r.reason, "\n \n" + Fncts::FillMarks(Localisation::Txt_JeuExistDeja(), { "tmp" }));
    }

    // A failure thrown inside OK's work ends neither the dialog nor the program: it
    // is told, nothing is made, and the dialog waits for another name or Cancel.
    void failureInsideOkIsTold()
    {
        // The hook throws at the first step it sees, so OK's work fails before anything is made.
        GameFolderMaking::SetFaultHook([](GameFolderMaking::Step) -> int { throw std::runtime_error("disque parti"); });
        Seen seen;
        const auto answer = runDialog(box->seam, "+\tNouveau", QString(), seen, [&](WinNomDossJeu &d) {
            d.PushButtonOk()->click();
        });
        QVERIFY(!answer);
        QVERIFY(seen.stillOpen);
        // The alert names the handler and carries the exception's message.
        QCOMPARE(box->seam.alerts(),
                 QStringList { "Error !\nPlease contact the authors.\nPushButtonOk_Pressed\ndisque parti" });
        QCOMPARE(QDir(games).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList { "Jeu" });
    }

    // A close other than by the dialog's buttons: one beep, still open. Escape
    // is Cancel.
    void closeGuardAndEscape()
    {
        Seen seen;
        bool openAfterClose = false;
        int beepsAfterClose = 0;
        const auto answer = runDialog(box->seam, "+\tJeu", QString(), seen, [&](WinNomDossJeu &d) {
            // The guard refuses close(): the dialog stays visible and beeps once.
            d.close();
            openAfterClose = d.isVisible();
            beepsAfterClose = box->seam.count("beep");
            // Escape closes the dialog as Cancel would, so nothing is answered and the game stays.
            QTest::keyClick(d.EdFieldNomDossJeu(), Qt::Key_Escape);
        });
        QVERIFY(openAfterClose);
        QCOMPARE(beepsAfterClose, 1);
        QVERIFY(!seen.stillOpen);
        QVERIFY(!answer);
        QVERIFY(Present(game));
    }
};

QTEST_MAIN(TestWinNomDossJeu)
#include "tst_winnomdossjeu.moc"
