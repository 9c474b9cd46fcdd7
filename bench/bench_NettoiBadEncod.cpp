// Time of cleaning a text, valid (the common case: checked and given back as it
// is; French, and plain ASCII where the check runs fastest) and French with a
// stray byte every 1,000 bytes (repaired), next to a plain copy of the same bytes.
// Linear cleaning keeps the ratio to the copy and the time per byte about the
// same from 1 MB to 8 MB. Aim: valid text cleaned in no more time than its copy
// (it is checked and handed back shared, never copied).

#include "BenchAim.h"

#include "util/Fncts_TextCleaning.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

namespace {

enum class Input { French, Ascii, FrenchWithStrays };

QByteArray sampleText(qsizetype size, Input input, int *strays)
{
    const QByteArray paragraph = input == Input::Ascii
        ? QByteArrayLiteral("At dawn the disappointed fisherman walked away from the quay where the gulls "
                            "were crying; \"It will be better tomorrow,\" he told his sister, who was baking "
                            "a chestnut cake for the village fair. Summer was already ending... ")
        : QStringLiteral("À l'aube, le pêcheur déçu s'éloigna du quai où les mouettes criaient ; "
                         "« Ça ira mieux demain », dit-il à sa sœur, qui préparait un gâteau aux "
                         "châtaignes pour la fête du hameau. L'été s'achevait déjà… ").toUtf8();
    QByteArray text;
    text.reserve(size + size / 900);
    *strays = 0;
    qsizetype nextStray = input == Input::FrenchWithStrays ? 1000 : std::numeric_limits<qsizetype>::max();
    while (text.size() < size) {
        for (const char c : paragraph) {
            // A stray byte only between characters, so it is the only bad byte.
            if (text.size() >= nextStray && (uchar(c) & 0xC0) != 0x80) {
                text.append('\xff');
                ++*strays;
                nextStray += 1000;
            }
            text.append(c);
        }
    }
    return text;
}

template <typename F>
double bestMilliseconds(F &&work)
{
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main()
{
    std::printf("%-14s %-6s %8s %10s %11s %6s %12s\n", "input", "size", "strays", "copy (ms)", "clean (ms)", "ratio",
                "ns per byte");
    BenchAim::Aim aim(QStringLiteral("1x a copy for valid text"));
    const struct
    {
        Input input;
        const char *label;
    } inputs[] = { { Input::French, "valid French" }, { Input::Ascii, "valid ASCII" },
                   { Input::FrenchWithStrays, "invalid French" } };
    for (const auto &[input, label] : inputs) {
        double cleanMs1 = 0;
        for (const int megabytes : { 1, 8 }) {
            int strays = 0;
            const QByteArray text = sampleText(qsizetype(megabytes) * 1024 * 1024, input, &strays);
            QByteArray copy;
            QByteArray cleaned;
            const double copyMs = bestMilliseconds([&] { copy = QByteArray(text.constData(), text.size()); });
            const double cleanMs = bestMilliseconds([&] {
                cleaned = Fncts::NettoiBadEncod(text);
                // What a caller does next: read the bytes (a read of a shared
                // array, not a write that would copy it).
                volatile char last = cleaned.isEmpty() ? 0 : std::as_const(cleaned).back();
                (void)last;
            });
            if (cleaned.size() != text.size() - strays || !Fncts::EncodValide(cleaned)) {
                std::printf("cleaning lost good bytes: %lld of %lld kept\n", qlonglong(cleaned.size()),
                            qlonglong(text.size()));
                return 1;
            }
            const double perByte = cleanMs * 1e6 / double(text.size());
            if (megabytes == 1)
                cleanMs1 = cleanMs;
            // Only valid text has the aim: the repair is linear, not bounded by the copy.
            const QString judged = input == Input::FrenchWithStrays ? QString() : aim.ratio(cleanMs / copyMs, 1, QStringLiteral("the copy"));
            std::printf("%-14s %-6s %8d %10.3f %11.3f %6.1f %12.3f  %s\n", label,
                        qPrintable(QStringLiteral("%1 MB").arg(megabytes)), strays, copyMs, cleanMs, cleanMs / copyMs,
                        perByte, qPrintable(judged));
            if (megabytes != 1)
                std::printf("%-14s cleaning 8 times the bytes took %.1f times as long\n", "", cleanMs / cleanMs1);
        }
    }
    std::printf("%s\n", qPrintable(aim.verdict()));
    return 0;
}
