// Time from process start to the main window shown with its card list built, for
// a games folder of 1,000 games (the first one complete, the others empty), next
// to the same with a single game and to the time two plain Qt windows of its size
// take to show: one holding the same kinds and number of controls with French
// captions, filled pop-ups and the menu bar (captioned_window), and a bare one
// (bare_window), printed for scale only. Each runs as a process of its own
// (startup_editor, linked as the program is, and the two windows), offscreen, in
// turns; the figures are the medians of the runs, from the process's start and
// from its main(). Aim: the editor with 1,000 games within 1.5 times the
// captioned window, from process start.
#include "BenchAim.h"
#include "BenchRun.h"
#include "CardFileFixtures.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    if (!TestSupport::WriteFile(path, bytes))
        qFatal("can't write %s", qPrintable(path));
}

void makeGamesFolder(const QString &games, int gameCount)
{
    QImage card(100, 142, QImage::Format_RGB32);
    card.fill(Qt::white);
    card.setDotsPerMeterX(2835);
    card.setDotsPerMeterY(2835);
    const QByteArray png = CardFileFixtures::Encoded(card);
    QImage background(832, 600, QImage::Format_RGB32);
    background.fill(Qt::darkGreen);
    background.setDotsPerMeterX(2835);
    background.setDotsPerMeterY(2835);
    const QString first = games + QStringLiteral("/Jeu 0000");
    writeFile(first + QStringLiteral("/Copyright.txt"), "© Banc d'essai");
    writeFile(first + QStringLiteral("/Fond.png"), CardFileFixtures::Encoded(background));
    writeFile(first + QStringLiteral("/Dos.png"), png);
    for (int i = 1; i <= 16; ++i) {
        const QString base = first + QStringLiteral("/Cartes/P%1").arg(i, 2, 10, QLatin1Char('0'));
        writeFile(base + QStringLiteral("-1.png"), png);
        writeFile(base + QStringLiteral("-2.txt"), "Carte " + QByteArray::number(i));
    }
    for (int i = 1; i < gameCount; ++i)
        QDir().mkpath(games + QStringLiteral("/Jeu %1").arg(i, 4, 10, QLatin1Char('0')));
}

struct Timing
{
    double fromStart = 0; // milliseconds from the start of the process to its "shown" line
    double inMain = 0;    // the part of it from the start of main()
};

Timing timeToShown(const QString &program, const QStringList &arguments, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(program, arguments);
    while (!p.canReadLine()) {
        if (!p.waitForReadyRead(30000))
            qFatal("%s gave no line: %s", qPrintable(program), p.readAllStandardError().constData());
    }
    const double ms = t.nsecsElapsed() / 1e6;
    const QByteArray line = p.readLine().trimmed();
    if (!line.startsWith("shown "))
        qFatal("%s: %s", qPrintable(program), line.constData());
    p.waitForFinished(30000);
    return { ms, line.mid(6).toDouble() };
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// A home whose games folder holds gameCount games (the first one complete) and
// whose preferences, left by a run before, name the first game.
QProcessEnvironment homeWith(const QTemporaryDir &home, int gameCount)
{
    makeGamesFolder(home.path() + QStringLiteral("/Documents/RazodAzidaDev"), gameCount);
    const QString prefs = home.path() + QStringLiteral("/.local/share/com.razodazida.Vambrolith");
    writeFile(prefs + QStringLiteral("/Vambrolith Prefs.txt"), "Nom Jeu Courant :@: Jeu 0000\n");
    // A screen that holds the window (offscreen's own is 800 x 600).
    const QString screens = home.path() + QStringLiteral("/screens.json");
    writeFile(screens, "{ \"screens\": [ { \"name\": \"Bench\", \"x\": 0, \"y\": 0, \"width\": 1440, "
                       "\"height\": 900, \"logicalDpi\": 72, \"dpr\": 1 } ] }");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screens);
    return env;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir thousandHome;
    QTemporaryDir oneHome;
    const QProcessEnvironment thousand = homeWith(thousandHome, 1000);
    const QProcessEnvironment one = homeWith(oneHome, 1);

    // The editor as the program is linked (startup_editor), next to the two windows.
    const QString dir = QCoreApplication::applicationDirPath();
    const QString self = dir + QStringLiteral("/startup_editor");
    const QString captioned = dir + QStringLiteral("/captioned_window");
    const QString bare = dir + QStringLiteral("/bare_window");
    const int Runs = BenchRun::Pick(9, 1);
    struct Series
    {
        QList<double> fromStart, inMain;
        void append(const Timing &t)
        {
            fromStart.append(t.fromStart);
            inMain.append(t.inMain);
        }
    };
    Series editor, single, withCaptions, window;
    timeToShown(self, {}, thousand); // first runs: caches warm
    timeToShown(captioned, {}, thousand);
    timeToShown(bare, {}, thousand);
    for (int i = 0; i < Runs; ++i) {
        editor.append(timeToShown(self, {}, thousand));
        single.append(timeToShown(self, {}, one));
        withCaptions.append(timeToShown(captioned, {}, thousand));
        window.append(timeToShown(bare, {}, thousand));
    }
    QTextStream out(stdout);
    const auto row = [&out](const QString &what, double fromStart, double inMain, int decimals) {
        out << what.leftJustified(44) << QStringLiteral("%1").arg(fromStart, 18, 'f', decimals)
            << QStringLiteral("%1").arg(inMain, 14, 'f', decimals) << '\n';
    };
    const auto times = [&row](const char *what, const Series &s) {
        row(QString::fromLatin1(what), median(s.fromStart), median(s.inMain), 1);
    };
    const auto ratioOfMedians = [&row, &editor](const char *what, const Series &s) {
        row(QString::fromLatin1(what), median(editor.fromStart) / median(s.fromStart),
            median(editor.inMain) / median(s.inMain), 2);
    };
    // Ratios pair by pair, runs taken in turns: the machine's drift falls on both.
    const auto ratioByRun = [&editor, Runs](const Series &s) {
        QList<double> ratios;
        for (int i = 0; i < Runs; ++i)
            ratios.append(editor.fromStart.at(i) / s.fromStart.at(i));
        return median(ratios);
    };
    out << "Start-up to the window shown, offscreen, median of " << Runs << " runs (ms)\n";
    out << QString().leftJustified(44) << "from process start   from main()\n";
    times("editor, 1,000 games, card list built", editor);
    times("editor, 1 game, card list built", single);
    times("Qt window, same controls with captions", withCaptions);
    times("bare Qt window", window);
    ratioOfMedians("ratio, editor (1,000 games) / captioned", withCaptions);
    ratioOfMedians("ratio, editor (1,000 games) / bare", window);
    BenchAim::Aim aim(QStringLiteral("1.5x the captioned window, from process start"));
    out << "median of the ratios run by run: "
        << aim.ratio(ratioByRun(withCaptions), 1.5, QStringLiteral("the captioned window")) << '\n';
    out << "the same of the bare window, for scale: " << QStringLiteral("%1 x").arg(ratioByRun(window), 0, 'f', 2)
        << '\n';
    out << aim.verdict() << '\n';
    return 0;
}
