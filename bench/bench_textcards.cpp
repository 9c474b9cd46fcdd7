// Time of drawing a row of two text cards (card 1 and card 2, as a pair row shows
// them: two calls of the renderer) of 30,000 characters without a space, next to
// a row of two ordinary cards of 1,000 characters, in turns within one run; and of
// the automatic size of the long card, by the bisection the editor uses and by the
// rising scan. Then a pair row of two such 30,000-character card files shown in
// the main window, from the files to the slots (the ordinary row beside it).
// Aim: the long row within 3 times the ordinary one, and felt as instant, within
// 100 ms, drawn alone and shown in the window.
#include "BenchAim.h"
#include "BenchDialogs.h"
#include "BenchEditor.h"
#include "BenchTexts.h"
#include "BenchTiming.h"

#include "cards/CardSlotCodes.h"
#include "controls/PopupList.h"
#include "mainwindow/WinMain.h"
#include "textcards/TaillAutoText.h"
#include "textcards/TextCardRenderer.h"
#include "util/Fncts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void writeCard(const QString &path, const QString &text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0)
        qFatal("can't write %s", qPrintable(path));
}

} // namespace

int main(int argc, char **argv)
{
    BenchEditor::UseOffscreen();
    QApplication app(argc, argv);
    BenchDialogs::FailFast nobodyThere;

    const QString unbroken(30000, QLatin1Char('a'));
    const QString ordinary = BenchTexts::LongCardText(1000);
    constexpr int DefaultSize = 12;
    constexpr int Runs = 31;
    constexpr double Instant = 100;

    BenchAim::Aim aim(QStringLiteral("3x a row of two ordinary cards, 100 ms for two 30,000-character cards"));
    std::printf("Row of two text cards, median of %d runs, in turns (ms)\n", Runs);
    for (const int scale : { 1, 2 }) {
        const auto row = [&](const QString &text) {
            FaireCtext(text, DefaultSize, scale);
            FaireCtext(text, DefaultSize, scale);
        };
        row(unbroken);
        row(ordinary);
        QList<double> longRows, shortRows;
        for (int i = 0; i < Runs; ++i) {
            longRows << BenchTiming::MedianMs(1, [&] { row(unbroken); });
            shortRows << BenchTiming::MedianMs(1, [&] { row(ordinary); });
        }
        const double l = BenchTiming::Median(longRows);
        const double s = BenchTiming::Median(shortRows);
        std::printf("scale %d: two 30,000-character unbroken cards %.2f ms, two 1,000-character cards %.2f ms\n",
                    scale, l, s);
        std::printf("  %s; felt as instant: %s\n",
                    qPrintable(aim.ratio(l / s, 3.0, QStringLiteral("the ordinary row"))),
                    qPrintable(aim.figure(l, Instant, QStringLiteral("ms"))));
    }

    std::printf("Automatic size of the 30,000-character card (words + height), median of 5 runs\n");
    for (const bool bisection : { true, false }) {
        AutoTextSize::Scan found;
        const double ms = BenchTiming::MedianMs(5, [&] {
            found = bisection ? AutoTextSize::Search(unbroken, true, true, true)
                              : AutoTextSize::RisingScan(unbroken, true, true, true);
        });
        std::printf("  %-9s size %d, %d sizes tried, %.2f ms\n", bisection ? "bisection" : "scan", found.size,
                    found.sizesTried, ms);
    }

    // The same texts as card files of a pair row, shown in the main window.
    QTemporaryDir dir;
    const QString game = BenchEditor::MakeGame(dir.path(), QStringLiteral("Textes"));
    for (const QString &name : { QStringLiteral("Long"), QStringLiteral("Court") }) {
        const QString &text = name == QLatin1String("Long") ? unbroken : ordinary;
        writeCard(game + QStringLiteral("/Cartes/") + name + QStringLiteral("-1.txt"), text);
        writeCard(game + QStringLiteral("/Cartes/") + name + QStringLiteral("-2.txt"), text);
    }
    WinMain win;
    OpenCardSlotsWindow(win, QStringLiteral("Textes"));
    // The pairs' rows, sorted: Court, then Long.
    const auto showRow = [&](const QString &name) {
        const int row = name == QLatin1String("Court") ? 3 : 4;
        {
            Fncts::SettingControls setting; // selected, not shown
            win.PopupCartes()->setSelectedRowIndex(row);
        }
        win.DrapAlrtTaillImg = false;
        win.ChargeCartesAaff(true, name, qint16(row));
    };
    for (const QString &name : { QStringLiteral("Long"), QStringLiteral("Court") }) {
        showRow(name);
        const QString &text = name == QLatin1String("Long") ? unbroken : ordinary;
        if (win.TypCart1 != CardTypeTag::Txt || win.TypCart2 != CardTypeTag::Txt
            || win.TexteC2 != text + QLatin1Char('\n'))
            qFatal("the text cards of %s were not shown", qPrintable(name));
    }
    constexpr int WindowRuns = 15;
    const double longShown = BenchTiming::MedianMs(WindowRuns, [&] { showRow(QStringLiteral("Long")); });
    const double shortShown = BenchTiming::MedianMs(WindowRuns, [&] { showRow(QStringLiteral("Court")); });
    std::printf("Pair row shown in the main window, WinMain.ChargeCartesAaff, median of %d runs\n", WindowRuns);
    std::printf("  two 1,000-character cards %.2f ms\n", shortShown);
    std::printf("  two 30,000-character unbroken cards %s\n",
                qPrintable(aim.figure(longShown, Instant, QStringLiteral("ms"))));

    std::printf("%s\n", qPrintable(aim.verdict()));
    return 0;
}
