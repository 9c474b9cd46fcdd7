// The one tree copy: made whole under a hidden name and renamed into place, or
// not at all; links copied as links, times kept, nothing outside the tree reached.
#include "DeepTree.h"
#include "FileSizeLimit.h"
#include "OutsideMarker.h"
#include "Sandbox.h"
#include "TestSupport.h"

#include "platform/RemoveTree.h"
#include "platform/TreeCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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
Q_DECLARE_METATYPE(TreeCopy::Replacement)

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
        TreeCopy::SetRenameFault(nullptr);
        SetRemoveTreeFault(nullptr);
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

    // A copy put in the place of a folder that stands at the name: done whole, or
    // not at all with the old folder standing at its name; never a hidden leftover
    // but where neither removing the old folder nor putting it back could be done.
    void replace_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<TreeCopy::Replacement>("result");
        QTest::addColumn<QStringList>("oldLeft"); // what stands of the old folder afterwards
        using R = TreeCopy::Replacement;
        const QStringList whole { "Cartes", "Cartes/Ours-1.png", "vieux.txt" };
        QTest::newRow("replaced") << "" << R::Done << QStringList();
        QTest::newRow("a file of the old folder can't go: seen before anything changes")
            << "look" << R::OldKept << whole;
        QTest::newRow("a file of the old folder can't go after all: the exchange undone")
            << "removal" << R::OldKept << QStringList { "Cartes", "Cartes/Ours-1.png" };
        QTest::newRow("... and the exchange can't be undone: the copy stays")
            << "removal and undo" << R::OldLeft << QStringList { "Cartes", "Cartes/Ours-1.png" };
        QTest::newRow("the exchange refused") << "exchange" << R::Failed << whole;
        QTest::newRow("another folder at the name since it was seen") << "moved" << R::Failed << QStringList();
    }

    void replace()
    {
        QFETCH(QString, fault);
        QFETCH(TreeCopy::Replacement, result);
        QFETCH(QStringList, oldLeft);
        const QString old = games + "/Ancien";
        QVERIFY(WriteFile(old + "/vieux.txt", "old"));
        QVERIFY(WriteFile(old + "/Cartes/Ours-1.png", "old card"));
        const EntryIdentity seen = EntryIdentity::of(old);
        const Snapshot source = OutsideMarker::snapshot(game);
        const Snapshot oldMade = OutsideMarker::snapshot(old);
        if (fault == "moved") {
            QVERIFY(QFile::rename(old, box->path("away")));
            QVERIFY(WriteFile(old + "/autre.txt", "other"));
        }
        // The look sees the old folder at its name, the removal at the hidden one.
        SetRemoveTreeFault([&](const QString &path) {
            const bool hidden = path.contains("/.vambrolith-copy-");
            if (fault == "look" && !hidden && path.endsWith("/Cartes/Ours-1.png"))
                return EPERM;
            if (fault.startsWith("removal") && hidden && path.endsWith("/Cartes/Ours-1.png"))
                return EPERM;
            return 0;
        });
        int exchanges = 0;
        TreeCopy::SetFaultHook([&](TreeCopy::Step step, const QString &) {
            if (step != TreeCopy::Step::Place)
                return 0;
            ++exchanges;
            if (fault == "exchange" || (fault == "removal and undo" && exchanges == 2))
                return EIO;
            return 0;
        });
        TreeCopy::Replacement got;
        {
            TreeCopy::Staged staged = TreeCopy::Staged::make(game, games);
            QVERIFY(staged.ok());
            got = staged.replace("Ancien", seen);
        }
        SetRemoveTreeFault(nullptr);
        QCOMPARE(got, result);
        QCOMPARE(OutsideMarker::snapshot(game), source);
        QStringList entries = gamesEntries();
        const QStringList hidden = entries.filter(QRegularExpression("^\\.vambrolith-copy-"));
        for (const QString &h : hidden)
            entries.removeAll(h);
        QCOMPARE(entries, (QStringList { "Ancien", "Jeu" }));
        QCOMPARE(hidden.size(), result == TreeCopy::Replacement::OldLeft ? 1 : 0);
        if (fault == "moved") {
            QCOMPARE(TestSupport::ReadFile(old + "/autre.txt"), QByteArray("other"));
        } else if (result == TreeCopy::Replacement::Done || result == TreeCopy::Replacement::OldLeft) {
            QCOMPARE(OutsideMarker::snapshot(old), source);
        } else {
            Snapshot expected;
            for (const QString &rel : oldLeft)
                expected.insert(rel.toUtf8(), oldMade.value(rel.toUtf8()));
            QCOMPARE(OutsideMarker::snapshot(old), expected);
        }
        if (result == TreeCopy::Replacement::OldLeft) {
            Snapshot expected;
            for (const QString &rel : oldLeft)
                expected.insert(rel.toUtf8(), oldMade.value(rel.toUtf8()));
            QCOMPARE(OutsideMarker::snapshot(games + "/" + hidden.first()), expected);
        }
    }

    // Where the file system refuses to exchange two entries (exFAT, NTFS, FUSE) the
    // old folder is moved aside, the copy renamed onto the name, then the old
    // folder removed: the same outcomes as by the exchange, each move checked.
    // The renames asked, counted from 1: the exchange (refused), the old folder
    // aside, the copy onto the name; then the old folder back when the copy could
    // not be placed; or, when the old folder could not all be removed, the copy
    // back to a hidden name, what is left of the old folder back at its name, and
    // the copy onto the name again when that failed.
    void replaceWhereTheExchangeIsRefused_data()
    {
        QTest::addColumn<int>("refusal");           // how the file system refuses the exchange
        QTest::addColumn<bool>("noReplaceRefused"); // RENAME_NOREPLACE refused too, as FUSE does
        QTest::addColumn<bool>("removalFails");     // a file of the old folder can't go once aside
        QTest::addColumn<QList<int>>("failing");    // the renames that fail
        QTest::addColumn<QString>("swap");          // "old" before rename 2, "copy" before rename 3
        QTest::addColumn<TreeCopy::Replacement>("result");
        QTest::addColumn<QString>("atName"); // copy, old, left (what is left of it), other, none
        QTest::addColumn<QString>("hidden"); // what stays hidden: old, left, or none
        using R = TreeCopy::Replacement;
        const QList<int> none;
        QTest::newRow("replaced (the exFAT, vfat and ntfs3 drivers)")
            << EINVAL << false << false << none << "" << R::Done << "copy" << "none";
        QTest::newRow("replaced (FUSE: no RENAME_NOREPLACE either)")
            << EINVAL << true << false << none << "" << R::Done << "copy" << "none";
        QTest::newRow("replaced (ENOSYS)") << ENOSYS << false << false << none << "" << R::Done << "copy" << "none";
        QTest::newRow("replaced (EOPNOTSUPP)")
            << EOPNOTSUPP << true << false << none << "" << R::Done << "copy" << "none";
        QTest::newRow("the copy can't be placed: the old folder back at its name")
            << EINVAL << true << false << QList<int> { 3 } << "" << R::Failed << "old" << "none";
        QTest::newRow("... and the old folder can't come back: it stays hidden, whole")
            << EINVAL << false << false << QList<int> { 3, 4 } << "" << R::OldHidden << "none" << "old";
        QTest::newRow("the old folder can't all go: the copy out, what is left back at the name")
            << EINVAL << false << true << none << "" << R::OldKept << "left" << "none";
        QTest::newRow("... (FUSE)") << EINVAL << true << true << none << "" << R::OldKept << "left" << "none";
        QTest::newRow("... and the copy can't go back: it stays at the name")
            << EINVAL << false << true << QList<int> { 4 } << "" << R::OldLeft << "copy" << "left";
        QTest::newRow("... what is left can't come back: the copy back at the name")
            << EINVAL << false << true << QList<int> { 5 } << "" << R::OldLeft << "copy" << "left";
        QTest::newRow("... nor the copy: what is left stays hidden")
            << EINVAL << false << true << QList<int> { 5, 6 } << "" << R::OldHidden << "none" << "left";
        QTest::newRow("another folder at the name before the old one is moved aside")
            << EINVAL << true << false << none << "old" << R::Failed << "other" << "none";
        QTest::newRow("the hidden copy swapped for a link before it is placed")
            << EINVAL << true << false << none << "copy" << R::Failed << "old" << "none";
    }

    void replaceWhereTheExchangeIsRefused()
    {
        QFETCH(int, refusal);
        QFETCH(bool, noReplaceRefused);
        QFETCH(bool, removalFails);
        QFETCH(QList<int>, failing);
        QFETCH(QString, swap);
        QFETCH(TreeCopy::Replacement, result);
        QFETCH(QString, atName);
        QFETCH(QString, hidden);
        const QString old = games + "/Ancien";
        QVERIFY(WriteFile(old + "/vieux.txt", "old"));
        QVERIFY(WriteFile(old + "/Cartes/Ours-1.png", "old card"));
        const EntryIdentity seen = EntryIdentity::of(old);
        const Snapshot source = OutsideMarker::snapshot(game);
        const Snapshot whole = OutsideMarker::snapshot(old);
        Snapshot left = whole;
        left.remove("vieux.txt");
        Snapshot other;
        const QString moved = box->path("moved");

        int refused = 0;
        TreeCopy::SetRenameFault([&](unsigned int flags) {
            if ((flags & RENAME_EXCHANGE) || (noReplaceRefused && (flags & RENAME_NOREPLACE))) {
                ++refused;
                return refusal;
            }
            return 0;
        });
        SetRemoveTreeFault([&](const QString &path) {
            const bool aside = path.contains("/.vambrolith-copy-");
            return removalFails && aside && path.endsWith("/Cartes/Ours-1.png") ? EPERM : 0;
        });
        int renames = 0;
        QString copyPath;
        TreeCopy::SetFaultHook([&](TreeCopy::Step step, const QString &) {
            if (step != TreeCopy::Step::Place)
                return 0;
            ++renames;
            if (swap == "old" && renames == 2) {
                if (!QFile::rename(old, moved) || !WriteFile(old + "/autre.txt", "other"))
                    return EBADF;
                other = OutsideMarker::snapshot(old);
            }
            if (swap == "copy" && renames == 3) {
                if (!QFile::rename(copyPath, moved) || !MakeLink(marker->path(), copyPath))
                    return EBADF;
            }
            return failing.contains(renames) ? EIO : 0;
        });
        TreeCopy::Replacement got;
        {
            TreeCopy::Staged staged = TreeCopy::Staged::make(game, games);
            QVERIFY(staged.ok());
            copyPath = staged.temporaryPath();
            got = staged.replace("Ancien", seen);
        }
        SetRemoveTreeFault(nullptr);
        QCOMPARE(got, result);
        QVERIFY(refused > 0);
        QCOMPARE(OutsideMarker::snapshot(game), source);

        QStringList entries = gamesEntries();
        const QStringList hiddenNow = entries.filter(QRegularExpression("^\\.vambrolith-copy-"));
        for (const QString &h : hiddenNow)
            entries.removeAll(h);
        const QStringList standing = atName == "none" ? QStringList { "Jeu" } : QStringList { "Ancien", "Jeu" };
        QCOMPARE(entries, standing);
        const QMap<QString, Snapshot> content {
            { "copy", source }, { "old", whole }, { "left", left }, { "other", other }
        };
        if (atName != "none")
            QCOMPARE(OutsideMarker::snapshot(old), content.value(atName));
        QCOMPARE(hiddenNow.size(), hidden == "none" ? 0 : 1);
        if (hidden != "none")
            QCOMPARE(OutsideMarker::snapshot(games + "/" + hiddenNow.first()), content.value(hidden));
        if (!swap.isEmpty())
            QCOMPARE(OutsideMarker::snapshot(moved), swap == "old" ? whole : source);
    }

    // Where the file system refuses RENAME_NOREPLACE (FUSE), the copy is renamed
    // onto a free name only: a look comes first, as a plain rename would replace an
    // empty folder.
    void placeWhereNoReplaceIsRefused_data()
    {
        QTest::addColumn<bool>("standing"); // an empty folder at the name
        QTest::newRow("a free name") << false;
        QTest::newRow("an empty folder at the name") << true;
    }

    void placeWhereNoReplaceIsRefused()
    {
        QFETCH(bool, standing);
        if (standing)
            QVERIFY(MakeFolder(games + "/Copie"));
        int refused = 0;
        TreeCopy::SetRenameFault([&](unsigned int flags) {
            if (!(flags & RENAME_NOREPLACE))
                return 0;
            ++refused;
            return EINVAL;
        });
        const TreeCopy::Outcome o = TreeCopy::CopyTree(game, games, "Copie");
        QCOMPARE(refused, 1);
        QCOMPARE(o.ok, !standing);
        QCOMPARE(gamesEntries(), (QStringList { "Copie", "Jeu" }));
        if (standing) {
            QCOMPARE(o.error, EEXIST);
            QVERIFY(QDir(games + "/Copie").isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        } else {
            QCOMPARE(OutsideMarker::snapshot(games + "/Copie"), OutsideMarker::snapshot(game));
        }
    }

    // Released, the copy stays at its hidden name; dropped, it goes.
    void stagedCopyReleasedOrDropped()
    {
        const Snapshot source = OutsideMarker::snapshot(game);
        QString kept;
        {
            TreeCopy::Staged staged = TreeCopy::Staged::make(game, games);
            QVERIFY(QFileInfo(staged.temporaryPath()).fileName().startsWith('.'));
            kept = staged.temporaryPath();
            staged.release();
        }
        QCOMPARE(OutsideMarker::snapshot(kept), source);
        QVERIFY(RemoveTree(kept).complete());
        {
            TreeCopy::Staged staged = TreeCopy::Staged::make(game, games);
            QVERIFY(Present(staged.temporaryPath()));
        }
        QCOMPARE(gamesEntries(), QStringList { "Jeu" });
    }

    // Nothing is written into a destination folder that is no longer the one the
    // caller saw, and the hidden copy swapped for something else just before it
    // is put in place is never what gets placed.
    void checkedBeforeWritingAndPlacing_data()
    {
        QTest::addColumn<QString>("swap");
        QTest::newRow("the destination is a link to another folder") << "destination";
        QTest::newRow("the hidden copy swapped for a link before it is placed") << "copy for link";
        QTest::newRow("the hidden copy swapped for a link before the exchange") << "copy for link, replacing";
    }

    void checkedBeforeWritingAndPlacing()
    {
        QFETCH(QString, swap);
        const bool replacing = swap.endsWith("replacing");
        QVERIFY(WriteFile(games + "/Ancien/vieux.txt", "old"));
        const Snapshot old = OutsideMarker::snapshot(games + "/Ancien");
        const auto markerTimes = mtimes(marker->path());
        TreeCopy::Checks checks;
        checks.destination = FolderIdentity::of(games);
        QString dest = games;
        if (swap == "destination") {
            QVERIFY(MakeLink(marker->path(), box->path("lien")));
            dest = box->path("lien");
        }
        QString moved;
        TreeCopy::SetFaultHook([&](TreeCopy::Step step, const QString &) {
            if (step != TreeCopy::Step::Place || !moved.isEmpty())
                return 0;
            const QString hidden = games + "/" + gamesEntries().filter(QRegularExpression("^\\.vambrolith-copy-")).value(0);
            moved = box->path("moved");
            if (!QFile::rename(hidden, moved) || !MakeLink(marker->path(), hidden))
                return EBADF;
            return 0;
        });
        {
            TreeCopy::Staged staged = TreeCopy::Staged::make(game, dest, checks);
            if (swap == "destination") {
                QVERIFY(!staged.ok());
                QCOMPARE(staged.outcome().error, ESTALE);
            } else if (replacing) {
                QCOMPARE(staged.replace("Ancien", EntryIdentity::of(games + "/Ancien")), TreeCopy::Replacement::Failed);
            } else {
                QVERIFY(!staged.place("Copie"));
                QCOMPARE(staged.outcome().error, ESTALE);
            }
        }
        // Nothing written where the link leads, not even for a moment.
        QCOMPARE(mtimes(marker->path()), markerTimes);
        QCOMPARE(gamesEntries(), (QStringList { "Ancien", "Jeu" }));
        QCOMPARE(OutsideMarker::snapshot(games + "/Ancien"), old);
    }

    // A chain of folders deeper than a small call stack can recurse through: copied
    // and removed with little stack and a few handles; a copy that fails at the
    // bottom leaves nothing.
    void deepChain()
    {
        const int depth = 600;
        QVERIFY(TestSupport::MakeFolderChain(game + "/Cartes", depth, QByteArray(400000, 'b')));
        TreeCopy::Outcome copied;
        TreeCopy::Outcome failed;
        RemovalResult removed;
        int copiedDepth = 0;
        QByteArray copiedBottom;
        {
            TestSupport::FewHandles handles(16);
            TestSupport::RunOnSmallStack([&] {
                copied = TreeCopy::CopyTree(game, games, "Copie");
                copiedDepth = TestSupport::FolderChainDepth(games + "/Copie/Cartes", &copiedBottom);
                removed = RemoveTree(games + "/Copie");
                FileSizeLimit limit(350000);
                failed = TreeCopy::CopyTree(game, games, "Copie");
            });
        }
        QVERIFY(copied.ok);
        QCOMPARE(copiedDepth, depth);
        QCOMPARE(copiedBottom, QByteArray(400000, 'b'));
        QVERIFY(removed.complete());
        QVERIFY(!failed.ok);
        QCOMPARE(failed.step, TreeCopy::Step::CopyFile);
        QCOMPARE(failed.error, EFBIG);
        QVERIFY(failed.path.endsWith("/d/d/bas.txt"));
        QCOMPARE(gamesEntries(), QStringList { "Jeu" });
        QByteArray bottom;
        QCOMPARE(TestSupport::FolderChainDepth(game + "/Cartes", &bottom), depth);
        QCOMPARE(bottom.size(), 400000);
        // The sandbox's own clean-up can't reach that deep.
        QVERIFY(RemoveTree(game + "/Cartes").complete());
    }
};

QTEST_MAIN(TestTreeCopy)
#include "tst_treecopy.moc"
