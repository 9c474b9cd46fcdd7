#include "library/NameOrder.h"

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

int NameOrderCompare(const QString &a, const QString &b)
{
    if (const int c = looseKey(a).compare(looseKey(b)); c != 0)
        return c;
    const QString ac = a.normalized(QString::NormalizationForm_C);
    const QString bc = b.normalized(QString::NormalizationForm_C);
    if (const int c = ac.compare(bc, Qt::CaseInsensitive); c != 0)
        return c;
    return ac.compare(bc);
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
