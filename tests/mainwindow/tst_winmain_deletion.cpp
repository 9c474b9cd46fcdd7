// Deletions of the window on hostile folders: the current game's deletion removes
// exactly the folder the list showed, and a deletion offer removes nothing when its
// folder was swapped while the question was up. A marker folder outside the games
// folder must come out of every test byte for byte as it went in.
#include "GameTexts.h"
#include "CardListFixtures.h"
#include "OutsideMarker.h"
#include "Sandbox.h"
#include "TestSupport.h"

#include "app/App.h"
#include "mainwindow/WinMain.h"
#include "platform/RemoveTree.h"
#include "util/Fncts.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <cerrno>
#include <memory>

using Button = Platform::Button;
using CardListFixtures::MakeGame;
using namespace CardListFixtures::Shown;
using TestSupport::Present;

using namespace GameTexts;

namespace {

const QString Impossible = QStringLiteral("Suppression impossible !");

} // namespace

class TestWinMainDeletion : public QObject
{
    Q_OBJECT

    std::unique_ptr<Sandbox> box;
    std::unique_ptr<OutsideMarker> marker;
    std::unique_ptr<WinMain> w;
    QString games;

    // Puts a link to the marker (or to one of its folders) where path was; what
    // stood there goes to "moved" beside the games folder, whole.
    void swapForMarkerLink(const QString &path, const QString &markerItem = QString())
    {
        QVERIFY(QFile::rename(path, box->path("moved")));
        QVERIFY(TestSupport::MakeLink(markerItem.isEmpty() ? marker->path() : marker->path(markerItem), path));
    }

    void deleteCurrentGame(const QString &name)
    {
        w->NomJeuCour = name;
        box->seam.boxAnswers.enqueue(Button::Cancel); // "Supprimer Jeu de cartes…"
        w->SupprimJeuCcour();
    }

private slots:
    void init()
    {
        box = std::make_unique<Sandbox>();
        marker = std::make_unique<OutsideMarker>(box->path("marker"));
        games = box->useGamesFolder();
        w = std::make_unique<WinMain>();
        w->OpenEmptyWindow();
        Fncts::DrapMenu = true;
    }

    void cleanup()
    {
        w.reset();
        QVERIFY(marker->unchanged());
        marker.reset();
        box.reset();
    }

    // ---- The current game's deletion.

    void deletionRemovesExactlyTheShownFolder_data()
    {
        QTest::addColumn<QStringList>("onDisk");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("removed"); // "" when nothing may go
        QTest::newRow("renamed away, another differs in case")
            << QStringList { "beta" } << QStringLiteral("Beta") << QString();
        QTest::newRow("renamed away, another differs in case and accent form")
            << QStringList { QStringLiteral("ZE\u0300BRE") } << QStringLiteral("Zèbre") << QString();
        QTest::newRow("stored decomposed, shown composed")
            << QStringList { QStringLiteral("Ze\u0300bre") } << QStringLiteral("Zèbre") << QStringLiteral("Ze\u0300bre");
        QTest::newRow("both forms on disk: the one stored as shown")
            << QStringList { QStringLiteral("Ze\u0300bre"), QStringLiteral("Zèbre") } << QStringLiteral("Zèbre")
            << QStringLiteral("Zèbre");
        QTest::newRow("stored with ':', shown with '/'") << QStringList { "a:b" } << QStringLiteral("a/b") << "a:b";
    }

    void deletionRemovesExactlyTheShownFolder()
    {
        QFETCH(QStringList, onDisk);
        QFETCH(QString, current);
        QFETCH(QString, removed);
        for (const QString &name : onDisk)
            QVERIFY(MakeGame(games, name, { "Copyright.txt", "Cartes/Lion-1.png" }));
        deleteCurrentGame(current);

        QStringList expected { DeleteQuestion(current) };
        if (removed.isEmpty())
            expected << FolderError;
        QCOMPARE(box->seam.messages(), expected);
        for (const QString &name : onDisk)
            QCOMPARE(QFileInfo::exists(games + "/" + name + "/Cartes/Lion-1.png"), name != removed);
        // The current game moves on only when a removal was made.
        QCOMPARE(w->NomJeuCour, removed.isEmpty() ? current : QString());
    }

    void deletionRefusesWhatIsNoGameFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a link to an outside folder") << "link";
        QTest::newRow("a file") << "file";
    }

    void deletionRefusesWhatIsNoGameFolder()
    {
        QFETCH(QString, kind);
        if (kind == "link")
            QVERIFY(TestSupport::MakeLink(marker->path(), games + "/Beta"));
        else
            QVERIFY(TestSupport::WriteFile(games + "/Beta", "not a game"));
        deleteCurrentGame("Beta");
        QCOMPARE(box->seam.messages(), QStringList({ DeleteQuestion("Beta"), FolderError }));
        QVERIFY(Present(games + "/Beta"));
        QCOMPARE(w->NomJeuCour, QStringLiteral("Beta"));
    }

    // The game folder is swapped for a link while the question is up.
    void deletionOfAGameSwappedDuringTheQuestion()
    {
        QVERIFY(MakeGame(games, "Beta", { "Copyright.txt", "Cartes/Garde.doc" }));
        box->seam.onMessageBox = [&](const Platform::MessageBoxRequest &request) {
            if (request.message == DeleteQuestion("Beta"))
                swapForMarkerLink(games + "/Beta");
        };
        deleteCurrentGame("Beta");
        QCOMPARE(box->seam.messages(), QStringList({ DeleteQuestion("Beta"), FolderError }));
        QVERIFY(QFileInfo(games + "/Beta").isSymLink());
        QVERIFY(QFileInfo::exists(box->path("moved/Cartes/Garde.doc")));
    }

    // Something in the game can't be removed: the look before the removal finds it
    // and the game stands whole; a fault met only while removing leaves the rest.
    void deletionOfAGameThatCanNotAllGo_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<bool>("onlyWhileRemoving");
        QTest::newRow("a card file") << "Cartes/Lion-1.png" << false;
        QTest::newRow("the \"Cartes\" folder") << "Cartes" << false;
        QTest::newRow("the game folder itself") << "" << false;
        QTest::newRow("a card file, only while removing") << "Cartes/Lion-1.png" << true;
    }

    void deletionOfAGameThatCanNotAllGo()
    {
        QFETCH(QString, refused);
        QFETCH(bool, onlyWhileRemoving);
        const QStringList files { "Copyright.txt", "Fond.png", "Dos.png", "Cartes/Lion-1.png", "Cartes/Lion-2.png" };
        QVERIFY(MakeGame(games, "Beta", files));
        const QString refusedPath = games + "/Beta" + (refused.isEmpty() ? QString() : "/" + refused);
        bool removing = false;
        SetRemoveTreeHook([&](const QString &) { removing = true; });
        SetRemoveTreeFault([&](const QString &path) {
            return path == refusedPath && (removing || !onlyWhileRemoving) ? EPERM : 0;
        });
        const auto endFaults = qScopeGuard([] {
            SetRemoveTreeHook({});
            SetRemoveTreeFault({});
        });
        deleteCurrentGame("Beta");

        QCOMPARE(box->seam.messages(), QStringList({ DeleteQuestion("Beta"), FolderError }));
        QVERIFY(Present(refusedPath));
        if (onlyWhileRemoving) {
            QVERIFY(!Present(games + "/Beta/Copyright.txt"));
            QCOMPARE(w->NomJeuCour, QString()); // the game of the row above: none here
        } else {
            for (const QString &file : files)
                QVERIFY2(Present(games + "/Beta/" + file), qPrintable(file));
            QCOMPARE(w->NomJeuCour, QStringLiteral("Beta"));
        }
    }

    // A name that is not UTF-8 anywhere in the game: the game goes whole.
    void gameHoldingAForeignNameIsRemovedWhole()
    {
        QVERIFY(MakeGame(games, "Beta", { "Copyright.txt", "Cartes/Lion-1.png" }));
        const QByteArray cards = QFile::encodeName(games + "/Beta/Cartes");
        QVERIFY(TestSupport::WriteRawFile(cards + "/Lion\xFF\xFE-2.png", "card"));
        QVERIFY(TestSupport::MakeRawFolder(cards + "/\xE9t\xE9"));
        QVERIFY(TestSupport::WriteRawFile(cards + "/\xE9t\xE9/\xFF\xFE", "x"));
        deleteCurrentGame("Beta");
        QCOMPARE(box->seam.messages(), QStringList { DeleteQuestion("Beta") });
        QVERIFY(TestSupport::RawEntries(QFile::encodeName(games)).isEmpty());
    }

    // ---- The deletion offers of the card list.

    void foreignCardNameRefusedOfferedAndRemovable_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("removed");
        QTest::newRow("Supprimer") << int(Button::Action) << true;
        QTest::newRow("Ne pas supprimer") << int(Button::Cancel) << false;
    }

    void foreignCardNameRefusedOfferedAndRemovable()
    {
        QFETCH(int, answer);
        QFETCH(bool, removed);
        QVERIFY(MakeGame(games, "Jeu", { "Cartes/Ours-1.png", "Cartes/Ours-2.png" }));
        const QByteArray cards = QFile::encodeName(games + "/Jeu/Cartes");
        const QByteArray foreign = "Lion\xFF\xFE-1.png";
        QVERIFY(TestSupport::WriteRawFile(cards + "/" + foreign, "card"));
        box->seam.boxAnswers << Button::Action << Button::Action << Button(answer);

        w->NomJeuCour = "Jeu";
        w->FairePopCartes(true, true, QString(), -1);

        const QString shown = QStringLiteral("Lion\uFFFD\uFFFD-1.png");
        QCOMPARE(box->seam.messages(), QStringList({ shown + ForeignName, CountAlert(2), DeleteOffer(shown) }));
        QCOMPARE(TestSupport::RawEntries(cards).contains(foreign), !removed);
        QVERIFY(TestSupport::RawEntries(cards).contains("Ours-1.png"));
    }

    // The folder an offer removes from is swapped for a link to the marker while
    // the question is up: the marker holds an item of the offered name.
    void offerWithItsFolderSwappedDuringTheQuestion_data()
    {
        QTest::addColumn<QString>("refused");   // in the game folder
        QTest::addColumn<QString>("alert");
        QTest::addColumn<QString>("swapped");   // in the game folder; "" for the game folder itself
        QTest::addColumn<QString>("markerItem");
        QTest::newRow("card file, \"Cartes\" swapped")
            << "Cartes/Garde.doc" << QString("Garde.doc" + BadType) << "Cartes" << "Cartes";
        QTest::newRow("card file, game folder swapped")
            << "Cartes/Garde.doc" << QString("Garde.doc" + BadType) << "" << "";
        QTest::newRow("game-folder item, game folder swapped")
            << "Fond.png/inside.txt" << QString("Fond.png" + AliasPack) << "" << "";
    }

    void offerWithItsFolderSwappedDuringTheQuestion()
    {
        QFETCH(QString, refused);
        QFETCH(QString, alert);
        QFETCH(QString, swapped);
        QFETCH(QString, markerItem);
        QVERIFY(MakeGame(games, "Jeu", { refused, "Cartes/Ours-1.png", "Cartes/Ours-2.png" }));
        const QString offered = QFileInfo(refused.section('/', 0, 0) == "Cartes" ? refused : refused.section('/', 0, 0))
                                    .fileName();
        const QString swappedPath = games + "/Jeu" + (swapped.isEmpty() ? QString() : "/" + swapped);
        box->seam.onMessageBox = [&](const Platform::MessageBoxRequest &request) {
            if (request.message == DeleteOffer(offered))
                swapForMarkerLink(swappedPath, markerItem);
        };
        box->seam.boxAnswers << Button::Action << Button::Action << Button::Action << Button::Action;

        w->NomJeuCour = "Jeu";
        w->FairePopCartes(true, true, QString(), -1);

        QCOMPARE(box->seam.messages(), QStringList({ alert, CountAlert(2), DeleteOffer(offered), Impossible }));
        QVERIFY(QFileInfo(swappedPath).isSymLink());
        // What was swapped away is whole.
        const QString movedRefused = swapped.isEmpty() ? refused : refused.mid(swapped.size() + 1);
        QVERIFY(QFileInfo::exists(box->path("moved/") + movedRefused));
    }

    // Without a swap the same offer removes the item, and only from the game.
    void offerRemovesFromTheFolderItSaw()
    {
        QVERIFY(MakeGame(games, "Jeu", { "Cartes/Garde.doc", "Cartes/Ours-1.png", "Cartes/Ours-2.png" }));
        box->seam.boxAnswers << Button::Action << Button::Action << Button::Action;
        w->NomJeuCour = "Jeu";
        w->FairePopCartes(true, true, QString(), -1);
        QCOMPARE(box->seam.messages(),
                 QStringList({ "Garde.doc" + BadType, CountAlert(2), DeleteOffer("Garde.doc") }));
        QVERIFY(!Present(games + "/Jeu/Cartes/Garde.doc"));
    }
};

QTEST_MAIN(TestWinMainDeletion)
#include "tst_winmain_deletion.moc"
