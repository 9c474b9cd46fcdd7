// Time of building a game's card list, by the plain functions (scan, pairing,
// rows) and by the main window (the same, plus the list control, the labels and
// the row selection), next to the time of merely listing its "Cartes" folder: a
// complete game, and a game whose "Cartes" holds 2,000 card files that pair with
// nothing (alerts off). Aim: the plain functions within 3 times the listing.
#include "BenchAim.h"
#include "BenchTiming.h"

#include "app/App.h"
#include "library/CardFileName.h"
#include "library/CardPairing.h"
#include "library/CardPopupRows.h"
#include "library/GameFolderScan.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"

#include <QApplication>
#include <QDir>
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

int buildCardList(const FolderItem &game)
{
    CheckBatch off(nullptr, false);
    const CardExtensions tables = CardExtensions::standard();
    const GameScan scan = ScanGameFolder(game, tables, off);
    const CardPairing pairing = PairCardFiles(scan.cardFiles, tables, off);
    return BuildCardPopupRows(scan, pairing.records).count();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    App::DossJeux = FolderItem(dir.path());
    WinMain win;
    win.OpenEmptyWindow();
    Fncts::AinitProg = true;
    QTextStream out(stdout);
    BenchAim::Aim aim(QStringLiteral("3x the listing"));
    struct Case { const char *label; FolderItem game; int runs; };
    const Case cases[] = {
        { "complete game (32 card files)", makeGame(dir.path(), QStringLiteral("Complet"), 16, true), 200 },
        { "2,000 card files without partner", makeGame(dir.path(), QStringLiteral("Grand"), 2000, false), 11 },
    };
    for (const Case &c : cases) {
        const FolderItem cards = c.game.child(QStringLiteral("Cartes"));
        int listed = 0;
        const double listing = BenchTiming::medianMs(c.runs, [&] { listed = int(cards.children().size()); });
        int rows = 0;
        const double building = BenchTiming::medianMs(c.runs, [&] { rows = buildCardList(c.game); });
        win.NomJeuCour = c.game.name();
        const double window = BenchTiming::medianMs(c.runs, [&] { win.FairePopCartes(true, false, QString(), -1); });
        const auto ms = [](double t) { return QString::number(t, 'f', 3) + QStringLiteral(" ms"); };
        out << c.label << ":\n  listing \"Cartes\" (" << listed << " entries): " << ms(listing)
            << "\n  card list by the plain functions (" << rows << " rows): " << ms(building) << ", "
            << aim.ratio(building / std::max(listing, 1e-6), 3, QStringLiteral("the listing"))
            << "\n  WinMain.FairePopCartes: " << ms(window) << " ("
            << QString::number(window / std::max(listing, 1e-6), 'f', 1) << " x the listing)\n";
    }
    out << aim.verdict() << "\n";
    return 0;
}
