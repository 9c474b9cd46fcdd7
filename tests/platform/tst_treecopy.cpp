// The one tree copy: made whole under a hidden name and renamed into place, or
// not at all; links copied as links, times kept, nothing outside the tree reached.
#include "FileSizeLimit.h"
#include "OutsideMarker.h"
#include "Sandbox.h"
#include "TestSupport.h"

#include "platform/RemoveTree.h"
#include "platform/TreeCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

using TestSupport::MakeFolder;
using TestSupport::MakeLink;
using TestSupport::Present;
using TestSupport::WriteFile;

Q_DECLARE_METATYPE(TreeCopy::Step)

namespace {

using Snapshot = QMap<QByteArray, QByteArray>;

QMap<QByteArray, qint64> mtimes(const QString &folder)
{
    return OutsideMarker::mtimes(folder);
}

// Sets an entry's times without following a link.
bool setTime(const QByteArray &path, qint64 seconds)
{
    const struct timespec t[2] = { { time_t(seconds), 0 }, { time_t(seconds), 123456789 } };
    return ::utimensat(AT_FDCWD, path.constData(), t, AT_SYMLINK_NOFOLLOW) == 0;
}

} // namespace

class TestTreeCopy : public QObject
{
    Q_OBJECT

    std::unique_ptr<Sandbox> box;
    std::unique_ptr<OutsideMarker> marker;
    QString games;
    QString game;

    // A small game: files, sub-folders, links out of it and a broken one, a hidden
    // file, names that are not UTF-8, an empty folder; each entry dated apart.
    void makeTree()
    {
        QVERIFY(WriteFile(game + "/Copyright.txt", "c"));
        QVERIFY(WriteFile(game + "/.cache", "h"));
        QVERIFY(WriteFile(game + "/Cartes/Lion-1.png", QByteArray(300000, 'p')));
        QVERIFY(WriteFile(game + "/Cartes/Sub/a.txt", "a"));
        QVERIFY(WriteFile(game + "/Cartes/Sub/deep/b.txt", "b"));
        QVERIFY(MakeFolder(game + "/Vide"));
        QVERIFY(MakeLink(marker->path(), game + "/Cartes/lienDossier"));
        QVERIFY(MakeLink("../a.txt", game + "/Cartes/Sub/deep/lienRelatif"));
        QVERIFY(MakeLink(box->path("absent"), game + "/lienCasse"));
        const QByteArray native = QFile::encodeName(game);
        QVERIFY(TestSupport::WriteRawFile(native + "/Cartes/Lion\xFF\xFE-2.png", "2"));
        QVERIFY(TestSupport::MakeRawFolder(native + "/Cartes/\xE9t\xE9"));
        QVERIFY(TestSupport::WriteRawFile(native + "/Cartes/\xE9t\xE9/\xFF", "x"));
        qint64 when = 1000000000;
        const QList<QByteArray> rels = OutsideMarker::snapshot(game).keys();
        // Deepest first, so dating an entry does not move its folder's time.
        for (auto it = rels.crbegin(); it != rels.crend(); ++it)
            QVERIFY(setTime(native + '/' + *it, when += 1000));
        QVERIFY(setTime(native, when + 1000));
    }

    QStringList gamesEntries() const
    {
        return QDir(games).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                     QDir::Name);
    }

private slots:
    void init()
    {
        box = std::make_unique<Sandbox>();
        marker = std::make_unique<OutsideMarker>(box->path("marker"));
        games = box->useGamesFolder();
        game = games + "/Jeu";
        makeTree();
    }

    void cleanup()
    {
        TreeCopy::SetFaultHook(nullptr);
        QVERIFY(marker->unchanged());
        marker.reset();
        box.reset();
    }

    void copiesTheWholeTree()
    {
        const Snapshot before = OutsideMarker::snapshot(game);
        const auto timesBefore = mtimes(game);
        const TreeCopy::Outcome o = TreeCopy::CopyTree(game, games, "Copie");
        QVERIFY(o.ok);
        QCOMPARE(gamesEntries(), (QStringList { "Copie", "Jeu" }));
        // Links came over as links with their own text; the source is as it was.
        QCOMPARE(OutsideMarker::snapshot(games + "/Copie"), before);
        QCOMPARE(OutsideMarker::snapshot(game), before);
        QVERIFY(QFileInfo(games + "/Copie/Cartes/lienDossier").isSymLink());
        QCOMPARE(mtimes(games + "/Copie"), timesBefore);
    }

    // Through a destination given as a link the holder is followed; the copy is
    // made where it leads.
    void destinationReachedThroughALink()
    {
        QVERIFY(MakeLink(games, box->path("gamesLink")));
        QVERIFY(TreeCopy::CopyTree(box->path("gamesLink/Jeu"), box->path("gamesLink"), "Copie").ok);
        QCOMPARE(OutsideMarker::snapshot(games + "/Copie"), OutsideMarker::snapshot(game));
    }

    // A failure at any step leaves nothing beside the source, which is untouched.
    void failureAtEachStep_data()
    {
        QTest::addColumn<TreeCopy::Step>("step");
        QTest::addColumn<QString>("at"); // relative to the game; "" the game itself
        QTest::addColumn<int>("error");
        using S = TreeCopy::Step;
        QTest::newRow("opening the source") << S::OpenSource << "" << EACCES;
        QTest::newRow("making the temporary folder") << S::MakeFolder << "" << EROFS;
        QTest::newRow("opening a sub-folder") << S::OpenSource << "Cartes/Sub" << EACCES;
        QTest::newRow("making a sub-folder") << S::MakeFolder << "Cartes/Sub/deep" << ENOSPC;
        QTest::newRow("copying a file") << S::CopyFile << "Cartes/Lion-1.png" << EIO;
        QTest::newRow("copying a file deep down") << S::CopyFile << "Cartes/Sub/deep/b.txt" << ENOSPC;
        QTest::newRow("copying a link") << S::CopyLink << "lienCasse" << EDQUOT;
        QTest::newRow("keeping a file's times") << S::KeepTimes << "Copyright.txt" << EPERM;
        QTest::newRow("keeping the folder's times") << S::KeepTimes << "" << EPERM;
        QTest::newRow("the final rename") << S::Place << "Copie" << EIO;
    }

    void failureAtEachStep()
    {
        QFETCH(TreeCopy::Step, step);
        QFETCH(QString, at);
        QFETCH(int, error);
        const Snapshot before = OutsideMarker::snapshot(game);
        const QString target = step == TreeCopy::Step::Place ? at : at.isEmpty() ? game : game + "/" + at;
        int hits = 0;
        TreeCopy::SetFaultHook([&](TreeCopy::Step s, const QString &path) {
            if (s != step || path != target)
                return 0;
            ++hits;
            return error;
        });
        const TreeCopy::Outcome o = TreeCopy::CopyTree(game, games, "Copie");
        QCOMPARE(hits, 1);
        QVERIFY(!o.ok);
        QCOMPARE(o.step, step);
        QCOMPARE(o.error, error);
        QCOMPARE(o.path, target);
        QCOMPARE(gamesEntries(), QStringList { "Jeu" });
        QCOMPARE(OutsideMarker::snapshot(game), before);
    }

    // A real write fault: the copy of the large card passes the file-size limit.
    void fileSizeLimit()
    {
        const Snapshot before = OutsideMarker::snapshot(game);
        TreeCopy::Outcome o;
        {
            FileSizeLimit limit(100000);
            o = TreeCopy::CopyTree(game, games, "Copie");
        }
        QVERIFY(!o.ok);
        QCOMPARE(o.step, TreeCopy::Step::CopyFile);
        QCOMPARE(o.error, EFBIG);
        QCOMPARE(o.path, game + "/Cartes/Lion-1.png");
        QCOMPARE(gamesEntries(), QStringList { "Jeu" });
        QCOMPARE(OutsideMarker::snapshot(game), before);
    }

    // The hook swaps the entry for a link to the marker just before it is opened:
    // the copy stops, nothing of the marker is copied, nothing is left.
    void entrySwappedForALink_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("error"); // what opening the link without following it says
        QTest::newRow("sub-folder") << "Cartes/Sub" << ENOTDIR;
        QTest::newRow("file") << "Copyright.txt" << ELOOP;
        QTest::newRow("the game itself") << "" << ENOTDIR;
    }

    void entrySwappedForALink()
    {
        QFETCH(QString, entry);
        QFETCH(int, error);
        const QString target = entry.isEmpty() ? game : game + "/" + entry;
        int swaps = 0;
        TreeCopy::SetFaultHook([&](TreeCopy::Step s, const QString &path) {
            if (s == TreeCopy::Step::OpenSource && path == target && !swaps++) {
                if (!QFile::rename(target, box->path("away")) || !MakeLink(marker->path(), target))
                    return EBADF;
            }
            return 0;
        });
        const TreeCopy::Outcome o = TreeCopy::CopyTree(game, games, "Copie");
        QCOMPARE(swaps, 1);
        QVERIFY(!o.ok);
        QCOMPARE(o.error, error);
        QCOMPARE(gamesEntries(), QStringList { "Jeu" });
    }

    // The caller saw one folder; another stands there when the copy starts.
    void sourceNoLongerTheFolderSeen()
    {
        TreeCopy::Checks checks;
        checks.source = FolderIdentity::of(game);
        QVERIFY(QFile::rename(game, box->path("away")));
        QVERIFY(WriteFile(game + "/autre.txt", "other"));
        const TreeCopy::Outcome o = TreeCopy::CopyTree(game, games, "Copie", checks);
        QVERIFY(!o.ok);
        QCOMPARE(o.error, ESTALE);
        QCOMPARE(gamesEntries(), QStringList { "Jeu" });
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        QTest::newRow("into itself") << "Jeu" << "Jeu" << "Copie" << EINVAL;
        QTest::newRow("into one of its folders") << "Jeu" << "Jeu/Cartes/Sub" << "Copie" << EINVAL;
        QTest::newRow("the source is a link") << "lienJeu" << "" << "Copie" << ELOOP;
        QTest::newRow("the source is a file") << "Jeu/Copyright.txt" << "" << "Copie" << ENOTDIR;
        QTest::newRow("no source") << "absent" << "" << "Copie" << ENOENT;
        QTest::newRow("the name stands already") << "Jeu" << "" << "Jeu" << EEXIST;
        QTest::newRow("a name holding /") << "Jeu" << "" << "a/b" << EINVAL;
        QTest::newRow("the name ..") << "Jeu" << "" << ".." << EINVAL;
        QTest::newRow("no destination") << "Jeu" << "absent" << "Copie" << ENOENT;
    }

    void refusals()
    {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        QFETCH(QString, name);
        QFETCH(int, error);
        QVERIFY(MakeLink(game, games + "/lienJeu"));
        const Snapshot before = OutsideMarker::snapshot(games);
        const QString dest = destination.isEmpty() ? games : games + "/" + destination;
        const TreeCopy::Outcome o = TreeCopy::CopyTree(games + "/" + source, dest, name);
        QVERIFY(!o.ok);
        QCOMPARE(o.error, error);
        QCOMPARE(OutsideMarker::snapshot(games), before);
        QVERIFY(!TreeCopy::CopyTree("/", games, "Racine").ok);
    }

    // The caller's own final step: an exchange with the folder standing at the
    // name, whose former content then goes with discard().
    void stagedCopyExchanged()
    {
        QVERIFY(WriteFile(games + "/Ancien/vieux.txt", "old"));
        const Snapshot source = OutsideMarker::snapshot(game);
        {
            TreeCopy::Staged staged = TreeCopy::Staged::make(game, games);
            QVERIFY(staged.ok());
            QVERIFY(QFileInfo(staged.temporaryPath()).fileName().startsWith('.'));
            QCOMPARE(staged.folderFd() >= 0, true);
            QVERIFY(staged.rename("Ancien", RENAME_EXCHANGE));
            QCOMPARE(OutsideMarker::snapshot(games + "/Ancien"), source);
            QCOMPARE(TestSupport::ReadFile(staged.temporaryPath() + "/vieux.txt"), QByteArray("old"));
            QVERIFY(staged.discard());
        }
        QCOMPARE(gamesEntries(), (QStringList { "Ancien", "Jeu" }));

        // Released, the copy stays at its hidden name; dropped, it goes.
        QString kept;
        {
            TreeCopy::Staged staged = TreeCopy::Staged::make(game, games);
            kept = staged.temporaryPath();
            staged.release();
        }
        QCOMPARE(OutsideMarker::snapshot(kept), source);
        QVERIFY(RemoveTree(kept).complete());
        {
            TreeCopy::Staged staged = TreeCopy::Staged::make(game, games);
            QVERIFY(Present(staged.temporaryPath()));
        }
        QCOMPARE(gamesEntries(), (QStringList { "Ancien", "Jeu" }));
    }
};

QTEST_MAIN(TestTreeCopy)
#include "tst_treecopy.moc"
