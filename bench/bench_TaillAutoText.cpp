// Times the automatic text size of short, medium and long card texts in each mode,
// next to one render of the same card, and says how many sizes each scan tried.
// No aim of its own: the figures explain those of the text tools.
#include "BenchTexts.h"
#include "BenchTiming.h"

#include "textcards/TaillAutoText.h"
#include "textcards/TextCardRenderer.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Median time of one call, in microseconds.
double medianMicros(const std::function<void()> &call, int runs)
{
    return BenchTiming::MedianMs(runs, call) * 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    struct Sample
    {
        const char *name;
        QString text;
    };
    const Sample samples[] = {
        {"short", QStringLiteral("Paris\nCapitale")},
        {"medium", QStringLiteral("Le Petit Prince\nIl faut exiger de chacun ce que chacun peut donner.")},
        {"1000 chars", BenchTexts::LongCardText(1000)},
    };
    struct Mode
    {
        const char *name;
        bool fitHeight;
        bool wholeWords;
    };
    const Mode modes[] = {
        {"title width", false, false},
        {"words", false, true},
        {"height", true, false},
        {"words+height", true, true},
    };

    std::printf("%-11s %-13s %5s %6s %12s %12s %12s\n", "text", "mode", "size", "tried", "sizing us",
                "render@1 us", "render@2 us");
    for (const Sample &sample : samples) {
        for (const Mode &mode : modes) {
            const AutoTextSize::Scan scan = AutoTextSize::RisingScan(sample.text, mode.fitHeight, true, mode.wholeWords);
            const int runs = 21;
            const double sizing = medianMicros([&] {
                TaillAutoText(sample.text, mode.fitHeight, true, mode.wholeWords);
            }, runs);
            const QString content = QStringLiteral("#%1ch\n").arg(scan.size) + sample.text;
            const double render1 = medianMicros([&] { FaireCtext(content, 10, 1); }, runs);
            const double render2 = medianMicros([&] { FaireCtext(content, 10, 2); }, runs);
            std::printf("%-11s %-13s %5d %6d %12.0f %12.0f %12.0f\n", sample.name, mode.name, scan.size,
                        scan.sizesTried, sizing, render1, render2);
        }
    }
    std::printf("aim: none of its own (see bench_texttools)\n");
    return 0;
}
