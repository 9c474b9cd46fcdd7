// The safe file writer: a file is replaced only by a rename of a whole, flushed
// temporary file; links at the target are replaced, never followed; every failing
// step leaves the folder as it was. And the removal of exactly the entry looked at.
#include "TestSupport.h"
#include "OutsideMarker.h"
#include "FileSizeLimit.h"

#include "platform/SafeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace SafeFileWriter;
using TestSupport::MakeFolder;
using TestSupport::MakeLink;
using TestSupport::ReadFile;

namespace {

// Fixture files, written plainly.
bool put(const QString &path, const QByteArray &bytes)
{
    return TestSupport::WriteFile(path, bytes);
}

// The child side of the kill test: writes into the folder until it is killed.
const char WriteLoopVariable[] = "VAMBROLITH_TEST_WRITE_LOOP";

// A process id that no process has any more.
pid_t deadProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

QStringList temporariesIn(const QString &folder)
{
    return QDir(folder).entryList({ QStringLiteral(".vambrolith-*") }, QDir::AllEntries | QDir::Hidden | QDir::System);
}

// Stops the child and waits until it has stopped: false when it ended instead.
// The wait leaves its end to be collected by its QProcess.
bool holdStill(pid_t child)
{
    if (::kill(child, SIGSTOP) != 0)
        return false;
    siginfo_t info {};
    while (::waitid(P_PID, id_t(child), &info, WSTOPPED | WEXITED | WNOWAIT) != 0)
        if (errno != EINTR)
            return false;
    return info.si_code == CLD_STOPPED;
}

mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// An entry of the kind named at p: a file holding bytes, a link to linked, a link
// leading nowhere, a folder holding "inside.txt", or a named pipe.
bool makeEntry(const QString &kind, const QString &p, const QString &linked, const QByteArray &bytes)
{
    if (kind == "file")
        return put(p, bytes);
    if (kind == "link")
        return MakeLink(linked, p);
    if (kind == "dangling")
        return MakeLink(p + ".nowhere", p);
    if (kind == "folder")
        return put(p + "/inside.txt", "inside");
    if (kind == "pipe")
        return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0;
    return false;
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
        QVERIFY(MakeFolder(path("elsewhere")));
        const QString target = path("Chat-1.png");
        const QString linked = path("elsewhere/real.png");
        if (before == "file")
            QVERIFY(put(target, "old"));
        if (before == "link") {
            QVERIFY(put(linked, "linked"));
            QVERIFY(MakeLink(linked, target));
        }
        if (before == "dangling")
            QVERIFY(MakeLink(linked, target));

        const Outcome o = WriteFile(target, "new bytes");
        QVERIFY(o.ok);
        QVERIFY(!QFileInfo(target).isSymLink());
        QCOMPARE(ReadFile(target), QByteArray("new bytes"));
        QVERIFY(o.written.sameAs(EntryIdentity::of(target)));
        QCOMPARE(o.written.kind, EntryIdentity::Kind::File);
        // The link's end is never written through.
        QCOMPARE(QFileInfo::exists(linked), before == "link");
        if (before == "link")
            QCOMPARE(ReadFile(linked), QByteArray("linked"));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
    }

    // A replaced file keeps its permissions; a new one gets the usual ones.
    void permissions()
    {
        const QString kept = path("kept.txt");
        QVERIFY(put(kept, "old"));
        QVERIFY(::chmod(QFile::encodeName(kept).constData(), 0640) == 0);
        QVERIFY(WriteFile(kept, "new").ok);
        QCOMPARE(modeOf(kept), mode_t(0640));

        const mode_t mask = ::umask(0);
        ::umask(mask);
        QVERIFY(WriteFile(path("new.txt"), "new").ok);
        QCOMPARE(modeOf(path("new.txt")), mode_t(0666 & ~mask));
    }

    // The bytes are flushed before the rename, the folder after it, so that after a
    // power cut the name holds the old file or the whole new one, and once the
    // write is over, the new one. A failed flush of the folder undoes nothing.
    void flushesTheFileThenTheFolder()
    {
        const QString target = path("Chat-1.png");
        QVERIFY(put(target, "old"));
        QList<Step> steps;
        SetFaultHook([&steps](Step s) {
            steps << s;
            return 0;
        });
        QVERIFY(WriteFile(target, "new").ok);
        QCOMPARE(steps, (QList<Step> { Step::CreateTemporary, Step::Write, Step::Sync, Step::Rename, Step::SyncFolder }));

        SetFaultHook([](Step s) { return s == Step::SyncFolder ? EIO : 0; });
        const Outcome o = WriteFile(target, "newer");
        QVERIFY(o.ok);
        QCOMPARE(ReadFile(target), QByteArray("newer"));
        QVERIFY(o.written.sameAs(EntryIdentity::of(target)));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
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
            o = WriteFile(target, QByteArray(5000, 'n'));
        } else {
            if (fault == "hook")
                SetFaultHook([step, error](Step s) { return int(s) == step ? error : 0; });
            o = WriteFile(target, "new card");
        }
        QVERIFY(!o.ok);
        QCOMPARE(int(o.step), step);
        QCOMPARE(o.error, error);
        QCOMPARE(OutsideMarker::snapshot(dir->path()), before);
    }

    // What a write into a folder does with the temporary files it finds there: it
    // removes those of its own name left by a writer that no longer runs, and
    // nothing else.
    void leftTemporaries_data()
    {
        QTest::addColumn<QString>("name"); // %dead, %self: a process id
        QTest::addColumn<QString>("kind"); // file, link, folder
        QTest::addColumn<bool>("removed");
        QTest::newRow("left by a dead writer") << ".vambrolith-%dead-a1b2c3d4" << "file" << true;
        QTest::newRow("being written by this process") << ".vambrolith-%self-a1b2c3d4" << "file" << false;
        QTest::newRow("being written by a running process") << ".vambrolith-1-a1b2c3d4" << "file" << false;
        QTest::newRow("a link of that name") << ".vambrolith-%dead-a1b2c3d4" << "link" << false;
        QTest::newRow("a folder of that name") << ".vambrolith-%dead-a1b2c3d4" << "folder" << false;
        QTest::newRow("no process id (an older writer's)") << ".vambrolith-a1b2c3d4" << "file" << false;
        QTest::newRow("letters cut short") << ".vambrolith-%dead-a1b2" << "file" << false;
        QTest::newRow("capitals") << ".vambrolith-%dead-A1B2C3D4" << "file" << false;
        QTest::newRow("a leading zero") << ".vambrolith-0%dead-a1b2c3d4" << "file" << false;
        QTest::newRow("something after it") << ".vambrolith-%dead-a1b2c3d4.png" << "file" << false;
        QTest::newRow("a user's file") << "vambrolith-%dead-a1b2c3d4" << "file" << false;
    }

    void leftTemporaries()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        name.replace("%dead", QString::number(deadProcess())).replace("%self", QString::number(::getpid()));
        const QString left = path("Cartes/" + name);
        QVERIFY(put(path("Cartes/Lune-1.png"), "old card"));
        QVERIFY(put(path("ailleurs.txt"), "outside"));
        if (kind == "file")
            QVERIFY(put(left, "half written"));
        else if (kind == "link")
            QVERIFY(MakeLink(path("ailleurs.txt"), left));
        else
            QVERIFY(MakeFolder(left));

        QVERIFY(WriteFile(path("Cartes/Lune-2.png"), "new card").ok);

        QCOMPARE(!EntryIdentity::of(left).exists(), removed);
        QCOMPARE(ReadFile(path("Cartes/Lune-1.png")), QByteArray("old card"));
        QCOMPARE(ReadFile(path("ailleurs.txt")), QByteArray("outside"));
    }

    // Writers killed in the middle of their writes leave their temporary files;
    // the next write into the folder takes them away.
    void killedWritersLeaveNothingForLong()
    {
        const QString folder = path("Prefs");
        QVERIFY(MakeFolder(folder));
        QVERIFY(put(folder + "/Autre.txt", "other"));
        for (int kill = 0; kill < 12; ++kill) {
            QProcess writer;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(WriteLoopVariable, folder);
            writer.setProcessEnvironment(env);
            writer.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(writer.waitForStarted());
            // Killed while its temporary file is there: held still once it is seen,
            // let go again when it was renamed in the meantime.
            const pid_t pid = pid_t(writer.processId());
            const QString own = ".vambrolith-" + QString::number(pid) + "-";
            const auto ownLeft = [&] { return temporariesIn(folder).join('/').contains(own); };
            bool caught = false;
            QElapsedTimer waited;
            waited.start();
            while (!caught && waited.elapsed() < 60000) {
                if (!ownLeft()) {
                    QThread::usleep(100);
                    continue;
                }
                QVERIFY(holdStill(pid));
                caught = ownLeft();
                if (!caught)
                    QCOMPARE(::kill(pid, SIGCONT), 0);
            }
            QVERIFY2(caught, "the writer should have been caught in a write");
            writer.kill();
            QVERIFY(writer.waitForFinished());
            QVERIFY(ownLeft());
        }
        QVERIFY2(!temporariesIn(folder).isEmpty(), "the kills should have left temporary files");

        QVERIFY(WriteFile(folder + "/Vambrolith Prefs.txt", "prefs").ok);

        QCOMPARE(temporariesIn(folder), QStringList());
        QCOMPARE(ReadFile(folder + "/Autre.txt"), QByteArray("other"));
        QCOMPARE(ReadFile(folder + "/Vambrolith Prefs.txt"), QByteArray("prefs"));
    }

    // Within a batch a folder is swept at the batch's first write into it only: a
    // leftover found then goes; one that turns up later stays until a write made
    // after the batch. Another folder gets its own first sweep.
    void batchSweepsEachFolderOnce()
    {
        const QString dead = QString::number(deadProcess());
        const QString early = path("Cartes/.vambrolith-" + dead + "-aaaaaaaa");
        const QString late = path("Cartes/.vambrolith-" + dead + "-bbbbbbbb");
        const QString elsewhere = path("Autres/.vambrolith-" + dead + "-cccccccc");
        QVERIFY(put(early, "half written"));
        QVERIFY(MakeFolder(path("Autres")));
        {
            const Batch batch;
            QVERIFY(WriteFile(path("Cartes/Lune-1.png"), "card 1").ok);
            QVERIFY(!QFileInfo::exists(early));
            QVERIFY(put(late, "half written"));
            QVERIFY(put(elsewhere, "half written"));
            QVERIFY(WriteFile(path("Cartes/Lune-2.png"), "card 2").ok);
            QVERIFY(QFileInfo::exists(late));
            QVERIFY(WriteFile(path("Autres/Soleil-1.png"), "card 3").ok);
            QVERIFY(!QFileInfo::exists(elsewhere));
        }
        QVERIFY(WriteFile(path("Cartes/Lune-2.png"), "card 2").ok);
        QCOMPARE(temporariesIn(path("Cartes")), QStringList());
        QCOMPARE(ReadFile(path("Cartes/Lune-1.png")), QByteArray("card 1"));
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

        const Outcome o = WriteFile(path("Cartes/Lune-2.png"), "new card", seen);
        QVERIFY(!o.ok);
        QCOMPARE(o.error, ESTALE);
        int error = 0;
        QCOMPARE(RemoveEntry(path("Cartes/Lune-1.png"), card, seen, &error), Removal::Failed);
        QCOMPARE(error, ESTALE);
        QCOMPARE(OutsideMarker::snapshot(dir->path()), before);

        // Where the folder went, the write and the removal still reach it.
        QVERIFY(WriteFile(path("Ailleurs/Lune-2.png"), "new card", seen).ok);
        QCOMPARE(RemoveEntry(path("Ailleurs/Lune-1.png"), card, seen), Removal::Removed);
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
        QVERIFY(makeEntry(entry, p, linked, "old"));
        const EntryIdentity seen = EntryIdentity::of(p);
        QVERIFY(seen.exists());

        if (meanwhile == "replaced")
            QVERIFY(WriteFile(p, "the new card").ok);
        if (meanwhile == "removed")
            QVERIFY(QFile::remove(p));
        if (meanwhile == "hook")
            SetFaultHook([](Step s) { return s == Step::Remove ? EPERM : 0; });

        int error = 0;
        QCOMPARE(int(RemoveEntry(p, seen, std::nullopt, &error)), result);
        QCOMPARE(EntryIdentity::of(p).exists(), stillThere);
        QCOMPARE(ReadFile(linked), QByteArray("linked"));
        if (entry == "folder")
            QCOMPARE(ReadFile(p + "/inside.txt"), QByteArray("inside"));
        if (meanwhile == "replaced")
            QCOMPARE(ReadFile(p), QByteArray("the new card"));
        if (result == int(Removal::Failed))
            QVERIFY(error != 0);
    }

    // A copy beside the entry looked at: a file byte for byte with its permissions,
    // a link as a link; never onto what stands at the new name, never of another
    // entry in its place since, never of a folder or a pipe; every failing step
    // leaves no copy and no temporary file.
    void copiesExactlyTheEntryLookedAt_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("result");
        QTest::newRow("file") << "file" << "" << int(Copy::Copied);
        QTest::newRow("link") << "link" << "" << int(Copy::Copied);
        QTest::newRow("link leading nowhere") << "dangling" << "" << int(Copy::Copied);
        QTest::newRow("a file at the new name") << "file" << "taken" << int(Copy::Taken);
        QTest::newRow("a link leading nowhere at the new name") << "file" << "taken by a link" << int(Copy::Taken);
        QTest::newRow("file replaced since") << "file" << "replaced" << int(Copy::Gone);
        QTest::newRow("file removed since") << "file" << "removed" << int(Copy::Gone);
        QTest::newRow("folder") << "folder" << "" << int(Copy::Failed);
        QTest::newRow("named pipe") << "pipe" << "" << int(Copy::Failed);
        for (const Step step : { Step::CreateTemporary, Step::Write, Step::Sync, Step::Rename })
            QTest::addRow("step %d fails", int(step)) << "file" << QString::number(int(step)) << int(Copy::Failed);
    }

    void copiesExactlyTheEntryLookedAt()
    {
        QFETCH(QString, entry);
        QFETCH(QString, meanwhile);
        QFETCH(int, result);
        const QString linked = path("real.png");
        QVERIFY(put(linked, "linked"));
        const QString p = path("Lune-1.png");
        const QString to = path("Soleil-1.png");
        QVERIFY(makeEntry(entry, p, linked, "card bytes"));
        if (entry == "file")
            QVERIFY(::chmod(QFile::encodeName(p).constData(), 0640) == 0);
        const EntryIdentity seen = EntryIdentity::of(p);
        QVERIFY(seen.exists());

        if (meanwhile == "taken")
            QVERIFY(put(to, "another card"));
        if (meanwhile == "taken by a link")
            QVERIFY(MakeLink(path("elsewhere.png"), to));
        if (meanwhile == "replaced")
            QVERIFY(WriteFile(p, "the new card").ok);
        if (meanwhile == "removed")
            QVERIFY(QFile::remove(p));
        bool ok = false;
        const int failing = meanwhile.toInt(&ok);
        if (ok)
            SetFaultHook([failing](Step s) { return int(s) == failing ? EIO : 0; });
        const EntryIdentity before = EntryIdentity::of(to);

        EntryIdentity copy;
        int error = 0;
        QCOMPARE(int(CopyEntry(p, "Soleil-1.png", seen, std::nullopt, &copy, &error)), result);
        QVERIFY(temporariesIn(dir->path()).isEmpty());
        QCOMPARE(ReadFile(linked), QByteArray("linked"));
        if (result == int(Copy::Failed))
            QVERIFY(error != 0);
        if (result != int(Copy::Copied)) {
            // What stood at the new name stands, and nothing came in its place.
            QCOMPARE(EntryIdentity::of(to).sameAs(before), before.exists());
            QCOMPARE(EntryIdentity::of(to).exists(), before.exists());
            if (meanwhile == "taken")
                QCOMPARE(ReadFile(to), QByteArray("another card"));
            return;
        }
        QVERIFY(copy.sameAs(EntryIdentity::of(to)));
        QVERIFY(!copy.sameAs(seen));
        QCOMPARE(copy.kind, seen.kind);
        QVERIFY(EntryIdentity::of(p).sameAs(seen));
        if (entry == "file") {
            QCOMPARE(ReadFile(to), QByteArray("card bytes"));
            QCOMPARE(modeOf(to), mode_t(0640));
        } else {
            QCOMPARE(QFileInfo(to).symLinkTarget(), QFileInfo(p).symLinkTarget());
        }
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(WriteLoopVariable)) {
        const QString folder = qEnvironmentVariable(WriteLoopVariable);
        const QByteArray bytes(1 << 20, 'p');
        for (;;)
            WriteFile(folder + "/Vambrolith Prefs.txt", bytes);
    }
    QCoreApplication app(argc, argv);
    TestSafeFileWriter test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_safefilewriter.moc"
