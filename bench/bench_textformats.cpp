// Time of re-formatting a 16-pair text game (32 cards of 200 to 1,000 characters)
// with automatic sizes, through the main window's command, next to reading and
// writing the same 32 files back unchanged through the same safe writer, in one run.
#include "BenchAim.h"
#include "BenchEditor.h"
#include "BenchRun.h"
#include "BenchTexts.h"
#include "BenchTiming.h"
#include "ScriptedPlatform.h"
#include "TestSupport.h"

#include "cards/CardWriter.h"
#include "controls/PopupList.h"
#include "platform/FileReading.h"
#include "platform/FolderIdentity.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The number of timed runs behind each median: 5, or 1 in a short run, as with BenchRun::Pick in
// the import bench.
const int Runs = BenchRun::Pick(5, 1);

// One way of starting the re-format: the keys the scripted platform reports as held while the
// command runs.
struct Mode
{
    const char *name;
    QList<int> keys;
};

} // namespace

int main(int argc, char **argv)
{
    BenchEditor::UseOffscreen();
    QApplication app(argc, argv);
    ScriptedPlatform seam;
    QTemporaryDir dir;
    const QString games = dir.path() + QStringLiteral("/games");
    const QString cards = BenchEditor::MakeGame(games, QStringLiteral("Jeu")) + QStringLiteral("/Cartes");

    // Each card carries size 12, which no automatic size of these texts keeps.
    QList<QPair<QString, QByteArray>> files;
    // Two files per pair: i = 0 gives P01-1, i = 1 gives P01-2, and i = 31 gives P16-2.
    for (int i = 0; i < 32; ++i) {
        const QString name = QStringLiteral("P%1-%2.txt").arg(i / 2 + 1, 2, 10, QLatin1Char('0')).arg(i % 2 + 1);
        // Lengths rise from 200 to 1,000 by integer division: i = 15 gives 200 + 12000 / 31 = 587.
        const int length = 200 + i * 800 / 31;
        files.append({ cards + QLatin1Char('/') + name,
                       (QStringLiteral("#12\n") + BenchTexts::LongCardText(length) + QLatin1Char('\n')).toUtf8() });
    }
    // Puts every card back to its starting bytes, so each timed re-format starts from the same
    // size-12 cards.
    const auto writeGame = [&] {
        for (const auto &[path, bytes] : files)
            TestSupport::WriteFile(path, bytes);
    };
    writeGame();

    WinMain win;
    OpenCardSlotsWindow(win, QStringLiteral("Jeu"));
    win.PopupCartes()->setSelectedRowIndex(3);

    // Taken once, outside the timed loop, and handed to every write-back.
    const FolderIdentity holder = FolderIdentity::of(cards);
    // Each run reads every file and writes the same bytes back, so the files stay unchanged and
    // the runs can repeat.
    const double copy = BenchTiming::MedianMs(Runs, [&] {
        for (const auto &[path, bytes] : files) {
            QByteArray read;
            FileReading::ReadAll(path, read);
            CardWriter::WriteBytes(path, read, holder);
        }
    });

    std::printf("aim: re-formatting the 32 text cards with automatic sizes takes at most 10 times reading and "
                "writing them back unchanged\n");
    std::printf("%-30s %10.1f ms\n", "read and write back, 32 files", copy);
    const Mode modes[] = {
        { "re-format, Shift", { Qt::Key_Shift } },
        { "re-format, Control+Option", { Qt::Key_Meta, Qt::Key_Alt } },
    };
    // The slower of the two modes' medians, the one checked against the aim.
    double worst = 0;
    for (const Mode &mode : modes) {
        QList<double> times;
        for (int r = 0; r < Runs; ++r) {
            writeGame();
            // Replaces the held keys as a whole, so one mode's keys never carry over into the
            // other's runs.
            seam.heldKeys = QSet<int>(mode.keys.cbegin(), mode.keys.cend());
            // One Action answer is queued per run, for the command's question box.
            seam.boxAnswers.enqueue(Platform::Button::Action);
            QElapsedTimer t;
            t.start();
            win.ReFormatCtext();
            times.append(t.nsecsElapsed() / 1e6);
        }
        // After the mode's last run, counts the files whose bytes differ from those writeGame put
        // down; each bool adds 0 or 1, so 32 means every card was rewritten.
        int rewritten = 0;
        for (const auto &[path, bytes] : files)
            rewritten += TestSupport::ReadFile(path) != bytes;
        const double ms = BenchTiming::Median(times);
        worst = std::max(worst, ms);
        std::printf("%-30s %10.1f ms  (%.1f x, %d files rewritten)\n", mode.name, ms, ms / copy, rewritten);
    }
    BenchAim::Aim aim(QStringLiteral("10x reading and writing back"));
    std::printf("the slower re-format: %s\n",
                qPrintable(aim.ratio(worst / copy, 10.0, QStringLiteral("the read and write back"))));
    std::printf("%s\n", qPrintable(aim.verdict()));
    return 0;
}
