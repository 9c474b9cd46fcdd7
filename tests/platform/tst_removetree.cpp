// The removal of files and folder trees from open folder handles: nothing outside
// the tree is ever reached, even when an entry is swapped while it is removed.
#include "DeepTree.h"
#include "OutsideMarker.h"
#include "Sandbox.h"
#include "TestSupport.h"
#include "UndeletableFile.h"

#include "platform/RemoveTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

using TestSupport::MakeFolder;
using TestSupport::MakeLink;
using TestSupport::WriteFile;
using TestSupport::Present;

namespace {

// The swaps a hostile program can make on an entry between the walk's look at
// it and its removal.
enum class Swap {
    FolderForLink,        // the folder renamed away, a link to the marker in its place
    FolderForOtherFolder, // the folder renamed away, another real folder moved in
    FileForFolder,        // the file renamed away, a folder in its place
    FileForLink,          // the file renamed away, a link to a marker file in its place
};

} // namespace

Q_DECLARE_METATYPE(Swap)

class TestRemoveTree : public QObject
{
    Q_OBJECT

    std::unique_ptr<Sandbox> box;
    std::unique_ptr<OutsideMarker> marker;
    QString game;

    // A small game tree: files, a sub-folder two levels deep, links out of it.
    void makeTree()
    {
        QVERIFY(WriteFile(game + "/Copyright.txt", "c"));
        QVERIFY(WriteFile(game + "/.cache", "h"));
        QVERIFY(WriteFile(game + "/Cartes/Lion-1.png", "1"));
        QVERIFY(WriteFile(game + "/Cartes/Sub/a.txt", "a"));
        QVERIFY(WriteFile(game + "/Cartes/Sub/deep/b.txt", "b"));
        QVERIFY(MakeFolder(game + "/Vide"));
        QVERIFY(MakeLink(marker->path(), game + "/Cartes/lienDossier"));
        QVERIFY(MakeLink(marker->path("keep.txt"), game + "/Cartes/Sub/lienFichier"));
        QVERIFY(MakeLink(box->path("absent"), game + "/lienCasse"));
        const QByteArray native = QFile::encodeName(game);
        QVERIFY(TestSupport::WriteRawFile(native + "/Cartes/Lion\xFF\xFE-2.png", "2"));
        QVERIFY(TestSupport::MakeRawFolder(native + "/Cartes/\xE9t\xE9"));
        QVERIFY(TestSupport::WriteRawFile(native + "/Cartes/\xE9t\xE9/\xFF", "x"));
    }

private slots:
    void init()
    {
        box = std::make_unique<Sandbox>();
        marker = std::make_unique<OutsideMarker>(box->path("marker"));
        game = box->useGamesFolder() + "/Jeu";
    }

    void cleanup()
    {
        SetRemoveTreeHook(nullptr);
        SetRemoveTreeFault(nullptr);
        QVERIFY(marker->unchanged());
        marker.reset();
        box.reset();
    }

    void removesAWholeTree()
    {
        makeTree();
        const RemovalResult r = RemoveTree(game);
        QVERIFY(r.complete());
        QVERIFY(r.notRemoved.isEmpty());
        QVERIFY(!Present(game));
    }

    void removesOneItem_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("file") << "Copyright.txt";
        QTest::newRow("link to a folder, as a link") << "Cartes/lienDossier";
        QTest::newRow("broken link") << "lienCasse";
        QTest::newRow("empty folder") << "Vide";
        QTest::newRow("nothing there") << "absent";
    }

    void removesOneItem()
    {
        QFETCH(QString, item);
        makeTree();
        QVERIFY(RemoveTree(game + "/" + item).complete());
        QVERIFY(!Present(game + "/" + item));
        QVERIFY(QFileInfo::exists(game + "/Cartes/Lion-1.png"));
    }

    // The hook makes the swap at the very moment between the look and the removal.
    void entrySwappedDuringTheWalk_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Swap>("swap");
        QTest::addColumn<QStringList>("left"); // relative to the game, deepest first

        QTest::newRow("sub-folder swapped for a link")
            << "Cartes/Sub" << Swap::FolderForLink << QStringList { "Cartes/Sub", "Cartes", "" };
        QTest::newRow("game folder itself swapped for a link") << "" << Swap::FolderForLink << QStringList { "" };
        QTest::newRow("sub-folder swapped for another folder")
            << "Cartes/Sub" << Swap::FolderForOtherFolder << QStringList { "Cartes/Sub", "Cartes", "" };
        QTest::newRow("file swapped for a folder")
            << "Cartes/Lion-1.png" << Swap::FileForFolder << QStringList { "Cartes/Lion-1.png", "Cartes", "" };
        QTest::newRow("file swapped for a link: the link goes") << "Copyright.txt" << Swap::FileForLink << QStringList();
    }

    void entrySwappedDuringTheWalk()
    {
        QFETCH(QString, entry);
        QFETCH(Swap, swap);
        QFETCH(QStringList, left);
        makeTree();
        const QString target = entry.isEmpty() ? game : game + "/" + entry;
        // What is moved away goes outside the tree, so only the swapped-in entry stays.
        const QString away = box->path("away");
        const QString other = box->path("other");
        QVERIFY(WriteFile(other + "/o.txt", "other"));
        int swaps = 0;
        SetRemoveTreeHook([&](const QString &path) {
            if (path != target || swaps++)
                return;
            QVERIFY(QFile::rename(target, away));
            switch (swap) {
            case Swap::FolderForLink:
                QVERIFY(MakeLink(marker->path(), target));
                break;
            case Swap::FolderForOtherFolder:
                QVERIFY(QFile::rename(other, target));
                break;
            case Swap::FileForFolder:
                QVERIFY(WriteFile(target + "/inner.txt", "inner"));
                break;
            case Swap::FileForLink:
                QVERIFY(MakeLink(marker->path("keep.txt"), target));
                break;
            }
        });

        const RemovalResult r = RemoveTree(game);
        QCOMPARE(swaps, 1);
        QStringList expected;
        for (const QString &l : left)
            expected << (l.isEmpty() ? game : game + "/" + l);
        QCOMPARE(r.notRemoved, expected);
        QCOMPARE(r.complete(), left.isEmpty());
        QCOMPARE(Present(game), !left.isEmpty());
        // Whatever was swapped in is still whole.
        if (swap == Swap::FolderForOtherFolder)
            QVERIFY(QFileInfo::exists(target + "/o.txt"));
        if (swap == Swap::FileForFolder)
            QVERIFY(QFileInfo::exists(target + "/inner.txt"));
        if (swap == Swap::FolderForLink)
            QVERIFY(QFileInfo(target).isSymLink());
    }

    void checksOfTheFolders_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("parentSeen"); // "" for no check
        QTest::addColumn<QString>("itemSeen");
        QTest::addColumn<bool>("removed");
        QTest::newRow("parent as seen") << "Cartes/Sub" << "Cartes" << "" << true;
        QTest::newRow("parent is another folder") << "Cartes/Sub" << "Vide" << "" << false;
        QTest::newRow("item as seen") << "Cartes/Sub" << "" << "Cartes/Sub" << true;
        QTest::newRow("item is another folder") << "Cartes/Sub" << "" << "Vide" << false;
        QTest::newRow("item seen as nothing") << "Cartes/Sub" << "" << "absent" << false;
        QTest::newRow("item is a link") << "Cartes/lienDossier" << "" << "Cartes/lienDossier" << false;
    }

    void checksOfTheFolders()
    {
        QFETCH(QString, item);
        QFETCH(QString, parentSeen);
        QFETCH(QString, itemSeen);
        QFETCH(bool, removed);
        makeTree();
        RemovalChecks checks;
        if (!parentSeen.isEmpty())
            checks.parent = FolderIdentity::of(game + "/" + parentSeen);
        if (!itemSeen.isEmpty())
            checks.item = FolderIdentity::of(game + "/" + itemSeen);
        const RemovalResult r = RemoveTree(game + "/" + item, checks);
        QCOMPARE(r.complete(), removed);
        QCOMPARE(Present(game + "/" + item), !removed);
        if (!removed)
            QCOMPARE(r.notRemoved, QStringList { game + "/" + item });
    }

    // Through a games folder given as a link the holder is followed, the item not.
    void holderReachedThroughALink()
    {
        makeTree();
        QVERIFY(MakeLink(box->path("games"), box->path("gamesLink")));
        QVERIFY(RemoveTree(box->path("gamesLink/Jeu")).complete());
        QVERIFY(!Present(game));
        QVERIFY(QFileInfo(box->path("gamesLink")).isSymLink());
    }

    void stopAndRefusals()
    {
        makeTree();
        RemovalChecks stop;
        stop.stop = [] { return true; };
        const RemovalResult stopped = RemoveTree(game, stop);
        QVERIFY(stopped.stopped);
        QVERIFY(!stopped.complete());
        QVERIFY(QFileInfo::exists(game + "/Copyright.txt"));

        QCOMPARE(RemoveTree("/").notRemoved, QStringList { "/" });
        QVERIFY(!RemoveTree(QString()).complete());
    }

    // The look before a removal: it tells an entry that can't go, changes nothing,
    // and the removal then leaves exactly that entry and the folders holding it.
    void removableOrNot_data()
    {
        QTest::addColumn<QString>("refusing"); // relative to the game; "" none
        QTest::addColumn<bool>("immutable");   // refused by a real mark, not a fault
        QTest::newRow("every entry can go") << "" << false;
        QTest::newRow("a file deep down refuses") << "Cartes/Sub/deep/b.txt" << false;
        QTest::newRow("a link refuses") << "Cartes/lienDossier" << false;
        QTest::newRow("an empty folder refuses") << "Vide" << false;
        QTest::newRow("the game itself refuses") << "." << false;
        QTest::newRow("an immutable file") << "Cartes/Lion-1.png" << true;
    }

    void removableOrNot()
    {
        QFETCH(QString, refusing);
        QFETCH(bool, immutable);
        makeTree();
        const QString target = refusing == "." ? game : game + "/" + refusing;
        if (immutable && !TestSupport::MakeUndeletable(target))
            QSKIP("this file system can't mark a file immutable");
        if (!immutable && !refusing.isEmpty())
            SetRemoveTreeFault([&](const QString &path) { return path == target ? EPERM : 0; });
        const QMap<QByteArray, QByteArray> before = OutsideMarker::snapshot(game);
        const bool removable = TreeRemovable(game);
        QCOMPARE(OutsideMarker::snapshot(game), before);
        QCOMPARE(removable, refusing.isEmpty());
        const RemovalResult r = RemoveTree(game);
        if (immutable)
            TestSupport::MakeDeletable(target);
        QCOMPARE(r.complete(), refusing.isEmpty());
        if (!refusing.isEmpty()) {
            QVERIFY(Present(target));
            QCOMPARE(r.notRemoved.first(), target);
            QCOMPARE(r.notRemoved.last(), game);
        }
        QVERIFY(TreeRemovable(box->path("absent")));
        QVERIFY(!TreeRemovable("/"));
    }

    // A chain of folders deeper than a small call stack can recurse through:
    // looked at and removed with little stack and a few handles.
    void deepChain()
    {
        const int depth = 600;
        QVERIFY(MakeFolder(game));
        QVERIFY(TestSupport::MakeFolderChain(game, depth, "bottom"));
        bool removable = false;
        RemovalResult r;
        {
            TestSupport::FewHandles handles(16);
            TestSupport::RunOnSmallStack([&] {
                removable = TreeRemovable(game);
                r = RemoveTree(game);
            });
        }
        QVERIFY(removable);
        QVERIFY(r.complete());
        QVERIFY(!Present(game));
    }
};

QTEST_MAIN(TestRemoveTree)
#include "tst_removetree.moc"
