// Time of building a game's card list, by the plain functions (scan, pairing,
// rows) and by the main window (the same, plus the list control, the labels and
// the row selection), next to the time of reading the names and kinds of its
// "Cartes" folder (readdir, each name decoded): a complete game, and a game whose
// "Cartes" holds 2,000 card files that pair with nothing (alerts off).
// The window's list is judged as at start-up, where the selection only remembers
// its row; the same rebuild with the selected pair loaded into the card slots is
// printed beside it (loading a pair row is bench_cardslots' aim).
// With --once it builds each list once and prints nothing more, for a traced run
// (strace -c -e trace=%stat counts the file-status calls). With --loop CASE WHAT N
// (CASE 0 or 1, WHAT reading, plain, window or loaded) it does only that, N times,
// for a profile of one part (perf record, valgrind --tool=callgrind).
#include "BenchAim.h"
#include "BenchDialogs.h"
#include "BenchRun.h"
#include "BenchTiming.h"
#include "CardFileFixtures.h"
#include "TestSupport.h"

#include "app/App.h"
#include "library/CardFileName.h"
#include "library/CardPairing.h"
#include "library/CardPopupRows.h"
#include "library/GameFolderScan.h"
#include "mainwindow/WinMain.h"
#include "platform/NativeName.h"
#include "util/Fncts.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <functional>

namespace {

// Keeps the kinds read, so the reading stays the same work as a real listing.
volatile unsigned KindsSink;

void writeFile(const QString &path, const QByteArray &bytes)
{
    if (!TestSupport::WriteFile(path, bytes))
        qFatal("can't write %s", qPrintable(path));
}

// Real pictures and texts: the loaded pair row reads them, and an empty picture
// file is a damaged card, told in a message box.
FolderItem makeGame(const QString &root, const QString &name, int pairs, bool paired)
{
    static const QByteArray card = CardFileFixtures::Picture(100, 142);
    const QString game = root + QLatin1Char('/') + name;
    QDir().mkpath(game + QStringLiteral("/Cartes"));
    writeFile(game + QStringLiteral("/Copyright.txt"), "© Banc d'essai");
    writeFile(game + QStringLiteral("/Fond.png"), CardFileFixtures::Picture(832, 600));
    writeFile(game + QStringLiteral("/Dos.png"), card);
    for (int i = 0; i < pairs; ++i) {
        const QString base = game + QStringLiteral("/Cartes/C%1").arg(i, 4, 10, QLatin1Char('0'));
        writeFile(base + QStringLiteral("-1.png"), card);
        if (paired)
            writeFile(base + QStringLiteral("-2.txt"), "Carte " + QByteArray::number(i));
    }
    return FolderItem(game);
}

// The floor: each entry's name decoded and its kind as readdir gives it.
int readNamesAndKinds(const QString &folder)
{
    DIR *dir = ::opendir(NativeName::Encode(folder).constData());
    if (!dir)
        qFatal("can't read %s", qPrintable(folder));
    int count = 0;
    unsigned kinds = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        count += NativeName::Decode(name).isEmpty() ? 0 : 1;
        kinds += entry->d_type;
    }
    ::closedir(dir);
    KindsSink = kinds;
    return count;
}

// The window's rebuild; with loaded, the selected pair row is shown in the card
// slots, as when the user picks a game.
void windowCardList(WinMain &win, bool loaded)
{
    Fncts::AinitProg = loaded;
    win.FairePopCartes(true, false, QString(), -1);
    Fncts::AinitProg = true;
}

int buildCardList(const FolderItem &game)
{
    CheckBatch off(nullptr, false);
    const CardExtensions tables = CardExtensions::standard();
    const GameScan scan = ScanGameFolder(game, tables, off);
    const CardPairing pairing = PairCardFiles(scan.cardFiles, scan.cardShapes, tables, off);
    return BuildCardPopupRows(scan, pairing.records).count();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchDialogs::FailFast nobodyThere;
    QTemporaryDir dir;
    App::DossJeux = FolderItem(dir.path());
    WinMain win;
    win.OpenEmptyWindow();
    Fncts::AinitProg = true;
    QTextStream out(stdout);
    struct Case { const char *label; FolderItem game; int runs; };
    const Case cases[] = {
        { "complete game (32 card files)", makeGame(dir.path(), QStringLiteral("Complet"), 16, true),
          BenchRun::Pick(200, 5) },
        { "2,000 card files without partner", makeGame(dir.path(), QStringLiteral("Grand"), 2000, false),
          BenchRun::Pick(11, 3) },
    };
    if (argc > 1 && std::strcmp(argv[1], "--once") == 0) {
        for (const Case &c : cases)
            out << c.label << ": " << buildCardList(c.game) << " rows\n";
        return 0;
    }
    if (argc > 4 && std::strcmp(argv[1], "--loop") == 0) {
        const Case &c = cases[std::clamp(std::atoi(argv[2]), 0, 1)];
        const QString what = QString::fromLatin1(argv[3]);
        const int n = std::atoi(argv[4]);
        win.NomJeuCour = c.game.name();
        const QString cards = c.game.child(QStringLiteral("Cartes")).path();
        int total = 0;
        for (int i = 0; i < n; ++i) {
            if (what == QLatin1String("reading"))
                total += readNamesAndKinds(cards);
            else if (what == QLatin1String("plain"))
                total += buildCardList(c.game);
            else
                windowCardList(win, what == QLatin1String("loaded"));
        }
        out << total << "\n";
        return 0;
    }
    BenchAim::Aim aim(QStringLiteral("3x the reading by the plain functions, 5x by the window"));
    for (const Case &c : cases) {
        const QString cards = c.game.child(QStringLiteral("Cartes")).path();
        int listed = 0;
        int rows = 0;
        win.NomJeuCour = c.game.name();
        // In turns within each run, so that the shared machine's drift falls on all alike.
        QList<double> reading, building, window, loaded;
        for (int i = 0; i < c.runs; ++i) {
            reading << BenchTiming::MedianMs(1, [&] { listed = readNamesAndKinds(cards); });
            building << BenchTiming::MedianMs(1, [&] { rows = buildCardList(c.game); });
            window << BenchTiming::MedianMs(1, [&] { windowCardList(win, false); });
            loaded << BenchTiming::MedianMs(1, [&] { windowCardList(win, true); });
        }
        const double r = std::max(BenchTiming::Median(reading), 1e-6);
        const double b = BenchTiming::Median(building);
        const double w = BenchTiming::Median(window);
        const double l = BenchTiming::Median(loaded);
        const auto ms = [](double t) { return QString::number(t, 'f', 3) + QStringLiteral(" ms"); };
        const QString reader = QStringLiteral("the reading");
        out << c.label << ":\n  reading the names and kinds of \"Cartes\" (" << listed << " entries): " << ms(r)
            << "\n  card list by the plain functions (" << rows << " rows): " << ms(b) << " ("
            << aim.ratio(b / r, 3.0, reader) << ")\n  WinMain.FairePopCartes: " << ms(w) << " ("
            << aim.ratio(w / r, 5.0, reader) << "), of which filling the list and its labels "
            << ms(std::max(0.0, w - b)) << "\n  the same with the selected pair loaded into the card slots: " << ms(l)
            << " (" << QString::number(l / r, 'f', 2) << " x the reading)\n";
    }
    out << aim.verdict() << "\n";
    return 0;
}
