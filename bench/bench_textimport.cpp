// Time of the text import of a 1,600-line file (100 games of 16 pairs, automatic
// size on, every question and game-name dialog answered by the seam) next to a
// plain loop that writes the same 3,200 card files through the safe writer (temporary
// file, flush to the disk, rename), in this one process.
#include "BenchAim.h"
#include "BenchTiming.h"
#include "RunningEditor.h"

#include "app/App_TextImport.h"
#include "gamefolders/WinNomDossJeu.h"
#include "platform/SafeFileWriter.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTextStream>

#include <functional>

namespace {

constexpr int Lines = 1600;
constexpr int Runs = 3;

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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(0);
    out << "Aim: importing a 1,600-line file (100 games of 16 pairs, automatic size on) takes at most 2 times a plain "
           "loop writing the same 3,200 card files through the safe writer.\n";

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

    QList<double> importMs;
    QList<double> loopMs;
    for (int run = 0; run < Runs; ++run) {
        const QString file = ed.home.path(QStringLiteral("import/Mots%1.txt").arg(run));
        QDir().mkpath(ed.home.path(QStringLiteral("import")));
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
        importMs.append(t.nsecsElapsed() / 1e6);
        ed.seam().boxAnswers.clear();
        ed.seam().clear();

        // The same files, written by a plain loop into folders made beforehand.
        const QString plain = ed.home.path(QStringLiteral("plain%1").arg(run));
        QList<std::pair<QString, QByteArray>> files;
        QDirIterator it(games, { QStringLiteral("Mots%1-*").arg(run) }, QDir::Dirs);
        while (it.hasNext()) {
            const QString game = it.next();
            QDir().mkpath(plain + QLatin1Char('/') + QFileInfo(game).fileName() + QStringLiteral("/Cartes"));
            for (const auto &[rel, bytes] : cardFiles(game))
                files.append({ plain + QLatin1Char('/') + QFileInfo(game).fileName() + QLatin1Char('/') + rel, bytes });
        }
        t.restart();
        for (const auto &[path, bytes] : files)
            SafeFileWriter::WriteFile(path, bytes);
        loopMs.append(t.nsecsElapsed() / 1e6);
        if (files.size() != 2 * Lines)
            out << "Warning: the import wrote " << files.size() << " card files, not " << 2 * Lines << ".\n";
    }
    ed.seam().windowActions.clear();

    const double import = BenchTiming::Median(importMs);
    const double loop = BenchTiming::Median(loopMs);
    out << "Import of 1,600 lines (median of " << Runs << "): " << import << " ms\n";
    out << "Plain loop writing the same 3,200 files: " << loop << " ms\n";
    out.setRealNumberPrecision(2);
    BenchAim::Aim aim(QStringLiteral("2x the plain loop"));
    out << "Import: " << aim.ratio(import / loop, 2.0, QStringLiteral("the plain loop")) << "\n";
    out << aim.verdict() << "\n";
    return 0;
}
