// Time of duplicating a game of 34 files (a 1664 x 1200 PNG background, a back and
// 32 cards of 1 MB each) with the editor's tree copy (a hidden copy renamed into
// place, links kept, times kept) next to std::filesystem::copy (recursive) of the
// same folder, in this one process, the runs of the two interleaved.
#include "BenchAim.h"
#include "BenchRun.h"
#include "BenchTiming.h"

#include "platform/RemoveTree.h"
#include "platform/TreeCopy.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <filesystem>

namespace {

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The game: the background with detail so PNG packs it little, 32 cards of random bytes.
bool makeGame(const QString &game)
{
    std::filesystem::create_directories(QFile::encodeName(game + "/Cartes").toStdString());
    QImage background(1664, 1200, QImage::Format_RGB32);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixel(x, y, qRgb((x * 255) / 1663, (y * 255) / 1199, ((x * 31) ^ (y * 17)) % 256));
    if (!background.save(game + "/Fond.png") || !QImage(200, 284, QImage::Format_RGB32).save(game + "/Dos.png"))
        return false;
    for (int i = 0; i < 32; ++i) {
        QByteArray card(1 << 20, Qt::Uninitialized);
        QRandomGenerator(i).fillRange(reinterpret_cast<quint32 *>(card.data()), card.size() / 4);
        const QString name = QStringLiteral("%1/Cartes/Paire%2-%3.png").arg(game).arg(i / 2 + 1).arg(i % 2 + 1);
        if (!writeBytes(name, card))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << "Aim: duplicating a game of 34 files takes at most 1.2 times std::filesystem::copy of it.\n";

    QTemporaryDir dir;
    const QString games = dir.path() + "/games";
    const QString game = games + "/Essai";
    if (!makeGame(game)) {
        out << "verdict: not measured (the game could not be written)\n";
        return 1;
    }
    const QString copy = games + "/Copie";
    const auto ours = [&] {
        if (!TreeCopy::CopyTree(game, games, "Copie").ok)
            qFatal("the tree copy failed");
    };
    const auto standard = [&] {
        std::filesystem::copy(QFile::encodeName(game).toStdString(), QFile::encodeName(copy).toStdString(),
                              std::filesystem::copy_options::recursive
                                  | std::filesystem::copy_options::copy_symlinks);
    };
    // One of each first, so the source is in the page cache for both.
    ours();
    RemoveTree(copy);
    standard();
    RemoveTree(copy);

    QList<double> oursMs;
    QList<double> standardMs;
    const int runs = BenchRun::Pick(15, 3);
    for (int i = 0; i < runs; ++i) {
        oursMs << BenchTiming::MedianMs(1, ours);
        RemoveTree(copy);
        standardMs << BenchTiming::MedianMs(1, standard);
        RemoveTree(copy);
    }
    const double o = BenchTiming::Median(oursMs);
    const double s = BenchTiming::Median(standardMs);
    BenchAim::Aim aim(QStringLiteral("1.2x std::filesystem::copy"));
    out << "Tree copy (median of " << runs << "): " << o << " ms; std::filesystem::copy: " << s << " ms; "
        << aim.ratio(o / s, 1.2, QStringLiteral("std::filesystem::copy")) << "\n";
    out << aim.verdict() << "\n";
    return 0;
}
