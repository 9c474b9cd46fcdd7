// WinMain's card list rebuild on small fixture games, with the dialogs answered
// by the seam: rows and per-row tables, the alerts in order, the deletion offers,
// the counts line, the score-file name and the selected row.
#include "CardListFixtures.h"
#include "TestSupport.h"

#include "app/App.h"
#include "controls/PopupList.h"
#include "mainwindow/WinMain.h"
#include "Sandbox.h"
#include "util/Fncts.h"

#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace CardListFixtures;
using namespace CardListFixtures::Shown;
using Button = Platform::Button;
using TestSupport::Present;

namespace {

// Builds the expected rows for the blank pair slots, numbered from `from` up to 16 with two digits
// and no extensions, so the list always reaches sixteen pairs. For example, blankRows(6) gives
// eleven rows, ":Paire 06|||F" to ":Paire 16|||F", and blankRows(17) gives none.
QStringList blankRows(int from)
{
    QStringList rows;
    for (int i = from; i <= 16; ++i)
        rows << QStringLiteral(":Paire %1|||F").arg(i, 2, 10, QLatin1Char('0'));
    return rows;
}

// Builds the expected rows for `count` pairs named P01, P02 and so on, each with the same two
// extensions and ordered flag F. For example, pairRows(2, ".png", ".txt") gives "P01|.png|.txt|F"
// and "P02|.png|.txt|F".
QStringList pairRows(int count, const QString &ext1, const QString &ext2)
{
    QStringList rows;
    for (int i = 1; i <= count; ++i)
        rows << QStringLiteral("P%1|%2|%3|F").arg(i, 2, 10, QLatin1Char('0')).arg(ext1, ext2);
    return rows;
}

} // namespace

// One WinMain is made for the whole run and shared by every test function, so each function starts
// from what the one before it left. All games are made in the one sandbox games folder, each under
// a name of its own.
class TestWinMainCardList : public QObject
{
    Q_OBJECT

private:
    // Held in an optional so it can be made in initTestCase and destroyed in cleanupTestCase after
    // the window, rather than with the test object.
    std::optional<Sandbox> m_box;
    QString m_games; // the games folder, in the sandbox
    // Owned here: created in initTestCase and deleted in cleanupTestCase.
    WinMain *m_win = nullptr;

    // Every row of PopupCartes with its table entries, "text|c1ext|c2ext|T/F".
    QStringList shownRows() const
    {
        QStringList rows;
        PopupList *list = m_win->PopupCartes();
        for (int i = 0; i < list->rowCount(); ++i) {
            // QList::value gives an empty string or false past the end of a table, so a row
            // missing from one of the three tables shows empty extensions and "F" instead of
            // failing.
            rows << list->rowTextAt(i) + "|" + m_win->PopC1ext.value(i) + "|" + m_win->PopC2ext.value(i) + "|"
                    + (m_win->PopOrdo.value(i) ? "T" : "F");
        }
        return rows;
    }

    // Points the window at `game` and rebuilds its card list, with true as the first argument.
    // rowText and rowIndex pass through to choose the selected row; -1 means no index.
    void rebuild(const QString &game, bool alertsOn, const QString &rowText = QString(), int rowIndex = -1)
    {
        m_win->NomJeuCour = game;
        m_win->FairePopCartes(true, alertsOn, rowText, qint16(rowIndex));
    }

    // With an empty item the result ends in "/", which locations() chops off to get the game
    // folder's own path.
    QString path(const QString &game, const QString &item) const { return m_games + "/" + game + "/" + item; }

private slots:
    void initTestCase()
    {
        // The sandbox and its games folder are set up before the window is made and opened.
        m_box.emplace();
        m_games = m_box->useGamesFolder();
        m_win = new WinMain;
        m_win->OpenEmptyWindow();
    }

    void cleanupTestCase()
    {
        delete m_win;
        m_box.reset();
    }

    // Runs before each test function. rowSelection sets AinitProg from its data, so both flags are
    // put back to true here.
    void init()
    {
        Fncts::AinitProg = true;
        Fncts::DrapMenu = true;
    }

    void cardList_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("counts");

        QTest::newRow("complete game")
            << CompleteGame() << QStringList()
            << (QStringList { "Copyright jeu|.txt||F", "Fond jeu|.png||F", "Dos carte|.png||F" } + pairRows(16, ".png", ".txt"))
            << " 1 copyright, 1 fond, 1 dos, 32 cartes - 16 paires";
        QTest::newRow("game without card files")
            << QStringList { "Fond.jpeg", "Cartes/" } << QStringList { CountAlert(0) }
            << (QStringList { "Copyright jeu|||F", "Fond jeu|.jpeg||F", "Dos carte|||F" } + blankRows(1))
            << " 0 copyright, 1 fond, 0 dos, 0 cartes - 0 paires";
        // Five pairs give 3 fixed rows, 5 pair rows and blankRows(6)'s 11 blank rows, 19 rows in
        // all, with one count alert for the ten cards.
        QTest::newRow("five pairs")
            << PairFiles(5) << QStringList { CountAlert(10) }
            << (QStringList { "Copyright jeu|||F", "Fond jeu|||F", "Dos carte|||F" } + pairRows(5, ".png", ".png") + blankRows(6))
            << " 0 copyright, 0 fond, 0 dos, 10 cartes - 5 paires";
        QTest::newRow("seventeen pairs: 20 rows, no blank row")
            << PairFiles(17) << QStringList { CountAlert(34) }
            << (QStringList { "Copyright jeu|||F", "Fond jeu|||F", "Dos carte|||F" } + pairRows(17, ".png", ".png"))
            << " 0 copyright, 0 fond, 0 dos, 34 cartes - 17 paires";
        // A lone card gets a row of its own, with the file in the second column and the ordered
        // flag T. An unpaired alert follows the count alert, and the card still counts as one
        // pair.
        QTest::newRow("Lion-B.png alone")
            << QStringList { "Cartes/Lion-B.png" } << QStringList { CountAlert(1), "Lion-B" + Unpaired }
            << (QStringList { "Copyright jeu|||F", "Fond jeu|||F", "Dos carte|||F", "Lion||.png|T" } + blankRows(2))
            << " 0 copyright, 0 fond, 0 dos, 1 cartes - 1 paires";
        // Names are matched regardless of letter case; the row takes the case of "lion-a.png".
        QTest::newRow("lion-a.png with Lion-b.png")
            << QStringList { "Cartes/lion-a.png", "Cartes/Lion-b.png" } << QStringList { CountAlert(2) }
            << (QStringList { "Copyright jeu|||F", "Fond jeu|||F", "Dos carte|||F", "lion|.png|.png|T" } + blankRows(2))
            << " 0 copyright, 0 fond, 0 dos, 2 cartes - 1 paires";
        // A number and a letter don't match. The result is a mismatch alert, then each card
        // unpaired in a row of its own, the letter one ordered (T); two cards count as two pairs.
        QTest::newRow("Lion-1.png with Lion-A.png")
            << QStringList { "Cartes/Lion-1.png", "Cartes/Lion-A.png" }
            << QStringList { CountAlert(2), "Lion-1 … Lion-A" + Mismatch, "Lion-1" + Unpaired, "Lion-A" + Unpaired }
            << (QStringList { "Copyright jeu|||F", "Fond jeu|||F", "Dos carte|||F", "Lion|.png||F", "Lion|.png||T" } + blankRows(3))
            << " 0 copyright, 0 fond, 0 dos, 2 cartes - 2 paires";
        // Three files give three rows and three pairs, and each of the two Lion-2 files gets its
        // own unpaired alert.
        QTest::newRow("Lion-1.png with Lion-2.png and Lion-2.gif")
            << QStringList { "Cartes/Lion-1.png", "Cartes/Lion-2.png", "Cartes/Lion-2.gif" }
            << QStringList { CountAlert(3), "Lion-1" + Unpaired, "Lion-2 … Lion-2" + Mismatch, "Lion-2" + Unpaired,
                             "Lion-2" + Unpaired }
            << (QStringList { "Copyright jeu|||F", "Fond jeu|||F", "Dos carte|||F", "Lion||.gif|F", "Lion||.png|F",
                              "Lion|.png||F" } + blankRows(4))
            << " 0 copyright, 0 fond, 0 dos, 3 cartes - 3 paires";
        // The pair row keeps ".PNG" as written, while the Fond row shows ".png".
        QTest::newRow("Lion-1.png with Lion-2.txt, letter case of the extensions kept")
            << QStringList { "Cartes/Lion-1.PNG", "Cartes/lion-2.txt", "Fond.PNG" } << QStringList { CountAlert(2) }
            << (QStringList { "Copyright jeu|||F", "Fond jeu|.png||F", "Dos carte|||F", "Lion|.PNG|.txt|F" } + blankRows(2))
            << " 0 copyright, 1 fond, 0 dos, 2 cartes - 1 paires";
    }

    // Builds the game named by the data tag, then rebuilds its list twice on the same files. With
    // alerts on, every message must come with its own beep and the first pair row is selected.
    // With alerts off, there is no dialog or beep at all, but the rows and counts line are the
    // same.
    void cardList()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, rows);
        QFETCH(QString, counts);
        const QString game = QTest::currentDataTag();
        QVERIFY(MakeGame(m_games, game, items));
        {
            ScriptedPlatform seam;
            rebuild(game, true);
            QCOMPARE(seam.messages(), messages);
            QCOMPARE(seam.count("beep"), messages.size());
            QCOMPARE(shownRows(), rows);
            QCOMPARE(m_win->LabNbCartes()->text(), counts);
            QCOMPARE(m_win->PopupCartes()->selectedRowIndex(), 3);
        }
        {
            // Alerts off: the same rows, nothing shown.
            ScriptedPlatform seam;
            rebuild(game, false);
            QVERIFY(seam.events.isEmpty());
            QCOMPARE(shownRows(), rows);
            QCOMPARE(m_win->LabNbCartes()->text(), counts);
        }
    }

    void refusedItemsAlertsAndOffers()
    {
        const QString outside = m_games + "/../outside-refused";
        QVERIFY(TestSupport::WriteFile(outside + "/fond.png", "keep"));
        QVERIFY(MakeGame(m_games, "Refus", {
            "Copyright.txt/", "Copyright.txt/notes.txt", "Fond.png->" + outside + "/fond.png", "Fond.gif", "Dos.png",
            "Cartes/Lion-1.png", "Cartes/Lion-2.png", "Cartes/Ours.png", "Cartes/Ours-1.doc", "Cartes/Sub/",
            "Cartes/Sub/lien->" + outside, "Cartes/Lien-1.png->" + outside + "/fond.png", "Cartes/.DS_Store",
            "Cartes/Ti:gre.png" }));
        ScriptedPlatform seam;
        // Seven check alerts answered "Ok", then the offers.
        for (int i = 0; i < 8; ++i)
            seam.boxAnswers << Button::Action;
        seam.boxAnswers << Button::Action << Button::Action << Button::Cancel << Button::Action << Button::None
                        << Button::Action << Button::Cancel;
        rebuild("Refus", true);
        // The alerts show a colon in a name as "/", while the offer keeps "Ti:gre.png". The count
        // alert counts 2 cards, Lion-1 and Lion-2.
        QCOMPARE(seam.messages(), QStringList({
            "Copyright.txt" + AliasPack,
            "Fond.png" + AliasPack,
            "Lien-1.png" + AliasPack,
            "Ours-1.doc" + BadType,
            "Ours.png" + BadName,
            "Sub" + AliasPack,
            "Ti/gre.png" + BadName,
            CountAlert(2),
            DeleteOffer("Copyright.txt"),
            DeleteOffer("Fond.png"),
            DeleteOffer("Lien-1.png"),
            DeleteOffer("Ours-1.doc"),
            DeleteOffer("Ours.png"),
            DeleteOffer("Sub"),
            DeleteOffer("Ti:gre.png"),
        }));
        // Fifteen beeps, one per message.
        QCOMPARE(seam.count("beep"), 15);
        QCOMPARE(shownRows().mid(0, 4), QStringList({ "Copyright jeu|||F", "Fond jeu|.gif||F", "Dos carte|.png||F",
                                                      "Lion|.png|.png|F" }));
        // Fond.gif stays as the one background and Dos.png as the back.
        QCOMPARE(m_win->LabNbCartes()->text(), QStringLiteral(" 0 copyright, 1 fond, 1 dos, 2 cartes - 1 paires"));
        QVERIFY(!Present(path("Refus", "Copyright.txt")));
        QVERIFY(!Present(path("Refus", "Fond.png")));
        QVERIFY(Present(path("Refus", "Cartes/Lien-1.png")));
        QVERIFY(!Present(path("Refus", "Cartes/Ours-1.doc")));
        QVERIFY(Present(path("Refus", "Cartes/Ours.png")));
        QVERIFY(!Present(path("Refus", "Cartes/Sub")));
        QVERIFY(Present(path("Refus", "Cartes/Ti:gre.png")));
        QVERIFY(Present(path("Refus", "Cartes/.DS_Store")));
        // What the links pointed to is whole.
        QVERIFY(QFileInfo(outside + "/fond.png").isFile());

        // The next rebuild offers again what stayed.
        seam.clear();
        // Only the three items kept above (Lien-1.png, Ours.png and Ti:gre.png) are offered again.
        rebuild("Refus", true);
        QCOMPARE(seam.messages().filter("supprimer").size(), 3);
    }

    // The first Cancel, on the A.doc alert, silences the later alerts: B.doc's, the count alert
    // and Lion-B's unpaired one. B.doc then gets no offer, and the second Cancel keeps A.doc. The
    // card rows are still built.
    void nePlusAlerterSilencesTheRest()
    {
        QVERIFY(MakeGame(m_games, "Silence", { "Cartes/A.doc", "Cartes/B.doc", "Cartes/Lion-B.png" }));
        ScriptedPlatform seam;
        seam.boxAnswers << Button::Cancel << Button::Cancel;
        rebuild("Silence", true);
        QCOMPARE(seam.messages(), QStringList({ "A.doc" + BadType, DeleteOffer("A.doc") }));
        QVERIFY(Present(path("Silence", "Cartes/A.doc")));
        QCOMPARE(shownRows().at(3), QStringLiteral("Lion||.png|T"));
    }

    // Three games for the Cartes folder: one with it missing, one with it present as a file the
    // user deletes, and one with it present as a file that stays.
    void cardsFolderStep()
    {
        QVERIFY(MakeGame(m_games, "SansCartes", { "Copyright.txt" }));
        QVERIFY(MakeGame(m_games, "CartesFichier", { "Cartes" }));
        QVERIFY(MakeGame(m_games, "CartesGarde", { "Cartes" }));
        {
            // Missing: made without a word (beyond the count alert).
            ScriptedPlatform seam;
            rebuild("SansCartes", true);
            QCOMPARE(seam.messages(), QStringList({ CountAlert(0) }));
            QVERIFY(QFileInfo(path("SansCartes", "Cartes")).isDir());
        }
        {
            // A refused "Cartes" file that the user deletes: an empty folder follows in the same call.
            ScriptedPlatform seam;
            // Answers the alias alert, the count alert and then the offer, which deletes the file.
            seam.boxAnswers << Button::Action << Button::Action << Button::Action;
            rebuild("CartesFichier", true);
            QCOMPARE(seam.messages(), QStringList({ "Cartes" + AliasPack, CountAlert(0), DeleteOffer("Cartes") }));
            QVERIFY(QFileInfo(path("CartesFichier", "Cartes")).isDir());
        }
        {
            // Kept (alerts off: no offer): told that "Cartes" could not be made, whatever the alerts.
            ScriptedPlatform seam;
            // Alerts are off, so there is no offer and the file stays; the message that the folder
            // could not be made still comes.
            rebuild("CartesGarde", false);
            QCOMPARE(seam.messages(), QStringList({ "Le dossier “Cartes” de ce dossier de jeu de cartes n'existait "
                                                    "pas et n'a pas pu être créé." }));
            QVERIFY(QFileInfo(path("CartesGarde", "Cartes")).isFile());
        }
    }

    // Ailleurs has no folder in the sandbox, and the first argument is false. The rebuild still
    // turns the picture-size alert back on, shows the three fixed rows and sixteen blank pairs,
    // gives a zero count alert, and builds a score-file name from the game name.
    void nothingToScan()
    {
        ScriptedPlatform seam;
        m_win->NomJeuCour = "Ailleurs";
        m_win->DrapAlrtTaillImg = false;
        m_win->FairePopCartes(false, true, QString(), -1);
        QVERIFY(m_win->DrapAlrtTaillImg);
        QCOMPARE(seam.messages(), QStringList({ CountAlert(0) }));
        QCOMPARE(shownRows(), QStringList({ "Copyright jeu|||F", "Fond jeu|||F", "Dos carte|||F" }) + blankRows(1));
        QCOMPARE(m_win->LabScore()->text(), QStringLiteral("Nom du fichier score : Scores 00C Ailleurs.txt"));
    }

    // The hook records the counts line while the count alert is on screen; it holds "…" until the
    // alerts are done.
    void waitingTextWhileAlerting()
    {
        QVERIFY(MakeGame(m_games, "Attente", { "Cartes/" }));
        ScriptedPlatform seam;
        QString shown;
        seam.onMessageBox = [&](const Platform::MessageBoxRequest &) { shown = m_win->LabNbCartes()->text(); };
        rebuild("Attente", true);
        QCOMPARE(shown, QStringLiteral("…"));
    }

    // The expected score-file names follow from each row's game name and card files; a "+" game
    // with no pairs gives the name with no suffix.
    void scoreFileName_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("label");
        QTest::newRow("own file") << "Savane" << QStringList { "Cartes/L-1.png", "Cartes/L-2.txt" }
                                  << "Nom du fichier score : Scores 00C Savane.txt";
        QTest::newRow("collection, pictures and texts")
            << "Animaux#Savane+" << QStringList { "Cartes/L-1.png", "Cartes/L-2.txt" }
            << "Nom du fichier score : Scores 00C Animaux# I T.txt";
        QTest::newRow("sounds in ordered pairs") << "Savane+" << QStringList { "Cartes/L-A.wav", "Cartes/L-B.mp3" }
                                                 << "Nom du fichier score : Scores 00C S O.txt";
        QTest::newRow("+ game without pairs") << "Rien+" << QStringList { "Cartes/" }
                                              << "Nom du fichier score : Scores 00C.txt";
    }

    // Alerts are off, so the rebuild asks no questions.
    void scoreFileName()
    {
        QFETCH(QString, game);
        QFETCH(QStringList, items);
        QFETCH(QString, label);
        QVERIFY(MakeGame(m_games, game, items));
        ScriptedPlatform seam;
        rebuild(game, false);
        QCOMPARE(m_win->LabScore()->text(), label);
    }

    // The game Choix has five pairs: rows 0 to 2 are fixed, 3 to 7 are P01 to P05 and 8 to 18 are
    // blank, 19 rows in all. An index on a blank row or past row 18 falls back to 3, the first
    // pair. A text is matched without regard to case ("p04" gives row 6), and a text with no row
    // gives 3. Before start-up is done (AinitProg false), row 0 is chosen whatever the text.
    void rowSelection_data()
    {
        QTest::addColumn<bool>("startUpDone");
        QTest::addColumn<QString>("rowText");
        QTest::addColumn<int>("rowIndex");
        QTest::addColumn<int>("selected");
        QTest::newRow("opening: start-up not done") << false << "" << -1 << 0;
        QTest::newRow("opening: a text is ignored") << false << "P02" << -1 << 0;
        QTest::newRow("game list: the same row") << true << "" << 5 << 5;
        QTest::newRow("game list: row 2") << true << "" << 2 << 2;
        QTest::newRow("game list: a blank pair row") << true << "" << 12 << 3;
        QTest::newRow("game list: past the last row") << true << "" << 19 << 3;
        QTest::newRow("save: Fond jeu") << true << "Fond jeu" << -1 << 1;
        QTest::newRow("save: a pair") << true << "p04" << -1 << 6;
        QTest::newRow("save: a pair that is gone") << true << "P09" << -1 << 3;
    }

    void rowSelection()
    {
        QFETCH(bool, startUpDone);
        QFETCH(QString, rowText);
        QFETCH(int, rowIndex);
        QFETCH(int, selected);
        // Static so the game is made on the first data row and reused by the rest; while MakeGame
        // fails, `made` stays false and the next row tries again.
        static bool made = false;
        if (!made)
            made = MakeGame(m_games, "Choix", PairFiles(5));
        ScriptedPlatform seam;
        // Cleared first so that the rebuild's choice is always a change and raises exactly one
        // selectionChanged, even when it picks the row selected before.
        m_win->PopupCartes()->setSelectedRowIndex(-1);
        Fncts::AinitProg = startUpDone;
        QSignalSpy spy(m_win->PopupCartes(), &PopupList::selectionChanged);
        rebuild("Choix", false, rowText, rowIndex);
        QCOMPARE(m_win->PopupCartes()->selectedRowIndex(), selected);
        // The program's choice raises the selection event once.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toInt(), selected);
    }

    // The folder on disk is "a:b" while the window's game name is "a/b", and the lookups find the
    // folder under that name. A card file is found whatever the case of its name; a missing card,
    // or no game set, gives a null item.
    void locations()
    {
        QVERIFY(MakeGame(m_games, "a:b", { "Fond.png", "Cartes/Lion-1.png" }));
        m_win->NomJeuCour = "a/b";
        QCOMPARE(m_win->RetEltCarte(GameItem::GameFolder, {}, {}, true).path(), path("a:b", "").chopped(1));
        QCOMPARE(m_win->RetEltCarte(GameItem::GameFile, "Fond", ":.png", true).path(), path("a:b", "Fond.png"));
        QCOMPARE(m_win->RetEltCarte(GameItem::CardFile, "lion-1", ".png", true).path(), path("a:b", "Cartes/Lion-1.png"));
        QVERIFY(m_win->RetEltCarte(GameItem::CardFile, "Lion-2", ".png", true).isNull());
        m_win->NomJeuCour.clear();
        QVERIFY(m_win->RetEltCarte(GameItem::GameFolder, {}, {}, false).isNull());
    }
};

QTEST_MAIN(TestWinMainCardList)
#include "tst_winmain_cardlist.moc"
