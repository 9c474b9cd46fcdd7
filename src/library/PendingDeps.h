#pragma once
// TEMPORARY: stand-in for the placeholder cutter of the text forms, not merged
// yet. Removed when it is; nothing else here.

#include <QString>
#include <QStringList>

namespace Fncts {
inline QString FracTexte(const QString &text, int n)
{
    const QStringList parts = text.split(QStringLiteral("¿%"));
    return n >= 1 && n <= parts.size() ? parts.at(n - 1) : QString();
}
} // namespace Fncts
