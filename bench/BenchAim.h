#pragma once

#include "BenchRun.h"

#include <QString>

// A benchmark's aim, printed beside each ratio it judges, and the one verdict
// line that ends the benchmark's output.
namespace BenchAim {

class Aim
{
public:
    // text names the aim in the verdict line, e.g. "3x a copy".
    explicit Aim(const QString &text) : m_text(text) { }

    // "1.72 x the copy (aim <= 3 x)", of being "the copy"; a ratio above limit
    // misses the aim.
    QString ratio(double value, double limit, const QString &of = QString())
    {
        m_met = m_met && value <= limit;
        const QString times = QStringLiteral("%1 x").arg(value, 0, 'f', 2);
        return (of.isEmpty() ? times : times + QLatin1Char(' ') + of)
            + QStringLiteral(" (aim <= %1 x)").arg(limit, 0, 'g', 3);
    }

    // "12.30 ms (aim <= 100 ms)", unit being "ms": a figure judged by itself.
    QString figure(double value, double limit, const QString &unit)
    {
        m_met = m_met && value <= limit;
        return QStringLiteral("%1 %3 (aim <= %2 %3)").arg(value, 0, 'f', 2).arg(limit, 0, 'g', 3).arg(unit);
    }

    // "aim 3x a copy: met" or "aim 3x a copy: missed"; a short run's figures
    // come from too few runs and inputs to judge: "aim 3x a copy: not judged (short run)".
    QString verdict() const
    {
        if (BenchRun::IsShort())
            return QStringLiteral("aim %1: not judged (short run)").arg(m_text);
        return QStringLiteral("aim %1: %2").arg(m_text, m_met ? QStringLiteral("met") : QStringLiteral("missed"));
    }

private:
    QString m_text;
    bool m_met = true;
};

} // namespace BenchAim
