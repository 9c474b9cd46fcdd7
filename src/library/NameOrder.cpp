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

bool isAscii(QStringView name)
{
    for (const QChar c : name) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// A name's three keys appended to the buffers; composed is its form C. An ASCII
// name is its own form C, and both its loose and its caseless key are it in lower
// case: no normalisation, no copy.
void appendKeys(const QString &name, QString &loose, std::string &caseless, QString &composed)
{
    if (isAscii(name)) {
        const qsizetype start = loose.size();
        loose.resize(start + name.size());
        QChar *out = loose.data() + start;
        caseless.reserve(caseless.size() + size_t(name.size()));
        for (const QChar c : name) {
            const char16_t u = c.unicode();
            const char16_t lower = u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
            *out++ = QChar(lower);
            caseless.push_back(char(lower));
        }
        composed = name;
        return;
    }
    loose += looseKey(name);
    composed = name.normalized(QString::NormalizationForm_C);
    AppendCaselessBytes(composed, caseless);
}

int compareKeys(QStringView looseA, QStringView looseB, std::string_view caselessA, std::string_view caselessB,
                const QString &composedA, const QString &composedB)
{
    if (const int c = looseA.compare(looseB); c != 0)
        return c;
    if (const int c = caselessA.compare(caselessB); c != 0)
        return c;
    return composedA.compare(composedB);
}

// The keys of many names, in a few buffers.
class KeyBuffers
{
public:
    explicit KeyBuffers(const QStringList &names)
    {
        m_composed.resize(names.size());
        m_looseEnds.reserve(names.size());
        m_caselessEnds.reserve(names.size());
        for (qsizetype i = 0; i < names.size(); ++i) {
            appendKeys(names.at(i), m_loose, m_caseless, m_composed[i]);
            m_looseEnds.append(m_loose.size());
            m_caselessEnds.append(m_caseless.size());
        }
    }

    int compare(qsizetype i, qsizetype j) const
    {
        return compareKeys(loose(i), loose(j), caseless(i), caseless(j), m_composed.at(i), m_composed.at(j));
    }

private:
    QStringView loose(qsizetype i) const
    {
        const qsizetype start = i == 0 ? 0 : m_looseEnds.at(i - 1);
        return QStringView(m_loose).mid(start, m_looseEnds.at(i) - start);
    }
    std::string_view caseless(qsizetype i) const
    {
        const size_t start = i == 0 ? 0 : m_caselessEnds.at(i - 1);
        return std::string_view(m_caseless).substr(start, m_caselessEnds.at(i) - start);
    }

    QString m_loose;
    QList<qsizetype> m_looseEnds;
    std::string m_caseless;
    QList<size_t> m_caselessEnds;
    QStringList m_composed;
};

} // namespace

NameOrderKey::NameOrderKey(const QString &name)
{
    appendKeys(name, loose, caseless, composed);
}

int NameOrderCompare(const NameOrderKey &a, const NameOrderKey &b)
{
    return compareKeys(a.loose, b.loose, a.caseless, b.caseless, a.composed, b.composed);
}

int NameOrderCompare(const QString &a, const QString &b)
{
    return NameOrderCompare(NameOrderKey(a), NameOrderKey(b));
}

QList<qsizetype> NameOrderPositions(const QStringList &names, const std::function<bool(qsizetype, qsizetype)> &tieLess)
{
    const KeyBuffers keys(names);
    QList<qsizetype> positions(names.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::stable_sort(positions.begin(), positions.end(), [&](qsizetype i, qsizetype j) {
        if (const int c = keys.compare(i, j); c != 0)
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
