#include "library/NameOrder.h"

#include "platform/CaselessKey.h"

#include <algorithm>
#include <numeric>

namespace {

// Key that sorts "Éclair" beside "eclair": decomposed, combining marks dropped, case folded.
QString looseKey(const QString &name)
{
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category cat = c.category();
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining || cat == QChar::Mark_Enclosing)
            continue;
        key.append(c);
    }
    return key.toCaseFolded();
}

} // namespace

NameOrderKey::NameOrderKey(const QString &name)
    : loose(looseKey(name)), composed(name.normalized(QString::NormalizationForm_C)), caseless(CaselessKey(composed))
{
}

int NameOrderCompare(const NameOrderKey &a, const NameOrderKey &b)
{
    if (const int c = a.loose.compare(b.loose); c != 0)
        return c;
    if (const int c = a.caseless.compare(b.caseless); c != 0)
        return c;
    return a.composed.compare(b.composed);
}

int NameOrderCompare(const QString &a, const QString &b)
{
    return NameOrderCompare(NameOrderKey(a), NameOrderKey(b));
}

QList<qsizetype> NameOrderPositions(const QStringList &names, const std::function<bool(qsizetype, qsizetype)> &tieLess)
{
    QList<NameOrderKey> keys;
    keys.reserve(names.size());
    for (const QString &name : names)
        keys.append(NameOrderKey(name));
    QList<qsizetype> positions(names.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::stable_sort(positions.begin(), positions.end(), [&](qsizetype i, qsizetype j) {
        if (const int c = NameOrderCompare(keys.at(i), keys.at(j)); c != 0)
            return c < 0;
        return tieLess && tieLess(i, j);
    });
    return positions;
}

bool NameOrderLess(const QString &a, const QString &b)
{
    return NameOrderCompare(a, b) < 0;
}

bool SameNameAnyCase(const QString &a, const QString &b)
{
    const QString ac = a.normalized(QString::NormalizationForm_C);
    return ac.compare(b.normalized(QString::NormalizationForm_C), Qt::CaseInsensitive) == 0;
}
