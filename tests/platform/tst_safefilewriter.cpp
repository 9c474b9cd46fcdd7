// The safe file writer: a file is replaced only by a rename of a whole, flushed
// temporary file; links at the target are replaced, never followed; every failing
// step leaves the folder as it was. And the removal of exactly the entry looked at.
#include "TestSupport.h"
#include "OutsideMarker.h"
#include "FileSizeLimit.h"

#include "platform/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

using namespace SafeFileWriter;
using TestSupport::makeFolder;
using TestSupport::makeLink;
using TestSupport::readFile;

namespace {

// Fixture files, written plainly.
bool put(const QString &path, const QByteArray &bytes)
{
    return TestSupport::writeFile(path, bytes);
}

mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

} // namespace

class TestSafeFileWriter : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString path(const QString &relative) const { return dir->path() + QLatin1Char('/') + relative; }

private slots:
    void init() { dir = std::make_unique<QTemporaryDir>(); }
    void cleanup()
    {
        SetFaultHook({});
        dir.reset();
    }

    // What stands at the name before: nothing, a file, a link to a file, a link
    // that leads nowhere. Afterwards the name is a plain file with the new bytes,
    // and what a link led to is as it was (or still absent).
    void replacesWhateverStandsAtTheName_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("nothing") << "nothing";
        QTest::newRow("a file") << "file";
        QTest::newRow("a link to a file") << "link";
        QTest::newRow("a link that leads nowhere") << "dangling";
    }

    void replacesWhateverStandsAtTheName()
    {
        QFETCH(QString, before);
        QVERIFY(makeFolder(path("elsewhere")));
        const QString target = path("Chat-1.png");
        const QString linked = path("elsewhere/real.png");
        if (before == "file")
            QVERIFY(put(target, "old"));
        if (before == "link") {
            QVERIFY(put(linked, "linked"));
            QVERIFY(makeLink(linked, target));
        }
        if (before == "dangling")
            QVERIFY(makeLink(linked, target));

        const Outcome o = writeFile(target, "new bytes");
        QVERIFY(o.ok);
        QVERIFY(!QFileInfo(target).isSymLink());
        QCOMPARE(readFile(target), QByteArray("new bytes"));
        QVERIFY(o.written.sameAs(EntryIdentity::of(target)));
        QCOMPARE(o.written.kind, EntryIdentity::Kind::File);
        // The link's end is never written through.
        QCOMPARE(QFileInfo::exists(linked), before == "link");
        if (before == "link")
            QCOMPARE(readFile(linked), QByteArray("linked"));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
    }

    // A replaced file keeps its permissions; a new one gets the usual ones.
    void permissions()
    {
        const QString kept = path("kept.txt");
        QVERIFY(put(kept, "old"));
        QVERIFY(::chmod(QFile::encodeName(kept).constData(), 0640) == 0);
        QVERIFY(writeFile(kept, "new").ok);
        QCOMPARE(modeOf(kept), mode_t(0640));

        const mode_t mask = ::umask(0);
        ::umask(mask);
        QVERIFY(writeFile(path("new.txt"), "new").ok);
        QCOMPARE(modeOf(path("new.txt")), mode_t(0666 & ~mask));
    }

    // Each way a write fails: the step that failed and its errno are reported, the
    // folder is exactly as it was (no temporary file left behind).
    void failuresChangeNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("error");
        QTest::newRow("a folder bears the name") << "folder" << int(Step::Rename) << EISDIR;
        QTest::newRow("the parent is a regular file") << "parent is a file" << int(Step::CreateTemporary) << ENOTDIR;
        QTest::newRow("the name is too long") << "long name" << int(Step::Rename) << ENAMETOOLONG;
        QTest::newRow("file-size limit") << "size limit" << int(Step::Write) << EFBIG;
        QTest::newRow("temporary file refused") << "hook" << int(Step::CreateTemporary) << ENOSPC;
        QTest::newRow("write refused") << "hook" << int(Step::Write) << ENOSPC;
        QTest::newRow("flush refused") << "hook" << int(Step::Sync) << EIO;
        QTest::newRow("rename refused") << "hook" << int(Step::Rename) << EROFS;
    }

    void failuresChangeNothing()
    {
        QFETCH(QString, fault);
        QFETCH(int, step);
        QFETCH(int, error);
        QVERIFY(put(path("Chat-1.png"), "old card"));
        QVERIFY(put(path("Cartes/Chat-2.png"), "old card 2"));
        QString target = path("Chat-1.png");
        if (fault == "folder") {
            QVERIFY(put(path("Dossier-1.png/inside.txt"), "inside"));
            target = path("Dossier-1.png");
        } else if (fault == "parent is a file") {
            target = path("Chat-1.png/Chat-2.png");
        } else if (fault == "long name") {
            target = path(QString(300, QLatin1Char('x')) + ".png");
        }
        const auto before = OutsideMarker::snapshot(dir->path());

        Outcome o;
        if (fault == "size limit") {
            FileSizeLimit limit(1000);
            o = writeFile(target, QByteArray(5000, 'n'));
        } else {
            if (fault == "hook")
                SetFaultHook([step, error](Step s) { return int(s) == step ? error : 0; });
            o = writeFile(target, "new card");
        }
        QVERIFY(!o.ok);
        QCOMPARE(int(o.step), step);
        QCOMPARE(o.error, error);
        QCOMPARE(OutsideMarker::snapshot(dir->path()), before);
    }

    // The folder looked at before the questions was swapped for another since:
    // nothing is written into the newcomer, nothing removed from it.
    void folderSwappedMeanwhile()
    {
        QVERIFY(put(path("Cartes/Lune-1.png"), "old card"));
        const FolderIdentity seen = FolderIdentity::of(path("Cartes"));
        const EntryIdentity card = EntryIdentity::of(path("Cartes/Lune-1.png"));
        QVERIFY(QDir(dir->path()).rename("Cartes", "Ailleurs"));
        QVERIFY(put(path("Cartes/Lune-1.png"), "other card"));
        const auto before = OutsideMarker::snapshot(dir->path());

        const Outcome o = writeFile(path("Cartes/Lune-2.png"), "new card", seen);
        QVERIFY(!o.ok);
        QCOMPARE(o.error, ESTALE);
        int error = 0;
        QCOMPARE(removeEntry(path("Cartes/Lune-1.png"), card, seen, &error), Removal::Failed);
        QCOMPARE(error, ESTALE);
        QCOMPARE(OutsideMarker::snapshot(dir->path()), before);

        // Where the folder went, the write and the removal still reach it.
        QVERIFY(writeFile(path("Ailleurs/Lune-2.png"), "new card", seen).ok);
        QCOMPARE(removeEntry(path("Ailleurs/Lune-1.png"), card, seen), Removal::Removed);
    }

    // Only the very entry looked at goes: a file or a link (not what it leads to);
    // another entry in its place since, or nothing, is left alone; a folder never goes.
    void removesExactlyTheEntryLookedAt_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("stillThere");
        QTest::newRow("file") << "file" << "" << int(Removal::Removed) << false;
        QTest::newRow("link") << "link" << "" << int(Removal::Removed) << false;
        QTest::newRow("link leading nowhere") << "dangling" << "" << int(Removal::Removed) << false;
        QTest::newRow("file replaced since") << "file" << "replaced" << int(Removal::Gone) << true;
        QTest::newRow("file removed since") << "file" << "removed" << int(Removal::Gone) << false;
        QTest::newRow("folder") << "folder" << "" << int(Removal::Failed) << true;
        QTest::newRow("system refuses") << "file" << "hook" << int(Removal::Failed) << true;
    }

    void removesExactlyTheEntryLookedAt()
    {
        QFETCH(QString, entry);
        QFETCH(QString, meanwhile);
        QFETCH(int, result);
        QFETCH(bool, stillThere);
        const QString linked = path("real.png");
        QVERIFY(put(linked, "linked"));
        const QString p = path("Chat-1.gif");
        if (entry == "file")
            QVERIFY(put(p, "old"));
        if (entry == "link")
            QVERIFY(makeLink(linked, p));
        if (entry == "dangling")
            QVERIFY(makeLink(path("nowhere.png"), p));
        if (entry == "folder")
            QVERIFY(put(p + "/inside.txt", "inside"));
        const EntryIdentity seen = EntryIdentity::of(p);
        QVERIFY(seen.exists());

        if (meanwhile == "replaced")
            QVERIFY(writeFile(p, "the new card").ok);
        if (meanwhile == "removed")
            QVERIFY(QFile::remove(p));
        if (meanwhile == "hook")
            SetFaultHook([](Step s) { return s == Step::Remove ? EPERM : 0; });

        int error = 0;
        QCOMPARE(int(removeEntry(p, seen, std::nullopt, &error)), result);
        QCOMPARE(EntryIdentity::of(p).exists(), stillThere);
        QCOMPARE(readFile(linked), QByteArray("linked"));
        if (entry == "folder")
            QCOMPARE(readFile(p + "/inside.txt"), QByteArray("inside"));
        if (meanwhile == "replaced")
            QCOMPARE(readFile(p), QByteArray("the new card"));
        if (result == int(Removal::Failed))
            QVERIFY(error != 0);
    }
};

QTEST_GUILESS_MAIN(TestSafeFileWriter)
#include "tst_safefilewriter.moc"
