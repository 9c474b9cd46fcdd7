// Time of building a game's card list (scan, pairing, rows), next to the time of
// merely listing its "Cartes" folder: a complete game, and a game whose "Cartes"
// holds 2,000 card files that pair with nothing (alerts off).
#include "library/CardFileName.h"
#include "library/CardPairing.h"
#include "library/CardPopupRows.h"
#include "library/GameFolderScan.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

void touch(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("can't write %s", qPrintable(path));
}

FolderItem makeGame(const QString &root, const QString &name, int pairs, bool paired)
{
    const QString game = root + QLatin1Char('/') + name;
    QDir().mkpath(game + QStringLiteral("/Cartes"));
    touch(game + QStringLiteral("/Copyright.txt"));
    touch(game + QStringLiteral("/Fond.png"));
    touch(game + QStringLiteral("/Dos.png"));
    for (int i = 0; i < pairs; ++i) {
        const QString base = game + QStringLiteral("/Cartes/C%1").arg(i, 4, 10, QLatin1Char('0'));
        touch(base + QStringLiteral("-1.png"));
        if (paired)
            touch(base + QStringLiteral("-2.txt"));
    }
    return FolderItem(game);
}

// Median of runs, in milliseconds.
double timeIt(int runs, const std::function<void()> &work)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.append(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

int buildCardList(const FolderItem &game)
{
    CheckBatch off(nullptr, false);
    const CardExtensions tables = CardExtensions::standard();
    const GameScan scan = ScanGameFolder(game, game.child(QStringLiteral("Cartes")), tables, off);
    const CardPairing pairing = PairCardFiles(scan.cardFiles, tables, off);
    return BuildCardPopupRows(scan, pairing.records).count();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QTextStream out(stdout);
    struct Case { const char *label; FolderItem game; int runs; };
    const Case cases[] = {
        { "complete game (32 card files)", makeGame(dir.path(), QStringLiteral("Complet"), 16, true), 200 },
        { "2,000 card files without partner", makeGame(dir.path(), QStringLiteral("Grand"), 2000, false), 11 },
    };
    for (const Case &c : cases) {
        const FolderItem cards = c.game.child(QStringLiteral("Cartes"));
        int listed = 0;
        const double listing = timeIt(c.runs, [&] { listed = int(cards.children().size()); });
        int rows = 0;
        const double building = timeIt(c.runs, [&] { rows = buildCardList(c.game); });
        out << c.label << ": listing \"Cartes\" (" << listed << " entries) " << QString::number(listing, 'f', 3)
            << " ms; building the card list (" << rows << " rows) " << QString::number(building, 'f', 3)
            << " ms; ratio " << QString::number(building / std::max(listing, 1e-6), 'f', 1) << "\n";
    }
    return 0;
}
