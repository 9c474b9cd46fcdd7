// Time of the text import of a 1,600-line file (100 games of 16 pairs, automatic
// size on, every question and game-name dialog answered by the seam) next to a
// plain loop that writes the same 3,200 card files with the same promise, in this
// one process: each into a temporary file of its folder, flushed to the disk,
// renamed into place, then the folder flushed (it holds the name). The import's
// card writer makes exactly those flushes; what it adds is its own work (sizes,
// contents, the questions' look at each card's name, the game folders).
// Also printed: the same files written by a loop through the safe writer, which
// adds its sweep of leftover temporaries and its looks at the entries.
// A first import, not timed, makes the files the loops write; then each run times
// an import and the two loops, each of them going first in one run.
#include "BenchAim.h"
#include "BenchRun.h"
#include "BenchTiming.h"
#include "RunningEditor.h"

#include "app/App_TextImport.h"
#include "gamefolders/WinNomDossJeu.h"
#include "platform/SafeFileWriter.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QTextStream>

#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A short run imports two games, once.
const int Lines = BenchRun::Pick(1600, 32);
const int Runs = BenchRun::Pick(3, 1);

QByteArray wordList()
{
    static const char *const words[] = { "chat", "chien", "maison", "arbre", "soleil", "rivière", "montagne",
                                         "fenêtre", "bibliothèque", "ordinateur", "papillon", "hippopotame" };
    QByteArray bytes;
    for (int i = 0; i < Lines; ++i)
        bytes += QByteArray("le ") + words[i % 12] + " " + QByteArray::number(i) + "\tthe " + words[(i * 7) % 12]
                 + " word\n";
    return bytes;
}

// Every card file under folder, by its path relative to it, with its bytes.
QList<std::pair<QString, QByteArray>> cardFiles(const QString &folder)
{
    QList<std::pair<QString, QByteArray>> files;
    QDirIterator it(folder, { QStringLiteral("*.txt") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        files.append({ QDir(folder).relativeFilePath(path), f.readAll() });
    }
    return files;
}

// The plain write: a temporary file in the folder, written, flushed, renamed onto
// the name, then the folder flushed.
void plainWrite(const QString &path, const QByteArray &bytes)
{
    const QByteArray native = QFile::encodeName(path);
    const qsizetype slash = native.lastIndexOf('/');
    const int folder = ::open(native.left(slash).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        qFatal("plain folder open failed");
    const QByteArray temporary = ".plain-" + native.mid(slash + 1);
    const int fd = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::fsync(fd) != 0
        || ::close(fd) != 0)
        qFatal("plain write failed");
    if (::renameat(folder, temporary.constData(), folder, native.mid(slash + 1).constData()) != 0
        || ::fsync(folder) != 0)
        qFatal("plain rename failed");
    ::close(folder);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(0);
    out << "Aim: importing a 1,600-line file (100 games of 16 pairs, automatic size on) takes at most 1.5 times a "
           "plain loop writing the same 3,200 card files with the same flushes (temporary file flushed, renamed, "
           "folder flushed).\n";

    RunningEditor ed;
    if (!ed.w) {
        out << "The editor could not be set up.\n";
        return 1;
    }
    // Every game-name dialog takes the name proposed.
    std::function<void(QWidget *)> takeName = [&](QWidget *window) {
        ed.seam().windowActions.enqueue(takeName);
        if (auto *d = qobject_cast<WinNomDossJeu *>(window))
            d->PushButtonOk()->click();
    };
    ed.seam().windowActions.enqueue(takeName);
    // Shift held at the first question: each card sized by the first-line rule.
    ed.seam().heldKeys.insert(Qt::Key_Shift);
    const QString games = ed.home.documents() + QStringLiteral("/RazodAzidaDev");

    // One import of the file numbered number, timed.
    const auto timeImport = [&](int number) {
        QDir().mkpath(ed.home.path(QStringLiteral("import")));
        const QString file = ed.home.path(QStringLiteral("import/Mots%1.txt").arg(number));
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(wordList());
        f.close();
        for (int i = 0; i < 100; ++i)
            ed.seam().boxAnswers << Platform::Button::Action;
        ed.seam().fileAnswers << file;
        QElapsedTimer t;
        t.start();
        App::ImpFichText(*ed.w);
        const double ms = t.nsecsElapsed() / 1e6;
        ed.seam().boxAnswers.clear();
        ed.seam().clear();
        return ms;
    };

    // A first import, not timed, makes the card files the loops write: each by
    // its path within the games folder, with its bytes.
    timeImport(0);
    QList<std::pair<QString, QByteArray>> files;
    QDirIterator it(games, { QStringLiteral("Mots0-*") }, QDir::Dirs);
    while (it.hasNext()) {
        const QString game = it.next();
        for (const auto &[rel, bytes] : cardFiles(game))
            files.append({ QFileInfo(game).fileName() + QLatin1Char('/') + rel, bytes });
    }
    if (files.size() != 2 * Lines)
        out << "Warning: the import wrote " << files.size() << " card files, not " << 2 * Lines << ".\n";

    // The same files written by a loop under root, into folders made beforehand.
    const auto timeLoop = [&](const QString &root, const std::function<void(const QString &, const QByteArray &)> &write) {
        for (const auto &[rel, bytes] : files)
            QDir().mkpath(QFileInfo(root + QLatin1Char('/') + rel).path());
        QElapsedTimer t;
        t.start();
        for (const auto &[rel, bytes] : files)
            write(root + QLatin1Char('/') + rel, bytes);
        return t.nsecsElapsed() / 1e6;
    };
    const auto safeWrite = [](const QString &path, const QByteArray &bytes) {
        SafeFileWriter::WriteFile(path, bytes);
    };

    QList<double> importMs;
    QList<double> loopMs;
    QList<double> writerMs;
    // The three take turns at going first: a new file costs the file system more
    // in the seconds after many were removed (by an earlier run, say), and that
    // falls on each of them alike.
    for (int run = 0; run < Runs; ++run) {
        for (int turn = 0; turn < 3; ++turn) {
            switch ((run + turn) % 3) {
            case 0:
                importMs.append(timeImport(run + 1));
                break;
            case 1:
                loopMs.append(timeLoop(ed.home.path(QStringLiteral("plain%1").arg(run)), plainWrite));
                break;
            default:
                writerMs.append(timeLoop(ed.home.path(QStringLiteral("writer%1").arg(run)), safeWrite));
                break;
            }
        }
    }
    ed.seam().windowActions.clear();

    const double import = BenchTiming::Median(importMs);
    const double loop = BenchTiming::Median(loopMs);
    const double writer = BenchTiming::Median(writerMs);
    const auto count = [](int n) { return QLocale(QLocale::English).toString(n); };
    out << "Import of " << count(Lines) << " lines (median of " << Runs << "): " << import << " ms\n";
    out << "Plain loop writing the same " << count(2 * Lines) << " files with the same flushes: " << loop << " ms\n";
    out << "The same files through the safe writer: " << writer << " ms\n";
    out.setRealNumberPrecision(2);
    out << "Import: " << import / writer << " x the safe writer's loop\n";
    BenchAim::Aim aim(QStringLiteral("1.5x the plain loop"));
    out << "Import: " << aim.ratio(import / loop, 1.5, QStringLiteral("the plain loop")) << "\n";
    out << aim.verdict() << "\n";
    return 0;
}
