/*
 * Qt Test suite for the main window's game list (PopupJeux) and the behaviour tied to it: the card
 * list it fills, the rebuild deferred through TimerAct, the unsaved-cards guard, deleting the
 * current game, and keys sent to the keyboard sink. Each test gets a fresh Sandbox whose scripted
 * platform seam records beeps, message boxes and alerts and hands out queued answers, plus a new
 * WinMain. Helpers create game folders under the sandbox's "Jeux" folder, point App::DossJeux at
 * it and build the list as start-up does. Tests then drive the popups with pick() or key clicks.
 * They check rows, selection, NomJeuCour, MemPopJInd, the global flags Fncts::DrapMenu and
 * Fncts::AinitProg, and the pending command in App::ThrPt1, waiting for the timer where the work
 * is deferred.
 */
#include "app/App.h"
#include "app/App_Menus.h"
#include "app/MenuBar1.h"
#include "controls/ActionTimer.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "controls/SegmentedButton.h"
#include "gamefolders/WinNomDossJeu.h"
#include "mainwindow/WinMain.h"
#include "GameTexts.h"
#include "Sandbox.h"
#include "util/Fncts.h"
#include "util/Fncts_Dialogs.h"
#include "platform/NativeName.h"

#include "CardFileFixtures.h"
#include "CardListFixtures.h"
#include "TestSupport.h"
#include "UndeletableFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

using namespace GameTexts;

namespace {

// The five action rows expected after the separator, in this order; tests address them from the
// end of the list: -5 new, -4 duplicate, -3 rename, -2 delete, -1 relist, and -6 is the separator.
const QStringList ActionRows { QStringLiteral("Nouveau Jeu de cartes…"), QStringLiteral("Dupliquer Jeu de cartes…"),
                               QStringLiteral("Renommer Jeu de cartes…"), QStringLiteral("Supprimer Jeu de cartes…"),
                               QStringLiteral("Rafraîchir popupmenu Jeu") };
// The exact wording of the unsaved-cards question; the guard tests compare messages against it, so
// any change in the shown text must be made here too.
const QString Unsaved = QStringLiteral("Certaines modifications n'ont pas été sauvegardées, souhaitez-vous continuer "
                                       "et annuler les modifications ou revenir en arrière ?");

// Collects the text of every row in index order, so a whole list can be compared at once with
// gameListRows.
QStringList rowsOf(const PopupList *list)
{
    QStringList rows;
    for (int i = 0; i < list->rowCount(); ++i)
        rows << list->rowTextAt(i);
    return rows;
}

// The rows of a game list over these games (in their order).
QStringList gameListRows(const QStringList &lead)
{
    // Expected layout: the given lead rows, one row with empty text as separator, then ActionRows.
    // For example two games give 2 + 1 + 5 = 8 rows with the separator at index 2, the counts the
    // separator alert in oddRowsAreTold reports.
    return lead + QStringList { QString() } + ActionRows;
}

// A user's pick in the list: the row changes, then the pick is reported.
void pick(PopupList *list, int row)
{
    // The row is set before activated is emitted so that slots connected to activated already see
    // the new row as selected, as they would after a real user choice.
    list->setCurrentIndex(row);
    emit list->activated(row);
}

// Builds a card list as the window shows it: three fixed rows, then sixteen pair rows, the first
// `pairs` named "PaireN" and the rest blank as ":Paire NN" with a two-digit number. With pairs = 5
// that is 19 rows, and index 8 is ":Paire 06", the first blank pair.
QStringList cardRows(int pairs)
{
    QStringList rows { QStringLiteral("Copyright jeu"), QStringLiteral("Fond jeu"), QStringLiteral("Dos carte") };
    for (int i = 1; i <= 16; ++i)
        rows << (i <= pairs ? QStringLiteral("Paire%1").arg(i) : QStringLiteral(":Paire %1").arg(i, 2, 10, QLatin1Char('0')));
    return rows;
}

} // namespace

// Fixture state is rebuilt by init before every test and torn down by cleanup after it, so no test
// sees another's folders, window or recorded events.
class TestWinMainGameList : public QObject
{
    Q_OBJECT

    std::unique_ptr<Sandbox> box;
    // Borrowed from box and only valid while box lives; cleanup sets it back to null before the
    // sandbox is destroyed.
    ScriptedPlatform *p = nullptr; // the sandbox's seam
    // The window under test; created after the games folder exists and destroyed first in cleanup.
    std::unique_ptr<WinMain> w;
    // Absolute path of the games folder inside the sandbox; game names are appended to it with
    // '/'.
    QString games;

    // Each name becomes a game folder holding an empty Cartes folder. A failed QVERIFY here only
    // returns from this helper, but Qt Test still records the failure for the calling test.
    void makeGames(const QStringList &names)
    {
        for (const QString &name : names)
            QVERIFY(TestSupport::MakeFolder(games + QLatin1Char('/') + name + QStringLiteral("/Cartes")));
    }

    // The window as the program runs it after start-up, with the games listed.
    void startWithGames(const QStringList &names, const QString &current = QString())
    {
        // Folders must exist before the list is built, since the rebuild reads the games folder
        // from disk.
        makeGames(names);
        App::DossJeux = FolderItem(games);
        // Set before the rebuild so it can look up and select the current game's row.
        w->NomJeuCour = current;
        // Menus marked free; keysOnlyWhileMenusAreFree shows that keys are ignored while this flag
        // is false.
        Fncts::DrapMenu = true;
        Fncts::AinitProg = false; // as at start-up: the list's selection only remembers its row
        // Builds the list with the same argument start-up uses; the tests expect this to select
        // the current game's row without loading it, because AinitProg is false here.
        w->FairePopJeux(true);
        // From here on picks act as user choices, loading the chosen game and running the guard.
        Fncts::AinitProg = true;
        // Drops the beeps and boxes of the build so each test checks only what its own steps
        // caused.
        p->clear();
    }

    // Lets TimerAct fire once.
    bool waitForTimer()
    {
        // The spy is connected before waiting so an emission during the wait is not missed; wait
        // returns false if no action comes within 3000 ms.
        QSignalSpy spy(w->TimerAct(), &ActionTimer::action);
        return spy.wait(3000);
    }

private slots:
    void init()
    {
        // A new sandbox per test; its seam replaces the platform calls, so boxes are answered from
        // boxAnswers instead of waiting for a user.
        box = std::make_unique<Sandbox>();
        p = &box->seam;
        games = box->path(QStringLiteral("Jeux"));
        QVERIFY(TestSupport::MakeFolder(games));
        w = std::make_unique<WinMain>();
        // The window is opened empty, with no games folder read yet; tests then set App::DossJeux
        // themselves.
        w->OpenEmptyWindow();
    }

    void cleanup()
    {
        // The window goes first, while the sandbox and its seam still exist, then the borrowed
        // seam pointer is cleared before the sandbox is freed.
        w.reset();
        p = nullptr;
        box.reset();
    }

    // ---- The rows of the game list.

    void rowsWithoutUsableFolder()
    {
        // A folder that does not exist counts as unusable.
        App::DossJeux = FolderItem(games + QStringLiteral("/Missing"));
        int rowsWhileShown = -1;
        // Records the game list's row count while the notice is up; the expected 0 means the list
        // is emptied before the notice and filled only after it is dismissed.
        p->onMessageBox = [&](const Platform::MessageBoxRequest &) { rowsWhileShown = w->PopupJeux()->rowCount(); };
        w->FairePopJeux(false);

        // Unusable folder: one prompt row pointing to the preferences, then the usual separator
        // and action rows.
        QCOMPARE(rowsOf(w->PopupJeux()), gameListRows({ Prompt + QStringLiteral("Préférences…") }));
        QCOMPARE(w->PopupJeux()->selectedRowIndex(), 0);
        QCOMPARE(w->MemPopJInd, qint16(0));
        // One beep accompanies the notice.
        QCOMPARE(p->count(QStringLiteral("beep")), 1);
        QCOMPARE(p->messages(), QStringList { ChooseFolder });
        // The notice is a note box with a single "Ok" button and no cancel button.
        const auto box = p->eventsOf(QStringLiteral("messageBox")).first().box;
        QCOMPARE(box.actionCaption, QStringLiteral("Ok"));
        QVERIFY(box.cancelCaption.isEmpty());
        QCOMPARE(box.icon, Platform::IconKind::Note);
        QCOMPARE(rowsWhileShown, 0);
    }

    void rowsOfAnEmptyFolder()
    {
        // The games folder exists but holds no game: a hidden folder and a plain file are both
        // placed there and must not be listed.
        App::DossJeux = FolderItem(games);
        QVERIFY(TestSupport::MakeFolder(games + QStringLiteral("/.hidden")));
        QVERIFY(TestSupport::WriteFile(games + QStringLiteral("/notes.txt")));
        w->FairePopJeux(true);
        // With no games the prompt row points to creating a new game instead of to the
        // preferences.
        QCOMPARE(rowsOf(w->PopupJeux()), gameListRows({ Prompt + QStringLiteral("Nouveau Jeu de cartes…") }));
        QCOMPARE(w->PopupJeux()->selectedRowIndex(), 0);
        QCOMPARE(p->count(QStringLiteral("beep")), 1);
        QCOMPARE(p->messages(), QStringList { CreateGame });
    }

    // Each row gives the current game name and the row the rebuild should select. A name not found
    // in the list, or no name at all, selects row 0.
    void rowsOfThreeGames_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("selected");
        QTest::newRow("no current game") << QString() << 0;
        QTest::newRow("name with &") << QStringLiteral("Chats & Chiens") << 1;
        // On disk this game is "a:b"; the current name uses the shown form with '/', and it is
        // also row 0, so this row checks that the translated name is found.
        QTest::newRow("name with / (':' on disk)") << QStringLiteral("a/b") << 0;
        QTest::newRow("accented name") << QStringLiteral("Zèbre") << 2;
        QTest::newRow("unknown game") << QStringLiteral("Parti") << 0;
    }

    void rowsOfThreeGames()
    {
        QFETCH(QString, current);
        QFETCH(int, selected);
        // On disk: ":" for the "/" shown, and a decomposed accent.
        startWithGames({ QStringLiteral("Chats & Chiens"), QStringLiteral("a:b"), QStringLiteral("Ze\u0300bre") }, current);
        // Expected order puts "a/b" ahead of "Chats & Chiens", so the list is not sorted by plain
        // code point, where uppercase 'C' would come first. The decomposed accent on disk is shown
        // as the composed "Zèbre".
        QCOMPARE(rowsOf(w->PopupJeux()),
                 gameListRows({ QStringLiteral("a/b"), QStringLiteral("Chats & Chiens"), QStringLiteral("Zèbre") }));
        QCOMPARE(w->PopupJeux()->selectedRowIndex(), selected);
        // MemPopJInd is expected to hold the same row as the selection after a rebuild.
        QCOMPARE(w->MemPopJInd, qint16(selected));
        QCOMPARE(w->NomJeuCour, current); // the rebuild never changes it
    }

    void currentGameMatchedExactly()
    {
        // Two games whose names differ only by case, with "Jeu" current; the expected rows list
        // "Jeu" first.
        startWithGames({ QStringLiteral("jeu"), QStringLiteral("Jeu") }, QStringLiteral("Jeu"));
        QCOMPARE(rowsOf(w->PopupJeux()), gameListRows({ QStringLiteral("Jeu"), QStringLiteral("jeu") }));
        // Row 0 is "Jeu", so the current game is matched with case taken into account, not by the
        // first case-insensitive match.
        QCOMPARE(w->PopupJeux()->selectedRowIndex(), 0);

        // Choosing the other one makes it current, although the names differ only by case.
        pick(w->PopupJeux(), 1);
        QCOMPARE(w->NomJeuCour, QStringLiteral("jeu"));
        QCOMPARE(w->MemPopJInd, qint16(1));
    }

    // ---- Game selection.

    void choosingGameAndPromptRows()
    {
        startWithGames({ QStringLiteral("Alpha"), QStringLiteral("Beta") }, QStringLiteral("Alpha"));
        // A user pick of another game row makes that game current and stores its row in
        // MemPopJInd.
        pick(w->PopupJeux(), 1);
        QCOMPARE(w->NomJeuCour, QStringLiteral("Beta"));
        QCOMPARE(w->MemPopJInd, qint16(1));

        // An import's reload mark: the rebuild selects the game, which loads again, and
        // the mark goes without an alert.
        w->NomJeuCour = QStringLiteral(":Alpha");
        w->FairePopJeux(true);
        // The rebuild finds "Alpha" despite the mark, selects row 0 and stores the name without
        // the ':'.
        QCOMPARE(w->PopupJeux()->selectedRowIndex(), 0);
        QCOMPARE(w->NomJeuCour, QStringLiteral("Alpha"));
        QVERIFY(p->alerts().isEmpty());

        // The mark where it should not be: reported, and dropped.
        w->NomJeuCour = QStringLiteral(":Alpha");
        // Picking the relist row while the mark is still set.
        pick(w->PopupJeux(), w->PopupJeux()->rowCount() - 1);
        // The leftover mark is reported with this alert, and the relist still goes ahead, as the
        // pending "FairePopMjeux" command shows.
        QCOMPARE(p->alerts(), QStringList { QStringLiteral(
                                  "Please contact the authors.\nPopupJeux.Change\nNomJeuCour shouldn't be ':Alpha'") });
        QCOMPARE(App::ThrPt1, QStringLiteral("FairePopMjeux"));
    }

    void choosingAGameRebuildsItsCardList()
    {
        // Alpha is a complete game; Beta has only the three fixed files and five pairs, so loading
        // it is expected to report the card-file count.
        QVERIFY(CardListFixtures::MakeGame(games, QStringLiteral("Alpha"), CardListFixtures::CompleteGame()));
        QVERIFY(CardListFixtures::MakeGame(games, QStringLiteral("Beta"),
                                           QStringList { QStringLiteral("Copyright.txt"), QStringLiteral("Fond.png"),
                                                         QStringLiteral("Dos.png") }
                                               + CardListFixtures::PairFiles(5)));
        // Games come from the fixtures, so no extra folders are made; the sorted list has Alpha at
        // row 0 and Beta at row 1.
        startWithGames({}, QStringLiteral("Alpha"));
        QCOMPARE(w->PopupCartes()->rowCount(), 0); // at start-up the selection only remembers its row

        // Another game: its checks alert.
        pick(w->PopupJeux(), 1);
        QCOMPARE(w->NomJeuCour, QStringLiteral("Beta"));
        QVERIFY(!p->messages().isEmpty());
        // The first message reports the card-file count; the check uses startsWith so any text
        // after that sentence may change.
        QVERIFY(p->messages().first().startsWith(QStringLiteral("Le dossier doit contenir 32 fichiers cartes, et non 10.")));
        // Nineteen rows: three fixed rows plus sixteen pair rows, with missing pairs shown as
        // blank ":Paire NN" rows.
        QCOMPARE(w->PopupCartes()->rowCount(), 19);
        QCOMPARE(w->PopupCartes()->rowTextAt(8), QStringLiteral(":Paire 06"));
        // A freshly loaded game selects row 3, the first pair row.
        QCOMPARE(w->PopupCartes()->selectedRowIndex(), 3);

        // The same game again: rebuilt without alerts, the selected card row kept.
        w->PopupCartes()->setSelectedRowIndex(5);
        p->clear();
        pick(w->PopupJeux(), 1);
        QCOMPARE(w->NomJeuCour, QStringLiteral("Beta"));
        QVERIFY(p->messages().isEmpty());
        QCOMPARE(w->PopupCartes()->rowCount(), 19);
        QCOMPARE(w->PopupCartes()->selectedRowIndex(), 5);

        // Back to the complete game: its card list replaces the other.
        pick(w->PopupJeux(), 0);
        QCOMPARE(w->NomJeuCour, QStringLiteral("Alpha"));
        QVERIFY(!w->PopupCartes()->rowTextAt(8).startsWith(QLatin1Char(':')));
        QCOMPARE(w->PopupCartes()->selectedRowIndex(), 5);
    }

    // Two games whose folder names are not UTF-8 (made on another system) and show
    // alike: each row opens its own folder, a card saved goes into it, and deleting
    // the game removes it and nothing else.
    void gamesWhoseFolderNamesAreNotUtf8()
    {
        // The raw bytes of the games path are used so the folders can be renamed and read with
        // byte names, bypassing Qt's name decoding.
        const QByteArray raw = QFile::encodeName(games);
        QVERIFY(CardListFixtures::MakeGame(games, QStringLiteral("complete"), CardListFixtures::CompleteGame()));
        QVERIFY(CardListFixtures::MakeGame(games, QStringLiteral("five"),
                                           QStringList { QStringLiteral("Copyright.txt"), QStringLiteral("Fond.png"),
                                                         QStringLiteral("Dos.png") }
                                               + CardListFixtures::PairFiles(5)));
        // The two games are renamed to byte names that differ in their last byte and are not valid
        // UTF-8.
        QVERIFY(::rename(raw + "/complete", raw + "/Caf\xE9") == 0);
        QVERIFY(::rename(raw + "/five", raw + "/Caf\xE8") == 0);
        // Both names are expected to show as "Caf" followed by U+FFFD, the Unicode replacement
        // character, so the two rows look identical.
        const QString shown = QStringLiteral("Caf\uFFFD");
        startWithGames({});
        QCOMPARE(rowsOf(w->PopupJeux()), gameListRows({ shown, shown }));

        // The complete game: its 32 cards, without an alert.
        pick(w->PopupJeux(), 1);
        // NomJeuCour holds NativeName::Decode of the raw name, not the shown text, which is what
        // lets two identical-looking rows reach different folders.
        QCOMPARE(w->NomJeuCour, NativeName::Decode("Caf\xE9"));
        QCOMPARE(p->messages(), QStringList());
        QCOMPARE(w->PopupCartes()->rowCount(), 19);
        // The complete game's last row is its sixteenth pair, "P16".
        QCOMPARE(w->PopupCartes()->rowTextAt(18), QStringLiteral("P16"));

        // The one shown alike: its own ten cards.
        pick(w->PopupJeux(), 0);
        QCOMPARE(w->NomJeuCour, NativeName::Decode("Caf\xE8"));
        QVERIFY(!p->messages().isEmpty());
        QVERIFY(p->messages().first().startsWith(QStringLiteral("Le dossier doit contenir 32 fichiers cartes, et non 10.")));
        QCOMPARE(w->PopupCartes()->rowTextAt(8), QStringLiteral(":Paire 06"));

        // A card saved goes into the folder of the game shown.
        pick(w->PopupJeux(), 1);
        // Back on the complete game, the kept card row is its first pair.
        QCOMPARE(w->PopupCartes()->selectedRowText(), QStringLiteral("P01"));
        p->clear();
        w->TexteC2 = QStringLiteral("Deux");
        // A changed card text plus the save flag for the second card make ActSauvF save.
        w->DrapSauverCart2 = true;
        // The Action answer accepts replacing the existing file.
        p->boxAnswers.enqueue(Platform::Button::Action);
        w->ActSauvF();
        QCOMPARE(p->messages(), QStringList { "Un fichier “P01-2.txt” existe déjà dans le jeu “" + shown
                                              + "”, souhaitez-vous le remplacer ?" });
        // The saved file is read by raw path, proving it went into the folder with the non-UTF-8
        // name and holds the text followed by a newline.
        std::ifstream saved(raw + "/Caf\xE9/Cartes/P01-2.txt", std::ios::binary);
        QCOMPARE(std::string(std::istreambuf_iterator<char>(saved), {}), std::string("Deux\n"));
        // Still exactly the two original folders, so the save did not create a folder under a
        // re-encoded name.
        QCOMPARE(TestSupport::RawEntries(raw), (QList<QByteArray> { "Caf\xE8", "Caf\xE9" }));

        // Deleting it removes that folder, and the game above becomes current.
        p->clear();
        p->boxAnswers.enqueue(Platform::Button::Cancel); // "Supprimer Jeu de cartes…"
        // Second row from the end is the delete action.
        pick(w->PopupJeux(), w->PopupJeux()->rowCount() - 2);
        QCOMPARE(p->messages(), QStringList { DeleteQuestion(shown) });
        // Only the deleted game's folder is gone; the look-alike folder stays.
        QCOMPARE(TestSupport::RawEntries(raw), QList<QByteArray> { "Caf\xE8" });
        // The other game becomes current at once; the list itself is rebuilt only when the timer
        // fires.
        QCOMPARE(w->NomJeuCour, NativeName::Decode("Caf\xE8"));
        QVERIFY(waitForTimer());
        QCOMPARE(rowsOf(w->PopupJeux()), gameListRows({ shown }));
        QCOMPARE(w->PopupJeux()->selectedRowIndex(), 0);
    }

    void promptRowEmptiesTheCurrentGame()
    {
        // An empty games folder, while the current name still refers to a game that is no longer
        // there.
        App::DossJeux = FolderItem(games);
        w->NomJeuCour = QStringLiteral("Gone");
        Fncts::DrapMenu = true;
        // With AinitProg true the rebuild is expected to act on its selection: selecting the
        // prompt row empties the current game.
        Fncts::AinitProg = true;
        w->FairePopJeux(true);
        QCOMPARE(w->NomJeuCour, QString());
        QCOMPARE(p->count(QStringLiteral("messageBox")), 1); // the rebuild's notice, no dialog after it
        // No rebuild or other command is left pending.
        QVERIFY(App::ThrPt1.isEmpty());
    }

    // ---- Action rows and the deferred rebuild.

    void relistRebuildsThroughTheTimer()
    {
        startWithGames({ QStringLiteral("Alpha"), QStringLiteral("Beta") }, QStringLiteral("Beta"));
        // Picking the current game again first, so the relist starts from a loaded game.
        pick(w->PopupJeux(), 1);
        p->clear();
        // A game added on disk after the list was built; it can appear only after the rebuild.
        makeGames({ QStringLiteral("Aardvark") });

        const int relist = w->PopupJeux()->rowCount() - 1;
        pick(w->PopupJeux(), relist);
        // Pending: handlers held, the command posted, the timer armed once.
        QVERIFY(!Fncts::DrapMenu);
        QVERIFY(!Fncts::AinitProg);
        QCOMPARE(App::ThrPt1, QStringLiteral("FairePopMjeux"));
        QCOMPARE(w->TimerAct()->period(), 10);
        QCOMPARE(w->TimerAct()->runMode(), ActionTimer::RunMode::Single);
        QCOMPARE(w->PopupJeux()->selectedRowIndex(), relist);
        QVERIFY(!w->PopupJeux()->isEnabled());
        QVERIFY(!w->PopupCartes()->isEnabled());

        // The timer fires and runs the pending rebuild.
        QVERIFY(waitForTimer());
        QVERIFY(w->PopupJeux()->isEnabled()); // the loaded game's row re-enables the controls
        QVERIFY(w->PopupCartes()->isEnabled());
        QCOMPARE(rowsOf(w->PopupJeux()),
                 gameListRows({ QStringLiteral("Aardvark"), QStringLiteral("Alpha"), QStringLiteral("Beta") }));
        // Beta is now at row 2 because "Aardvark" sorts ahead of it; the current game is found by
        // name, not by its old row.
        QCOMPARE(w->PopupJeux()->selectedRowIndex(), 2);
        QCOMPARE(w->MemPopJInd, qint16(2));
        QCOMPARE(w->NomJeuCour, QStringLiteral("Beta"));
        // After the rebuild the flags are back to true, the command is consumed and the timer is
        // off.
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(Fncts::AinitProg);
        QVERIFY(App::ThrPt1.isEmpty());
        QCOMPARE(w->TimerAct()->runMode(), ActionTimer::RunMode::Off);
        QVERIFY(p->alerts().isEmpty());
        QVERIFY(p->messages().isEmpty());
    }

    // A games folder that is a file, or a link to one, holds no games: the game
    // list finds it unusable, as the start-up does, and asks for a games folder.
    void fileAsGamesFolderIsUnusable_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("a file") << false;
        QTest::newRow("a link to a file") << true;
    }

    // The list starts out valid; only after it is built does App::DossJeux change to point at a
    // plain file or a link to one.
    void fileAsGamesFolderIsUnusable()
    {
        QFETCH(bool, link);
        startWithGames({ QStringLiteral("Alpha") }, QStringLiteral("Alpha"));
        const QString file = box->path(QStringLiteral("Jeux.txt"));
        QVERIFY(TestSupport::WriteFile(file, "pas un dossier"));
        if (link)
            QVERIFY(TestSupport::MakeLink(file, box->path(QStringLiteral("Lien"))));
        App::DossJeux = FolderItem(link ? box->path(QStringLiteral("Lien")) : file);

        // The relist makes the window read the games folder again.
        pick(w->PopupJeux(), w->PopupJeux()->rowCount() - 1);
        QVERIFY(waitForTimer());
        // The result matches a missing folder: the preferences prompt, the ChooseFolder notice,
        // and no current game.
        QCOMPARE(rowsOf(w->PopupJeux()), gameListRows({ Prompt + QStringLiteral("Préférences…") }));
        QCOMPARE(p->messages(), QStringList { ChooseFolder });
        QVERIFY(w->NomJeuCour.isEmpty());
    }

    void deferredRebuildWaitsWhileABoxIsUp()
    {
        startWithGames({ QStringLiteral("Alpha") }, QStringLiteral("Alpha"));
        // A relist is left pending before the box is shown.
        pick(w->PopupJeux(), w->PopupJeux()->rowCount() - 1);
        // Beta is added now so the test can tell whether the rebuild has already run.
        makeGames({ QStringLiteral("Beta") });

        bool firedWhileUp = false;
        // Runs while the modal box is up: the timer is expected to fire, but only re-arm itself
        // for 500 ms and keep the command, leaving 7 rows (one game, the separator, five actions)
        // untouched.
        p->onMessageBox = [&](const Platform::MessageBoxRequest &) {
            firedWhileUp = waitForTimer();
            // Re-armed for 500 ms, the command kept, nothing rebuilt yet.
            QCOMPARE(w->TimerAct()->period(), 500);
            QCOMPARE(w->TimerAct()->runMode(), ActionTimer::RunMode::Single);
            QCOMPARE(App::ThrPt1, QStringLiteral("FairePopMjeux"));
            QCOMPARE(w->PopupJeux()->rowCount(), 7);
        };
        // A modal box with a single Ok button; its onMessageBox callback runs the checks above
        // while it is shown.
        Fncts::MyDialogBox(QStringLiteral("Un message"), QString(), QStringLiteral("Ok"), QString(), QString(), 0,
                           w.get(), true, Fncts::SafeAnswer::Action);
        p->onMessageBox = nullptr;
        // Confirms the timer really fired while the box was up, so the deferral path was
        // exercised.
        QVERIFY(firedWhileUp);

        // Once the box is gone, the next firing performs the rebuild and puts the period back to
        // 10 ms.
        QVERIFY(waitForTimer());
        QCOMPARE(rowsOf(w->PopupJeux()), gameListRows({ QStringLiteral("Alpha"), QStringLiteral("Beta") }));
        QCOMPARE(w->TimerAct()->period(), 10);
        QCOMPARE(w->TimerAct()->runMode(), ActionTimer::RunMode::Off);
        QVERIFY(App::ThrPt1.isEmpty());
    }

    void timerCommandWords_data()
    {
        // Each row gives a value left in App::ThrPt1 before the timer fires, the alerts expected,
        // and the value left afterwards. An empty value or a name request starting with "+" is
        // reported; the rotation words pass silently.
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QStringList>("alerts");
        QTest::addColumn<QString>("left"); // the pending command afterwards
        QTest::newRow("nothing pending") << QString()
                                         << QStringList { QStringLiteral("Please contact the authors.\nTimerAct\nApp.ThrPt1 = ''") }
                                         << QString();
        QTest::newRow("game-name request") << QStringLiteral("+\tMon jeu")
                                           << QStringList { QStringLiteral("Please contact the authors.\nTimerAct\nApp.ThrPt1 = '+\tMon jeu'") }
                                           << QStringLiteral("+\tMon jeu");
        QTest::newRow("rotation progress") << QStringLiteral("PivotImg-Encours") << QStringList()
                                           << QStringLiteral("PivotImg-Encours");
        // The end step of a rotation (here one that gave no picture) empties it.
        QTest::newRow("rotation end") << QStringLiteral("PivotImg-Fin") << QStringList() << QString();
    }

    void timerCommandWords()
    {
        QFETCH(QString, pending);
        QFETCH(QStringList, alerts);
        QFETCH(QString, left);
        // The command is set directly and the timer armed by hand, so only TimerAct's handling of
        // the word is under test.
        App::ThrPt1 = pending;
        w->TimerAct()->setPeriod(10);
        w->TimerAct()->setRunMode(ActionTimer::RunMode::Single);
        QVERIFY(waitForTimer());
        QCOMPARE(p->alerts(), alerts);
        QCOMPARE(App::ThrPt1, left);
        // In every row the timer ends up off, including when the command is left in place.
        QCOMPARE(w->TimerAct()->runMode(), ActionTimer::RunMode::Off);
    }

    // Each action row shows the game-name dialog for its request; cancelled, it
    // changes nothing.
    void gameNameRequests_data()
    {
        QTest::addColumn<int>("fromEnd");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("proposed"); // as the dialog shows it, cleaned
        // Columns: position from the end of the list, current game, OK-button caption, proposed
        // name. The duplicate proposal appends " Bis" to the current name, so with no current game
        // only "Bis" remains.
        QTest::newRow("new") << 5 << QStringLiteral("Alpha") << u"Nouveau Jeu de cartes…"_qs
                             << QStringLiteral("Mon nouveau Jeu de cartes");
        QTest::newRow("duplicate") << 4 << QStringLiteral("Alpha") << u"Dupliquer Jeu de cartes…"_qs
                                   << QStringLiteral("Alpha Bis");
        QTest::newRow("rename") << 3 << QStringLiteral("Alpha") << u"Renommer Jeu de cartes…"_qs
                                << QStringLiteral("Alpha");
        QTest::newRow("duplicate, no game") << 4 << QString() << u"Dupliquer Jeu de cartes…"_qs
                                            << QStringLiteral("Bis");
    }

    void gameNameRequests()
    {
        QFETCH(int, fromEnd);
        QFETCH(QString, current);
        QFETCH(QString, caption);
        QFETCH(QString, proposed);
        // No current game is given, so the rows can be chosen afterwards.
        startWithGames({ QStringLiteral("Alpha"), QStringLiteral("Beta") });
        // Alpha is picked when there is a current game; otherwise Beta is picked and its name
        // cleared below, so a game is loaded but NomJeuCour is empty.
        pick(w->PopupJeux(), current.isEmpty() ? 1 : 0);
        // Set after the pick, which would otherwise have replaced it with the picked game's name.
        w->NomJeuCour = current;
        QString shownCaption;
        QString shownName;
        // Queued for the next window the seam shows: it must be the name dialog, whose button
        // caption and proposed name are read before the dialog is cancelled.
        p->windowActions.enqueue([&](QWidget *window) {
            auto *d = qobject_cast<WinNomDossJeu *>(window);
            QVERIFY(d);
            shownCaption = d->PushButtonOk()->text();
            shownName = d->EdFieldNomDossJeu()->text();
            d->PushButtonAnnul()->click();
        });
        pick(w->PopupJeux(), w->PopupJeux()->rowCount() - fromEnd);
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownName, proposed);
        // Each request leaves a one-letter word in App::ThrPt1 even when cancelled: "+" for new,
        // "d" for duplicate, "r" for rename.
        QCOMPARE(App::ThrPt1, caption == u"Nouveau Jeu de cartes…"_qs ? "+" : caption.startsWith('D') ? "d" : "r");
        // Nothing changed the current game: back to its row, no rebuild.
        QCOMPARE(w->PopupJeux()->selectedRowIndex(), int(w->MemPopJInd));
        QCOMPARE(w->TimerAct()->runMode(), ActionTimer::RunMode::Off);
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(p->alerts().isEmpty());
    }

    // ---- The unsaved-cards guard.

    void guardOnTheCardList_data()
    {
        QTest::addColumn<bool>("continueAnswer");
        // With no answer queued the question is expected to end as Revenir; Continuer is the
        // Cancel button.
        QTest::newRow("Revenir") << false;
        QTest::newRow("Continuer") << true;
    }

    void guardOnTheCardList()
    {
        QFETCH(bool, continueAnswer);
        Fncts::DrapMenu = true;
        Fncts::AinitProg = true;
        // A card list with five pairs and row 4 selected, made directly without loading a game.
        w->PopupCartes()->addRows(cardRows(5));
        w->PopupCartes()->setSelectedRowIndex(4);
        w->DrapSauverCart1 = true;
        // An unsaved picture for the first card, which Continuer is expected to drop.
        w->Co1_Elt = FolderItem(games + QStringLiteral("/photo.png"));
        p->clear();
        if (continueAnswer)
            p->boxAnswers.enqueue(Platform::Button::Cancel);

        // Row 7, the fifth pair row.
        pick(w->PopupCartes(), 7);
        QCOMPARE(p->messages(), QStringList { Unsaved }); // asked once
        QCOMPARE(p->count(QStringLiteral("beep")), 1);
        const auto box = p->eventsOf(QStringLiteral("messageBox")).first().box;
        QCOMPARE(box.actionCaption, QStringLiteral("Revenir"));
        QCOMPARE(box.cancelCaption, QStringLiteral("Continuer"));
        // Revenir is the safe answer, the one expected when the box is escaped or closed.
        QCOMPARE(box.safeAnswer, Platform::Button::Action);
        QCOMPARE(box.icon, Platform::IconKind::Note);
        // Revenir puts the row back to 4 and keeps the unsaved state; Continuer keeps row 7,
        // clears the save flag and empties Co1_Elt.
        QCOMPARE(w->PopupCartes()->selectedRowIndex(), continueAnswer ? 7 : 4);
        QCOMPARE(w->DrapSauverCart1, !continueAnswer);
        QCOMPARE(w->Co1_Elt.isNull(), continueAnswer);
    }

    void cardRowGivesTheKeyboardSinkTheFocus_data()
    {
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("row shown") << false;
        QTest::newRow("Revenir") << true;
    }

    void cardRowGivesTheKeyboardSinkTheFocus()
    {
        QFETCH(bool, unsaved);
        Fncts::DrapMenu = true;
        Fncts::AinitProg = true;
        // The window must be shown and active, or setFocus and hasFocus would not reflect real
        // keyboard focus.
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->NomJeuCour = QStringLiteral("Alpha"); // a pair row of a current game: the pair name is usable
        w->PopupCartes()->addRows(cardRows(5));
        w->PopupCartes()->setSelectedRowIndex(3);
        w->DrapSauverCart1 = unsaved;
        // Focus is put elsewhere first so the check below shows the card pick moved it.
        w->TxtFieldNomC()->setFocus();
        QVERIFY(!w->CanvFocus()->hasFocus());
        pick(w->PopupCartes(), 5);
        // The keyboard sink takes focus whether the row change went through or was undone by
        // Revenir.
        QVERIFY(w->CanvFocus()->hasFocus());
        QCOMPARE(w->PopupCartes()->selectedRowIndex(), unsaved ? 3 : 5);
    }

    void guardOnTheGameList_data()
    {
        // A row of 0 or more is counted from the top; a negative row is counted back from the end,
        // so -2 is delete and -1 is relist.
        QTest::addColumn<int>("row"); // from the end for action rows
        QTest::newRow("game row") << 0;
        QTest::newRow("delete row") << -2;
        QTest::newRow("relist row") << -1;
    }

    void guardOnTheGameList()
    {
        QFETCH(int, row);
        startWithGames({ QStringLiteral("Alpha"), QStringLiteral("Beta") });
        pick(w->PopupJeux(), 1);
        // Unsaved second card; no answer is queued, so the question ends as Revenir.
        w->DrapSauverCart2 = true;
        p->clear();
        const int target = row < 0 ? w->PopupJeux()->rowCount() + row : row;
        pick(w->PopupJeux(), target);
        // Only one question: going back to Beta's row does not trigger the guard again.
        QCOMPARE(p->messages(), QStringList { Unsaved }); // no second question on the way back
        QCOMPARE(w->PopupJeux()->selectedRowIndex(), 1);
        QCOMPARE(w->NomJeuCour, QStringLiteral("Beta"));
        QVERIFY(w->DrapSauverCart2);
        QVERIFY(App::ThrPt1.isEmpty());
        // Nothing was done: Beta is still current and selected, its folder still exists, and no
        // rebuild is pending.
        QVERIFY(QDir(games + QStringLiteral("/Beta")).exists());
    }

    // What cannot happen is told, in order with the unsaved-cards question: a
    // reload mark left on the current game (A), an action row whose text is not
    // its label (B), a row of no kind such as the separator (C).
    void oddRowsAreTold_data()
    {
        QTest::addColumn<int>("row"); // from the end
        // Columns: row from the end; text written into the row first, where empty keeps the built
        // text; whether NomJeuCour carries the ':' mark; whether a card is unsaved; the expected
        // boxes and alerts in order, each prefixed "box:" or "alert:"; and whether a rebuild ends
        // up pending.
        QTest::addColumn<QString>("rowText"); // put in the row first; empty: as built
        QTest::addColumn<bool>("mark");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QStringList>("shown"); // message boxes and alerts, in order
        QTest::addColumn<bool>("rebuilt");
        const QString header = QStringLiteral("alert:Please contact the authors.\nPopupJeux.Change\n");
        const QString a = header + QStringLiteral("NomJeuCour shouldn't be ':Beta'");
        const QString b = header + QStringLiteral("Autre \u2260 Rafraîchir popupmenu Jeu");
        // Separator alert: with two games there are eight rows and the separator is at index 2.
        const QString c = header + QStringLiteral("Me.SelectedRowIndex = 2\nMe.RowCount = 8");
        const QString question = QStringLiteral("box:") + Unsaved;
        // Reading the rows together: an unsaved-cards Revenir suppresses the separator alert (C)
        // and the rebuild, but the mark alert (A) still follows it; the relist runs even when its
        // label is wrong (B).
        QTest::newRow("separator") << -6 << "" << false << false << QStringList { c } << false;
        QTest::newRow("separator, unsaved") << -6 << "" << false << true << QStringList { question } << false;
        QTest::newRow("separator, mark") << -6 << "" << true << false << QStringList { a, c } << false;
        QTest::newRow("relist not its label") << -1 << "Autre" << false << false << QStringList { b } << true;
        QTest::newRow("relist, mark") << -1 << "" << true << false << QStringList { a } << true;
        QTest::newRow("relist, mark, unsaved") << -1 << "" << true << true << QStringList { question, a } << false;
        QTest::newRow("relist not its label, mark") << -1 << "Autre" << true << false << QStringList { a, b } << true;
    }

    void oddRowsAreTold()
    {
        QFETCH(int, row);
        QFETCH(QString, rowText);
        QFETCH(bool, mark);
        QFETCH(bool, unsaved);
        QFETCH(QStringList, shown);
        QFETCH(bool, rebuilt);
        startWithGames({ QStringLiteral("Alpha"), QStringLiteral("Beta") });
        pick(w->PopupJeux(), 1);
        const int target = w->PopupJeux()->rowCount() + row;
        // Overwrites the row's text so that the relist row no longer matches its label.
        if (!rowText.isEmpty())
            w->PopupJeux()->setItemText(target, rowText);
        // The mark is added to the name of the game that is loaded.
        if (mark)
            w->NomJeuCour = QStringLiteral(":Beta");
        w->DrapSauverCart2 = unsaved;
        p->clear();

        // Only the selection is set, without emitting activated, yet the expected boxes and alerts
        // appear, so selecting a row through setSelectedRowIndex is enough to run the handling.
        w->PopupJeux()->setSelectedRowIndex(target);
        QStringList seen;
        // Keeps only message boxes and plain alerts, in the order the seam recorded them, so their
        // relative order can be checked.
        for (const ScriptedPlatform::Event &e : p->events)
            if (e.kind == QLatin1String("messageBox"))
                seen << QStringLiteral("box:") + e.box.message;
            else if (e.kind == QLatin1String("plainAlert"))
                seen << QStringLiteral("alert:") + e.text;
        QCOMPARE(seen, shown);
        // In every row the mark is dropped and Beta stays current.
        QCOMPARE(w->NomJeuCour, QStringLiteral("Beta"));
        QCOMPARE(App::ThrPt1, rebuilt ? QStringLiteral("FairePopMjeux") : QString());
        // When a rebuild is pending the selection stays on the chosen row until the timer fires;
        // otherwise it returns to Beta's row.
        QCOMPARE(w->PopupJeux()->selectedRowIndex(), rebuilt ? target : 1);
    }

    void guardLeavesTextEditing()
    {
        // Segment 0 selected stands for text editing in progress.
        w->SegButtEditTxt()->setSegmentSelected(0, true);
        // With text being edited the guard returns false, deselects the segment, marks the first
        // card unsaved and asks the question.
        QVERIFY(!w->VrifCartesSauvees());
        QVERIFY(!w->SegButtEditTxt()->isSegmentSelected(0));
        QVERIFY(w->DrapSauverCart1);
        QCOMPARE(p->messages(), QStringList { Unsaved });
        p->clear();
        w->DrapSauverCart1 = false;
        // With nothing unsaved it returns true without a beep or a box.
        QVERIFY(w->VrifCartesSauvees());
        QVERIFY(p->events.isEmpty()); // nothing unsaved: no beep, no box
    }

    // ---- Deleting the current game.

    void deleteRemovesAndShowsTheRowAbove_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("selected");
        // Columns: row to delete, expected current game just after the delete, rows left after the
        // rebuild, and the row selected then. The game above the deleted one becomes current;
        // deleting the first game leaves no game above, so the name is empty until the rebuild
        // selects the new first row.
        QTest::newRow("middle game") << 1 << QStringLiteral("a/b") << QStringList { QStringLiteral("a/b"), QStringLiteral("Zèbre") } << 0;
        QTest::newRow("last game") << 2 << QStringLiteral("Chats & Chiens") << QStringList { QStringLiteral("a/b"), QStringLiteral("Chats & Chiens") } << 1;
        QTest::newRow("first game, stored with ':'") << 0 << QString() << QStringList { QStringLiteral("Chats & Chiens"), QStringLiteral("Zèbre") } << 0;
    }

    void deleteRemovesAndShowsTheRowAbove()
    {
        QFETCH(int, row);
        QFETCH(QString, after);
        QFETCH(QStringList, left);
        QFETCH(int, selected);
        startWithGames({ QStringLiteral("Chats & Chiens"), QStringLiteral("a:b"), QStringLiteral("Zèbre") });
        pick(w->PopupJeux(), row);
        const QString game = w->NomJeuCour;
        // Puts a card file into the game's folder so a non-empty folder is deleted; '/' in the
        // shown name is mapped to ':' to reach the folder name on disk.
        QVERIFY(TestSupport::WriteFile(games + QLatin1Char('/') + QString(game).replace('/', ':') + QStringLiteral("/Cartes/Lion-1.png"), "x"));
        p->clear();
        p->boxAnswers.enqueue(Platform::Button::Cancel); // "Supprimer Jeu de cartes…"

        pick(w->PopupJeux(), w->PopupJeux()->rowCount() - 2);
        QCOMPARE(p->messages(), QStringList { DeleteQuestion(game) });
        const auto box = p->eventsOf(QStringLiteral("messageBox")).first().box;
        QCOMPARE(box.actionCaption, QStringLiteral("Ne pas supprimer"));
        // The destructive choice is the Cancel button, captioned with the menu text, while the
        // safe Action button is "Ne pas supprimer".
        QCOMPARE(box.cancelCaption, QStringLiteral("Supprimer Jeu de cartes…"));
        QCOMPARE(box.safeAnswer, Platform::Button::Action);
        QCOMPARE(p->count(QStringLiteral("beep")), 1);
        // The folder is gone immediately; only the list rebuild is deferred.
        QVERIFY(!FolderItem(games + QLatin1Char('/') + QString(game).replace('/', ':')).exists());
        QCOMPARE(w->NomJeuCour, after);
        QCOMPARE(App::ThrPt1, QStringLiteral("FairePopMjeux"));

        QVERIFY(waitForTimer());
        QCOMPARE(rowsOf(w->PopupJeux()), gameListRows(left));
        QCOMPARE(w->PopupJeux()->selectedRowIndex(), selected);
        // After the rebuild the selected row's game is current, including in the first-game row,
        // where it was empty until then.
        QCOMPARE(w->NomJeuCour, left.at(selected));
    }

    void deleteDeclinedLeavesEverything_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Ne pas supprimer") << int(Platform::Button::Action);
        // -1 means no answer is queued, so the seam's own default is used; this stands for Escape,
        // Return or closing the box.
        QTest::newRow("Escape, Return or closing") << -1;
        QTest::newRow("no button") << int(Platform::Button::None);
    }

    void deleteDeclinedLeavesEverything()
    {
        QFETCH(int, answer);
        startWithGames({ QStringLiteral("Alpha"), QStringLiteral("Beta") });
        pick(w->PopupJeux(), 1);
        p->clear();
        // Only real button values are queued.
        if (answer >= 0)
            p->boxAnswers.enqueue(Platform::Button(answer));
        pick(w->PopupJeux(), w->PopupJeux()->rowCount() - 2);
        QCOMPARE(p->messages(), QStringList { DeleteQuestion(QStringLiteral("Beta")) });
        QVERIFY(QDir(games + QStringLiteral("/Beta/Cartes")).exists());
        QCOMPARE(w->NomJeuCour, QStringLiteral("Beta"));
        QCOMPARE(w->PopupJeux()->selectedRowIndex(), 1);
        QVERIFY(App::ThrPt1.isEmpty());
        // A declined delete leaves no pending command and the timer off.
        QCOMPARE(w->TimerAct()->runMode(), ActionTimer::RunMode::Off);
    }

    void deleteWithoutGameOrFolderReports_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("folderUsable");
        QTest::newRow("folder already gone") << QStringLiteral("Gone") << true;
        QTest::newRow("games folder unusable") << QStringLiteral("Alpha") << false;
    }

    void deleteWithoutGameOrFolderReports()
    {
        QFETCH(QString, current);
        QFETCH(bool, folderUsable);
        makeGames({ QStringLiteral("Alpha") });
        App::DossJeux = FolderItem(folderUsable ? games : games + QStringLiteral("/Missing"));
        w->NomJeuCour = current;
        p->boxAnswers.enqueue(Platform::Button::Cancel);
        // Called directly, bypassing the popup and the unsaved-cards guard.
        w->SupprimJeuCcour();
        // The question is still asked; after confirmation the failure is reported with FolderError
        // in a caution box, one beep for each box.
        QCOMPARE(p->messages(), QStringList({ DeleteQuestion(current), FolderError }));
        QCOMPARE(p->eventsOf(QStringLiteral("messageBox")).at(1).box.icon, Platform::IconKind::Caution);
        QCOMPARE(p->count(QStringLiteral("beep")), 2);
        QCOMPARE(w->NomJeuCour, current);
        QVERIFY(QDir(games + QStringLiteral("/Alpha")).exists());
    }

    // Without a current game: one beep, no question about a game without a name.
    void deleteWithoutGameAsksNothing()
    {
        makeGames({ QStringLiteral("Alpha") });
        App::DossJeux = FolderItem(games);
        w->NomJeuCour.clear();
        w->SupprimJeuCcour();
        QCOMPARE(p->messages(), QStringList());
        QCOMPARE(p->count(QStringLiteral("beep")), 1);
        QVERIFY(QDir(games + QStringLiteral("/Alpha")).exists());
    }

    void deleteNeverFollowsALinkOut()
    {
        const QString outside = box->path(QStringLiteral("Outside"));
        QVERIFY(TestSupport::WriteFile(outside + QStringLiteral("/keep.png"), "x"));
        startWithGames({ QStringLiteral("Alpha"), QStringLiteral("Beta") });
        // A link inside the game's Cartes folder pointing outside the games folder.
        QVERIFY(TestSupport::MakeLink(outside, games + QStringLiteral("/Beta/Cartes/Linked")));
        pick(w->PopupJeux(), 1);
        p->boxAnswers.enqueue(Platform::Button::Cancel);
        w->SupprimJeuCcour();
        // The game folder is gone, yet the file behind the link survives, so the delete removes
        // the link itself rather than what it points to.
        QVERIFY(!QFileInfo::exists(games + QStringLiteral("/Beta")));
        QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.png")));
        // The game above becomes current, as in the popup-driven delete.
        QCOMPARE(w->NomJeuCour, QStringLiteral("Alpha"));
    }

    void lockedFileKeepsTheGameWhole()
    {
        startWithGames({ QStringLiteral("Alpha"), QStringLiteral("Beta") });
        const QString locked = games + QStringLiteral("/Beta/Cartes/Lion-1.png");
        QVERIFY(TestSupport::WriteFile(locked, CardFileFixtures::Picture(100, 142)));
        QVERIFY(TestSupport::WriteFile(games + QStringLiteral("/Beta/Copyright.txt"), "c"));
        // The test is skipped on file systems where a file cannot be made undeletable.
        if (!TestSupport::MakeUndeletable(locked))
            QSKIP("this file system can't lock a file");
        pick(w->PopupJeux(), 1);
        p->clear();
        p->boxAnswers.enqueue(Platform::Button::Cancel);
        pick(w->PopupJeux(), w->PopupJeux()->rowCount() - 2);
        // Unlocked right after the attempt, before any check, so a failing check does not leave a
        // file the sandbox cannot remove.
        TestSupport::MakeDeletable(locked);

        // Nothing goes: the game stays whole and current, the list as it was.
        QCOMPARE(p->messages(), QStringList({ DeleteQuestion(QStringLiteral("Beta")), FolderError }));
        QVERIFY(QFileInfo::exists(games + QStringLiteral("/Beta/Copyright.txt")));
        QVERIFY(QFileInfo::exists(locked));
        QCOMPARE(w->NomJeuCour, QStringLiteral("Beta"));
        QVERIFY(App::ThrPt1.isEmpty());
        QCOMPARE(rowsOf(w->PopupJeux()), gameListRows({ QStringLiteral("Alpha"), QStringLiteral("Beta") }));
        QCOMPARE(w->PopupJeux()->selectedRowIndex(), 1);
    }

    void deleteMenuCommand_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("deleted");
        // Revenir is Action; Continuer and the delete confirmation are both the Cancel button.
        // Answers are used in order, first by the unsaved-cards guard and then by the delete
        // question.
        const int revenir = int(Platform::Button::Action);
        const int continuer = int(Platform::Button::Cancel);
        const int supprimer = int(Platform::Button::Cancel);
        const QString question = DeleteQuestion(QStringLiteral("Beta"));
        // A disabled menu item asks nothing, so the queued answer goes unused and nothing is
        // deleted.
        QTest::newRow("item disabled") << false << false << QList<int> { supprimer } << QStringList() << false;
        QTest::newRow("confirmed") << true << false << QList<int> { supprimer } << QStringList { question } << true;
        // Revenir stops before the delete question, so the second queued answer is never used.
        QTest::newRow("unsaved, Revenir") << true << true << QList<int> { revenir, supprimer } << QStringList { Unsaved } << false;
        QTest::newRow("unsaved, Continuer") << true << true << QList<int> { continuer, supprimer }
                                            << QStringList { Unsaved, question } << true;
    }

    void deleteMenuCommand()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, unsaved);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, messages);
        QFETCH(bool, deleted);
        startWithGames({ QStringLiteral("Alpha"), QStringLiteral("Beta") });
        pick(w->PopupJeux(), 1);
        w->DrapSauverCart1 = unsaved;
        p->clear();
        for (const int a : answers)
            p->boxAnswers.enqueue(Platform::Button(a));

        // The menu bar must be installed before FichierSuppJeuC() is used.
        App::InstallMenuBar(*w);
        FichierSuppJeuC()->setEnabled(enabled);
        // The handler is expected to return true in every row, including when the item is
        // disabled.
        QVERIFY(App::FichierSuppJeuC_Action());
        QCOMPARE(p->messages(), messages);
        QCOMPARE(QFileInfo::exists(games + QStringLiteral("/Beta")), !deleted);
        // Rebuilt at once: the game above is current and loaded.
        QCOMPARE(rowsOf(w->PopupJeux()),
                 gameListRows(deleted ? QStringList { QStringLiteral("Alpha") }
                                      : QStringList { QStringLiteral("Alpha"), QStringLiteral("Beta") }));
        QCOMPARE(w->NomJeuCour, deleted ? QStringLiteral("Alpha") : QStringLiteral("Beta"));
        QCOMPARE(w->PopupJeux()->selectedRowIndex(), deleted ? 0 : 1);
        QVERIFY(App::ThrPt1.isEmpty());
    }

    // ---- Keys on the keyboard sink.

    void keys_data()
    {
        // Columns: key, whether Alt is held, starting game and card rows, expected game and card
        // rows, and the number of beeps.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<int>("gameFrom");
        QTest::addColumn<int>("cardFrom");
        QTest::addColumn<int>("gameTo");
        QTest::addColumn<int>("cardTo");
        QTest::addColumn<int>("beeps");

        // Games: Alpha and Gamma complete (rows 3 to 18 all pairs), Beta with five
        // pairs (first blank pair row 8).
        QTest::newRow("return: first blank pair") << int(Qt::Key_Return) << false << 1 << 0 << 1 << 8 << 0;
        QTest::newRow("keypad enter: first blank pair") << int(Qt::Key_Enter) << false << 1 << 4 << 1 << 8 << 0;
        QTest::newRow("return on the blank pair") << int(Qt::Key_Return) << false << 1 << 8 << 1 << 8 << 1;
        QTest::newRow("return, all pairs there") << int(Qt::Key_Return) << false << 0 << 3 << 0 << 3 << 1;
        // Alt with Return or Enter only beeps.
        QTest::newRow("alt return") << int(Qt::Key_Return) << true << 1 << 0 << 1 << 0 << 1;
        QTest::newRow("alt enter") << int(Qt::Key_Enter) << true << 1 << 0 << 1 << 0 << 1;
        // Up and Down move one card row and beep at either end.
        QTest::newRow("up") << int(Qt::Key_Up) << false << 1 << 4 << 1 << 3 << 0;
        QTest::newRow("up on row 0") << int(Qt::Key_Up) << false << 1 << 0 << 1 << 0 << 1;
        QTest::newRow("down") << int(Qt::Key_Down) << false << 1 << 4 << 1 << 5 << 0;
        QTest::newRow("down on the last row") << int(Qt::Key_Down) << false << 1 << 18 << 1 << 18 << 1;
        // Alt with Up or Down moves to the game above or below, keeping the card row, and beeps at
        // the first or last game.
        QTest::newRow("alt up: game above") << int(Qt::Key_Up) << true << 1 << 4 << 0 << 4 << 0;
        QTest::newRow("alt up on the first game") << int(Qt::Key_Up) << true << 0 << 4 << 0 << 4 << 1;
        QTest::newRow("alt down: next game") << int(Qt::Key_Down) << true << 1 << 4 << 2 << 4 << 0;
        QTest::newRow("alt down on the last game") << int(Qt::Key_Down) << true << 2 << 4 << 2 << 4 << 1;
        // With the swap button hidden, Left and Right do nothing and stay silent.
        QTest::newRow("left, swap hidden: silent") << int(Qt::Key_Left) << false << 1 << 1 << 1 << 1 << 0;
        QTest::newRow("right, swap hidden: silent") << int(Qt::Key_Right) << false << 1 << 2 << 1 << 2 << 0;
        QTest::newRow("other key") << int(Qt::Key_A) << false << 1 << 4 << 1 << 4 << 0;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(bool, alt);
        QFETCH(int, gameFrom);
        QFETCH(int, cardFrom);
        QFETCH(int, gameTo);
        QFETCH(int, cardTo);
        QFETCH(int, beeps);
        // Sorted, the games are Alpha at row 0, Beta at row 1 and Gamma at row 2; Beta has only
        // five pairs.
        QVERIFY(CardListFixtures::MakeGame(games, QStringLiteral("Alpha"), CardListFixtures::CompleteGame()));
        QVERIFY(CardListFixtures::MakeGame(games, QStringLiteral("Gamma"), CardListFixtures::CompleteGame()));
        QVERIFY(CardListFixtures::MakeGame(games, QStringLiteral("Beta"),
                                           QStringList { QStringLiteral("Copyright.txt"), QStringLiteral("Fond.png"),
                                                         QStringLiteral("Dos.png") }
                                               + CardListFixtures::PairFiles(5)));
        // The games come from the fixtures, so no more folders are needed; the list is simply
        // built over them.
        startWithGames({});
        pick(w->PopupJeux(), gameFrom);
        QCOMPARE(w->PopupCartes()->rowCount(), 19);
        w->PopupCartes()->setSelectedRowIndex(cardFrom);
        // Hides the swap button so the Left and Right rows see it hidden.
        w->PushButtInvCart()->setVisible(false);
        if (alt)
            p->heldKeys.insert(Qt::Key_Alt);
        p->clear();

        // Keys go to the keyboard sink, CanvFocus, as a user's typing would.
        QTest::keyClick(w->CanvFocus(), Qt::Key(key));
        QCOMPARE(w->PopupJeux()->selectedRowIndex(), gameTo);
        QCOMPARE(w->NomJeuCour, w->PopupJeux()->rowTextAt(gameTo)); // a game moved to is loaded
        QCOMPARE(w->PopupCartes()->selectedRowIndex(), cardTo);
        QCOMPARE(p->count(QStringLiteral("beep")), beeps);
        QVERIFY(p->messages().isEmpty());
    }

    void keysOnlyWhileMenusAreFree()
    {
        startWithGames({ QStringLiteral("Alpha"), QStringLiteral("Beta") });
        w->PopupCartes()->addRows(cardRows(5));
        w->PopupCartes()->setSelectedRowIndex(4);
        // Menus marked busy: the keys below must neither move the selection nor beep.
        Fncts::DrapMenu = false;
        for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Up, Qt::Key_Down })
            QTest::keyClick(w->CanvFocus(), key);
        QCOMPARE(w->PopupCartes()->selectedRowIndex(), 4);
        QCOMPARE(p->count(QStringLiteral("beep")), 0);
    }

    void keysOnlyRememberRowsDuringStartUp()
    {
        // A card list with five pairs, so the first blank pair is row 8.
        w->PopupCartes()->addRows(cardRows(5));
        Fncts::DrapMenu = true;
        // Start-up state: AinitProg false while the program sets up its controls.
        Fncts::AinitProg = false;
        w->DrapSauverCart1 = true;
        QTest::keyClick(w->CanvFocus(), Qt::Key_Return);
        // Return still moves to the first blank pair, and the unsaved card raises no question.
        QCOMPARE(w->PopupCartes()->selectedRowIndex(), 8);
        QVERIFY(p->messages().isEmpty()); // no guard while the program sets the controls
    }
};

// Generates main, which creates the application object and runs each private slot with init before
// it and cleanup after it.
QTEST_MAIN(TestWinMainGameList)
#include "tst_winmain_gamelist.moc"
