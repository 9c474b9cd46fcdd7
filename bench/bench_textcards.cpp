// Time of drawing a row of two text cards (card 1 and card 2, as a pair row shows
// them) of 30,000 characters without a space, next to a row of two ordinary cards
// of 1,000 characters, in turns within one run; and of the automatic size of the
// long card, by the bisection the editor uses and by the rising scan.
#include "BenchAim.h"
#include "BenchTexts.h"
#include "BenchTiming.h"

#include "textcards/TaillAutoText.h"
#include "textcards/TextCardRenderer.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString unbroken(30000, QLatin1Char('a'));
    const QString ordinary = BenchTexts::LongCardText(1000);
    constexpr int DefaultSize = 12;
    constexpr int Runs = 31;

    BenchAim::Aim aim(QStringLiteral("3x a row of two ordinary cards"));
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
        std::printf("  %s; felt as instant (<= 100 ms): %s\n",
                    qPrintable(aim.ratio(l / s, 3.0, QStringLiteral("the ordinary row"))), l <= 100 ? "yes" : "no");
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
    std::printf("%s\n", qPrintable(aim.verdict()));
    return 0;
}
