// The export and the import of game folders through the running editor: the folder
// dialogs and questions answered by the seam, the copies on disk.
#include "FileSizeLimit.h"
#include "GameTexts.h"
#include "OutsideMarker.h"
#include "RunningEditor.h"
#include "TestSupport.h"

#include "app/App.h"
#include "app/App_GameExchange.h"
#include "controls/PopupList.h"
#include "platform/NativeName.h"
#include "platform/RemoveTree.h"
#include "platform/TreeCopy.h"
#include "util/Fncts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

using Button = Platform::Button;
using GameTexts::FolderError;
using Snapshot = QMap<QByteArray, QByteArray>;

namespace {

QString replaceQuestion(const QString &game)
{
    return QStringLiteral("Un jeu de cartes avec le nom “") + game
           + QStringLiteral("” existe déjà, souhaitez-vous le remplacer ?");
}

} // namespace

class TestAppGameExchange : public QObject
{
    Q_OBJECT

    std::unique_ptr<RunningEditor> ed;
    std::unique_ptr<OutsideMarker> marker;
    QString games;
    QString game; // the current game, "Essai"

    ScriptedPlatform &seam() { return ed->seam(); }

    void exportTo(const QString &folder)
    {
        seam().fileAnswers << (folder.isEmpty() ? std::nullopt : std::optional<QString>(folder));
        App::ExportGame(*ed->w);
    }

    void importFrom(const QString &folder)
    {
        seam().fileAnswers << (folder.isEmpty() ? std::nullopt : std::optional<QString>(folder));
        App::ImportGame(*ed->w);
    }

    // Nothing left beside a game after a copy: no hidden temporary folder.
    static QStringList entries(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    void init()
    {
        ed = std::make_unique<RunningEditor>();
        QVERIFY(ed->w);
        marker = std::make_unique<OutsideMarker>(ed->home.path("marker"));
        games = ed->home.documents() + "/RazodAzidaDev";
        game = games + "/Essai";
        // A link inside the game that leads outside it travels as a link.
        QVERIFY(TestSupport::MakeLink(marker->path(), game + "/lien"));
        // Times in the past, so that a copy made now would show.
        for (const QByteArray &rel : OutsideMarker::snapshot(game).keys()) {
            const timespec times[2] = { { 1000000000, 0 }, { 1000000000, 123456789 } };
            QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(game + "/" + rel).constData(), times, AT_SYMLINK_NOFOLLOW),
                     0);
        }
        Fncts::DrapMenu = true;
    }

    void cleanup()
    {
        TreeCopy::SetFaultHook(nullptr);
        TreeCopy::SetRenameFault(nullptr);
        SetRemoveTreeHook(nullptr);
        SetRemoveTreeFault(nullptr);
        QVERIFY(marker->unchanged());
        marker.reset();
        ed.reset();
    }

    // Out and back in: the same bytes, links and modification times; the replace
    // question on the way back; the start folders follow.
    void exportThenImportRoundTrip()
    {
        const Snapshot made = OutsideMarker::snapshot(game);
        const auto times = OutsideMarker::mtimes(game);
        const QString out = ed->home.path("out");
        QVERIFY(TestSupport::MakeFolder(out));

        exportTo(out);
        QVERIFY(seam().messages().isEmpty());
        QCOMPARE(seam().count("beep"), 0);
        QCOMPARE(OutsideMarker::snapshot(out + "/Essai"), made);
        QCOMPARE(OutsideMarker::mtimes(out + "/Essai"), times);
        QCOMPARE(entries(out), QStringList { "Essai" });
        QCOMPARE(App::DossImpExp, FolderItem(out));
        QCOMPARE(ed->w->NomJeuCour, QStringLiteral("Essai"));

        // Changed outside, then brought back over the game.
        QVERIFY(TestSupport::WriteFile(out + "/Essai/Copyright.txt", "Jeu modifié\n"));
        const Snapshot changed = OutsideMarker::snapshot(out + "/Essai");
        const auto changedTimes = OutsideMarker::mtimes(out + "/Essai");
        seam().boxAnswers << Button::Action; // "Remplacer"
        importFrom(out + "/Essai");
        QCOMPARE(seam().messages().value(0), replaceQuestion("Essai"));
        const auto question = seam().eventsOf("messageBox").value(0).box;
        QCOMPARE(question.actionCaption, QStringLiteral("Remplacer"));
        QCOMPARE(question.cancelCaption, QStringLiteral("Ne pas remplacer"));
        QCOMPARE(question.safeAnswer, Button::Cancel);
        QCOMPARE(OutsideMarker::snapshot(game), changed);
        QCOMPARE(OutsideMarker::mtimes(game), changedTimes);
        QCOMPARE(entries(games), QStringList { "Essai" });
        QCOMPARE(App::DossImpExp, FolderItem(out));
        QCOMPARE(ed->w->NomJeuCour, QStringLiteral("Essai"));
        QCOMPARE(ed->w->PopupJeux()->selectedRowText(), QStringLiteral("Essai"));
    }

    void importOfANewGameMakesItCurrent()
    {
        const QString source = ed->home.path("in/Jeu:deux");
        QVERIFY(TestSupport::WriteFile(source + "/Cartes/Lion-1.txt", "Lion\n"));
        importFrom(source);
        QCOMPARE(OutsideMarker::snapshot(games + "/Jeu:deux"), OutsideMarker::snapshot(source));
        QCOMPARE(ed->w->NomJeuCour, QStringLiteral("Jeu/deux"));
        QCOMPARE(App::DossImpExp, FolderItem(ed->home.path("in")));
    }

    // A game whose folder's name is not UTF-8 comes in under that very name and
    // becomes current by it, not the game beside it that shows alike.
    void importOfAGameNamedNotUtf8()
    {
        QVERIFY(TestSupport::MakeRawFolder(QFile::encodeName(games) + "/Caf\xFF"));
        const QByteArray in = QFile::encodeName(ed->home.path("in"));
        QVERIFY(TestSupport::MakeFolder(ed->home.path("in")));
        QVERIFY(TestSupport::MakeRawFolder(in + "/Caf\xE9"));
        QVERIFY(TestSupport::WriteRawFile(in + "/Caf\xE9/Copyright.txt", "Jeu\n"));
        importFrom(NativeName::Decode(in + "/Caf\xE9"));
        QCOMPARE(TestSupport::RawEntries(QFile::encodeName(games)), (QList<QByteArray> { "Caf\xE9", "Caf\xFF", "Essai" }));
        QCOMPARE(ed->w->NomJeuCour, NativeName::Decode("Caf\xE9"));
        QCOMPARE(ed->w->PopupJeux()->selectedRowText(), QStringLiteral("Caf\uFFFD"));
    }

    void cancelledDialogsAndDeclinedReplace()
    {
        const Snapshot before = OutsideMarker::snapshot(game);
        exportTo(QString());
        importFrom(QString());
        QVERIFY(TestSupport::MakeFolder(ed->home.path("out/Essai")));
        seam().boxAnswers << Button::Cancel; // "Ne pas remplacer"
        exportTo(ed->home.path("out"));
        QCOMPARE(seam().messages(), QStringList { replaceQuestion("Essai") });
        QCOMPARE(seam().count("beep"), 1);
        QVERIFY(entries(ed->home.path("out/Essai")).isEmpty());
        QVERIFY(App::DossImpExp.isNull());
        QCOMPARE(OutsideMarker::snapshot(game), before);
    }

    // Copies that would lose the game or never end are refused before any question.
    void refusedCopies_data()
    {
        QTest::addColumn<bool>("exporting");
        QTest::addColumn<QString>("chosen"); // under the home folder; "/" the root
        QTest::newRow("export into the games folder") << true << "Documents/RazodAzidaDev";
        QTest::newRow("export into the game itself") << true << "Documents/RazodAzidaDev/Essai";
        QTest::newRow("export below the game") << true << "Documents/RazodAzidaDev/Essai/Cartes";
        QTest::newRow("export through a link to the games folder") << true << "lienJeux";
        QTest::newRow("import of a game of the games folder") << false << "Documents/RazodAzidaDev/Essai";
        QTest::newRow("import of the games folder") << false << "Documents/RazodAzidaDev";
        QTest::newRow("import of a folder holding the games folder") << false << "Documents";
        QTest::newRow("import of the root") << false << "/";
        QTest::newRow("import of a link to a folder") << false << "lienDehors";
    }

    void refusedCopies()
    {
        QFETCH(bool, exporting);
        QFETCH(QString, chosen);
        QVERIFY(TestSupport::MakeLink(games, ed->home.path("lienJeux")));
        QVERIFY(TestSupport::MakeLink(marker->path(), ed->home.path("lienDehors")));
        const Snapshot before = OutsideMarker::snapshot(ed->home.documents());
        const QString path = chosen == "/" ? chosen : ed->home.path(chosen);
        if (exporting)
            exportTo(path);
        else
            importFrom(path);
        QCOMPARE(seam().messages(), QStringList { FolderError });
        QCOMPARE(OutsideMarker::snapshot(ed->home.documents()), before);
        QVERIFY(App::DossImpExp.isNull());
        QCOMPARE(ed->w->NomJeuCour, QStringLiteral("Essai"));
    }

    void exportWithoutCurrentGame()
    {
        ed->w->NomJeuCour.clear();
        exportTo(ed->home.path("out"));
        QCOMPARE(seam().messages(), QStringList { FolderError });
        QCOMPARE(seam().count("beep"), 1);
    }

    // A failure while an import replaces a game: the old game stays whole, current
    // and listed, and only the temporary copy goes.
    void failedReplaceKeepsTheOldGame_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("file-size limit during the copy") << "size";
        QTest::newRow("the rename into place refused") << "place";
        QTest::newRow("the old game swapped for a link during the question") << "link";
        QTest::newRow("the games folder swapped for another during the copy") << "folder";
        QTest::newRow("the hidden copy swapped for a link before the exchange") << "hidden";
    }

    void failedReplaceKeepsTheOldGame()
    {
        QFETCH(QString, fault);
        const QString source = ed->home.path("in/Essai");
        QVERIFY(TestSupport::WriteFile(source + "/Copyright.txt", QByteArray(8192, 'c')));
        QVERIFY(TestSupport::WriteFile(source + "/Cartes/Lion-1.txt", "Lion\n"));
        const Snapshot before = OutsideMarker::snapshot(game);
        const QString moved = ed->home.path("moved");

        std::unique_ptr<FileSizeLimit> limit;
        if (fault == "size")
            limit = std::make_unique<FileSizeLimit>(4096);
        if (fault == "place")
            TreeCopy::SetFaultHook([](TreeCopy::Step step, const QString &) {
                return step == TreeCopy::Step::Place ? EACCES : 0;
            });
        if (fault == "link")
            seam().onMessageBox = [&](const Platform::MessageBoxRequest &request) {
                if (request.message != replaceQuestion("Essai"))
                    return;
                QVERIFY(::rename(QFile::encodeName(game).constData(), QFile::encodeName(moved).constData()) == 0);
                QVERIFY(TestSupport::MakeLink(marker->path(), game));
            };
        if (fault == "hidden")
            TreeCopy::SetFaultHook([&](TreeCopy::Step step, const QString &) {
                const QString hidden = entries(games).filter(QRegularExpression("^\\.vambrolith-copy-")).value(0);
                if (step == TreeCopy::Step::Place && !hidden.isEmpty() && !QFileInfo::exists(moved)) {
                    ::rename(QFile::encodeName(games + "/" + hidden).constData(), QFile::encodeName(moved).constData());
                    TestSupport::MakeLink(marker->path(), games + "/" + hidden);
                }
                return 0;
            });
        if (fault == "folder")
            TreeCopy::SetFaultHook([&](TreeCopy::Step step, const QString &path) {
                if (step == TreeCopy::Step::CopyFile && path.endsWith("Lion-1.txt") && !QFileInfo::exists(moved)) {
                    ::rename(QFile::encodeName(games).constData(), QFile::encodeName(moved).constData());
                    TestSupport::MakeFolder(games);
                }
                return 0;
            });
        seam().boxAnswers << Button::Action; // "Remplacer"
        importFrom(source);
        limit.reset();

        QCOMPARE(seam().messages(), QStringList({ replaceQuestion("Essai"), FolderError }));
        const QString kept = fault == "link" ? moved : fault == "folder" ? moved + "/Essai" : game;
        QCOMPARE(OutsideMarker::snapshot(kept), before);
        // The folder now at the games folder's place gets nothing.
        QCOMPARE(entries(games), fault == "folder" ? QStringList() : QStringList { "Essai" });
        if (fault == "link")
            QVERIFY(QFileInfo(game).isSymLink());
        QCOMPARE(ed->w->NomJeuCour, QStringLiteral("Essai"));
        QCOMPARE(ed->w->PopupJeux()->selectedRowText(), QStringLiteral("Essai"));
        QVERIFY(App::DossImpExp.isNull());
    }

    // A game that differs only in letter case or Unicode form is the same game, as
    // the game-name dialog judges: the question names the one that stands there,
    // "Remplacer" puts the copy in its place (under its name), any other answer
    // changes nothing. Never two games that differ only so.
    void twinInLetterCaseOrForm_data()
    {
        QTest::addColumn<bool>("exporting");
        QTest::addColumn<QString>("standing"); // at the target
        QTest::addColumn<QString>("copied");   // the name of the folder copied
        QTest::addColumn<bool>("replace");
        const QString nfc = QStringLiteral("Z\u00E8bre");
        const QString nfd = QStringLiteral("Ze\u0300bre");
        QTest::newRow("import of essai over Essai") << false << "Essai" << "essai" << true;
        QTest::newRow("import of essai over Essai, not replaced") << false << "Essai" << "essai" << false;
        QTest::newRow("import of Zèbre in form D over Zèbre in form C") << false << nfc << nfd << true;
        QTest::newRow("import of Zèbre in form C over Zèbre in form D") << false << nfd << nfc << true;
        QTest::newRow("export of Essai into a folder holding ESSAI") << true << "ESSAI" << "Essai" << true;
        QTest::newRow("export of Essai into a folder holding essai, not replaced")
            << true << "essai" << "Essai" << false;
    }

    void twinInLetterCaseOrForm()
    {
        QFETCH(bool, exporting);
        QFETCH(QString, standing);
        QFETCH(QString, copied);
        QFETCH(bool, replace);
        const QString target = exporting ? ed->home.path("out") : games;
        if (standing != "Essai")
            QVERIFY(TestSupport::WriteFile(target + "/" + standing + "/vieux.txt", "old"));
        const QString source = exporting ? game : ed->home.path("in/" + copied);
        if (!exporting)
            QVERIFY(TestSupport::WriteFile(source + "/Cartes/Lion-1.txt", "Lion\n"));
        const Snapshot copy = OutsideMarker::snapshot(source);
        const Snapshot old = OutsideMarker::snapshot(target + "/" + standing);
        const QStringList before = entries(target);

        seam().boxAnswers << (replace ? Button::Action : Button::Cancel);
        if (exporting)
            exportTo(target);
        else
            importFrom(source);
        const QString shown = standing.normalized(QString::NormalizationForm_C);
        // The imported game is then checked, with its own alerts.
        QCOMPARE(seam().messages().value(0), replaceQuestion(shown));
        QCOMPARE(seam().messages().filter(QStringLiteral("existe déjà")).size(), 1);
        QVERIFY(!seam().messages().contains(FolderError));
        QCOMPARE(entries(target), before);
        QCOMPARE(OutsideMarker::snapshot(target + "/" + standing), replace ? copy : old);
        QCOMPARE(ed->w->NomJeuCour, !exporting && replace ? shown : QStringLiteral("Essai"));
        QCOMPARE(ed->w->PopupJeux()->selectedRowText(), ed->w->NomJeuCour);
    }

    // Two games stand for the name, each in another letter case, neither by that
    // very name: no telling which to replace, so nothing is asked or changed.
    void twoTwinsAndNoneExact()
    {
        const QString source = ed->home.path("in/ESSAI");
        QVERIFY(TestSupport::WriteFile(source + "/Cartes/Lion-1.txt", "Lion\n"));
        QVERIFY(TestSupport::WriteFile(games + "/essai/vieux.txt", "old"));
        const Snapshot before = OutsideMarker::snapshot(games);
        importFrom(source);
        QCOMPARE(seam().messages(), QStringList { FolderError });
        QCOMPARE(OutsideMarker::snapshot(games), before);
        QCOMPARE(ed->w->NomJeuCour, QStringLiteral("Essai"));
    }

    // The old game can't all be removed: the replace does not happen, the old game
    // stands at its name (whole when that was seen before anything changed), the
    // message says "Remplacement impossible !", and nothing hidden is left.
    void oldGameThatCannotGo_data()
    {
        QTest::addColumn<bool>("seenBefore");
        QTest::newRow("a file that can't go, seen before anything changes") << true;
        QTest::newRow("a file that can't go once the copy stands in its place") << false;
    }

    void oldGameThatCannotGo()
    {
        QFETCH(bool, seenBefore);
        const QString source = ed->home.path("in/Essai");
        QVERIFY(TestSupport::WriteFile(source + "/Cartes/Lion-1.txt", "Lion\n"));
        QVERIFY(TestSupport::WriteFile(game + "/Cartes/Ours-1.txt", "Ours\n"));
        const Snapshot before = OutsideMarker::snapshot(game);
        if (seenBefore) {
            SetRemoveTreeFault([&](const QString &path) { return path == game + "/Cartes/Ours-1.txt" ? EPERM : 0; });
        } else {
            // The file swapped for a folder that holds something, as the removal reaches it.
            SetRemoveTreeHook([&](const QString &path) {
                if (!path.contains("/.vambrolith-copy-") || !path.endsWith("/Cartes/Ours-1.txt"))
                    return;
                QVERIFY(::rename(QFile::encodeName(path).constData(),
                                 QFile::encodeName(ed->home.path("ours")).constData()) == 0);
                QVERIFY(TestSupport::WriteFile(path + "/dedans.txt", "in"));
            });
        }
        seam().boxAnswers << Button::Action; // "Remplacer"
        importFrom(source);

        QCOMPARE(seam().messages(), QStringList({ replaceQuestion("Essai"),
                                                  FolderError + "\n \nRemplacement impossible !" }));
        QCOMPARE(entries(games), QStringList { "Essai" });
        if (seenBefore)
            QCOMPARE(OutsideMarker::snapshot(game), before);
        else
            QCOMPARE(TestSupport::ReadFile(game + "/Cartes/Ours-1.txt/dedans.txt"), QByteArray("in"));
        QVERIFY(!QFileInfo::exists(game + "/Cartes/Lion-1.txt"));
        QCOMPARE(ed->w->NomJeuCour, QStringLiteral("Essai"));
        QVERIFY(App::DossImpExp.isNull());
    }

    // A games folder on a file system that can't exchange two entries, nor rename
    // with RENAME_NOREPLACE (a USB stick in exFAT or NTFS through FUSE): the replace
    // goes by moves, with the outcomes and messages of the exchange.
    void replaceWhereTheExchangeIsRefused_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("replaced") << "";
        QTest::newRow("the copy can't be placed: the old game back at its name") << "place";
        QTest::newRow("a file of the old game can't go once it is aside") << "removal";
    }

    void replaceWhereTheExchangeIsRefused()
    {
        QFETCH(QString, fault);
        const QString source = ed->home.path("in/Essai");
        QVERIFY(TestSupport::WriteFile(source + "/Cartes/Lion-1.txt", "Lion\n"));
        QVERIFY(TestSupport::WriteFile(game + "/Cartes/Ours-1.txt", "Ours\n"));
        const Snapshot before = OutsideMarker::snapshot(game);
        const Snapshot copy = OutsideMarker::snapshot(source);
        TreeCopy::SetRenameFault([](unsigned int flags) {
            return flags & (RENAME_EXCHANGE | RENAME_NOREPLACE) ? EINVAL : 0;
        });
        // The renames asked: the exchange, the old game aside, the copy onto the name.
        int renames = 0;
        if (fault == "place")
            TreeCopy::SetFaultHook([&](TreeCopy::Step step, const QString &) {
                return step == TreeCopy::Step::Place && ++renames == 3 ? EIO : 0;
            });
        if (fault == "removal")
            SetRemoveTreeFault([](const QString &path) {
                return path.contains("/.vambrolith-copy-") && path.endsWith("/Cartes/Ours-1.txt") ? EPERM : 0;
            });
        seam().boxAnswers << Button::Action; // "Remplacer"
        importFrom(source);

        QCOMPARE(seam().messages().value(0), replaceQuestion("Essai"));
        QCOMPARE(entries(games), QStringList { "Essai" });
        QCOMPARE(ed->w->NomJeuCour, QStringLiteral("Essai"));
        if (fault.isEmpty()) {
            // The imported game is then checked, with its own alerts.
            QVERIFY(!seam().messages().contains(FolderError));
            QCOMPARE(OutsideMarker::snapshot(game), copy);
            QCOMPARE(App::DossImpExp, FolderItem(ed->home.path("in")));
        } else if (fault == "place") {
            QCOMPARE(seam().messages(), QStringList({ replaceQuestion("Essai"), FolderError }));
            QCOMPARE(OutsideMarker::snapshot(game), before);
        } else {
            QCOMPARE(seam().messages(), QStringList({ replaceQuestion("Essai"),
                                                      FolderError + "\n \nRemplacement impossible !" }));
            QCOMPARE(TestSupport::ReadFile(game + "/Cartes/Ours-1.txt"), QByteArray("Ours\n"));
            QVERIFY(!QFileInfo::exists(game + "/Cartes/Lion-1.txt"));
        }
    }

    // The destination swapped for a link to another folder while the question is
    // up: nothing at all is written where the link leads.
    void destinationSwappedDuringTheQuestion()
    {
        const QString out = ed->home.path("out");
        const QString moved = ed->home.path("moved");
        QVERIFY(TestSupport::WriteFile(out + "/Essai/vieux.txt", "old"));
        const auto markerTimes = OutsideMarker::mtimes(marker->path());
        seam().onMessageBox = [&](const Platform::MessageBoxRequest &request) {
            if (request.message != replaceQuestion("Essai"))
                return;
            QVERIFY(::rename(QFile::encodeName(out).constData(), QFile::encodeName(moved).constData()) == 0);
            QVERIFY(TestSupport::MakeLink(marker->path(), out));
        };
        seam().boxAnswers << Button::Action; // "Remplacer"
        exportTo(out);
        QCOMPARE(seam().messages(), QStringList({ replaceQuestion("Essai"), FolderError }));
        QCOMPARE(OutsideMarker::mtimes(marker->path()), markerTimes);
        QCOMPARE(entries(moved), QStringList { "Essai" });
        QCOMPARE(TestSupport::ReadFile(moved + "/Essai/vieux.txt"), QByteArray("old"));
        QVERIFY(App::DossImpExp.isNull());
    }
};

QTEST_MAIN(TestAppGameExchange)
#include "tst_app_gameexchange.moc"
