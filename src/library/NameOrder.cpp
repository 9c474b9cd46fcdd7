/*
 * Orders names as the user reads them. Each name gets three keys: a loose key
 * (compatibility-decomposed, combining marks dropped, case folded, stored as big-endian UTF-16
 * bytes), a caseless key from AppendCaselessBytes, and its form C. The keys are compared in that
 * order, so a later key only breaks ties of the earlier ones. NameOrderPositions builds the keys
 * of a whole list into shared buffers through KeyBuffers. It then sorts indices stably, first on
 * an eight-byte prefix number and then on the full keys, and lets the caller break any remaining
 * ties. The single-name compare functions use the same appendKeys and compareKeys, so they agree
 * with the list order.
 */
#include "library/NameOrder.h"

#include "platform/CaselessKey.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// Key that sorts "Éclair" beside "eclair": decomposed, combining marks dropped, case folded.
QString looseKey(const QString &name)
{
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category cat = c.category();
        // Dropping the marks makes "É", which decomposes to E plus a combining acute, compare as
        // "e".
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

// A UTF-16 unit as two bytes, high first: the bytes compare as the units do.
void appendUnit(char16_t unit, std::string &bytes)
{
    // std::string compares its chars as unsigned bytes, so U+00E9 (00 E9) sorts before U+0100 (01
    // 00), just as the units do.
    bytes.push_back(char(unit >> 8));
    bytes.push_back(char(unit & 0xFF));
}

// A name's three keys appended to the buffers; composed is its form C. An ASCII
// name is its own form C, and both its loose and its caseless key are it in lower
// case: no normalisation, no copy.
void appendKeys(const QString &name, std::string &loose, std::string &caseless, QString &composed)
{
    // For example, "Zoo" gives loose bytes 00 7A 00 6F 00 6F and caseless bytes "zoo": two bytes
    // per char in the loose key and one in the caseless key, which is what the reserves allow for.
    if (isAscii(name)) {
        loose.reserve(loose.size() + 2 * size_t(name.size()));
        caseless.reserve(caseless.size() + size_t(name.size()));
        for (const QChar c : name) {
            const char16_t u = c.unicode();
            const char16_t lower = u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
            appendUnit(lower, loose);
            caseless.push_back(char(lower));
        }
        composed = name;
        return;
    }
    for (const QChar c : looseKey(name))
        appendUnit(c.unicode(), loose);
    composed = name.normalized(QString::NormalizationForm_C);
    AppendCaselessBytes(composed, caseless);
}

int compareKeys(std::string_view looseA, std::string_view looseB, std::string_view caselessA,
                std::string_view caselessB, const QString &composedA, const QString &composedB)
{
    if (const int c = looseA.compare(looseB); c != 0)
        return c;
    if (const int c = caselessA.compare(caselessB); c != 0)
        return c;
    // Final tiebreak by UTF-16 units: "Eclair" and "eclair" tie on both earlier keys, and 'E'
    // (0x45) < 'e' (0x65) puts "Eclair" first.
    return composedA.compare(composedB);
}

// The keys of many names, in a few buffers; each name's first eight loose bytes,
// as a number, settle most comparisons.
class KeyBuffers
{
public:
    struct Keyed
    {
        quint64 head;
        qsizetype index;
    };

    explicit KeyBuffers(const QStringList &names)
    {
        // m_composed is indexed by name, so it is sized up front and appendKeys writes into each
        // slot.
        m_composed.resize(names.size());
        m_ends.reserve(size_t(names.size()));
        m_keyed.reserve(size_t(names.size()));
        for (qsizetype i = 0; i < names.size(); ++i) {
            const size_t start = m_loose.size();
            appendKeys(names.at(i), m_loose, m_caseless, m_composed[i]);
            // Each name's keys end where this records them; the next name's keys start there, so
            // no name needs its own strings.
            m_ends.push_back({ m_loose.size(), m_caseless.size() });
            quint64 head = 0;
            // Packs the first eight loose bytes, big-endian and zero-padded: a name "a" gives
            // 0x0061000000000000. Different heads order the same way the byte strings do, and
            // equal heads fall back to the full keys.
            for (size_t b = start; b < start + 8; ++b)
                head = (head << 8) | (b < m_loose.size() ? quint64(uchar(m_loose[b])) : 0);
            m_keyed.push_back({ head, i });
        }
    }

    std::vector<Keyed> &keyed() { return m_keyed; }

    int compare(const Keyed &a, const Keyed &b) const
    {
        if (a.head != b.head)
            return a.head < b.head ? -1 : 1;
        return compareKeys(loose(a.index), loose(b.index), caseless(a.index), caseless(b.index),
                           m_composed.at(a.index), m_composed.at(b.index));
    }

private:
    struct Ends
    {
        size_t loose;
        size_t caseless;
    };

    std::string_view loose(qsizetype i) const
    {
        // Name 0 starts at offset 0; every other name starts at the previous name's end.
        const size_t start = i == 0 ? 0 : m_ends[size_t(i) - 1].loose;
        return std::string_view(m_loose).substr(start, m_ends[size_t(i)].loose - start);
    }
    std::string_view caseless(qsizetype i) const
    {
        const size_t start = i == 0 ? 0 : m_ends[size_t(i) - 1].caseless;
        return std::string_view(m_caseless).substr(start, m_ends[size_t(i)].caseless - start);
    }

    std::string m_loose;
    std::string m_caseless;
    std::vector<Ends> m_ends;
    QStringList m_composed;
    std::vector<Keyed> m_keyed;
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
    KeyBuffers keys(names);
    std::vector<KeyBuffers::Keyed> &keyed = keys.keyed();
    // The stable sort keeps input order among full ties when tieLess is empty or gives no order.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const KeyBuffers::Keyed &a, const KeyBuffers::Keyed &b) {
        if (const int c = keys.compare(a, b); c != 0)
            return c < 0;
        // tieLess is consulted only when all three keys tie.
        return tieLess && tieLess(a.index, b.index);
    });
    QList<qsizetype> positions;
    positions.reserve(names.size());
    for (const KeyBuffers::Keyed &k : keyed)
        positions.append(k.index);
    return positions;
}

bool NameOrderLess(const QString &a, const QString &b)
{
    return NameOrderCompare(a, b) < 0;
}

bool SameNameAnyCase(const QString &a, const QString &b)
{
    const QString ac = a.normalized(QString::NormalizationForm_C);
    // Unlike sameGame, letter case is ignored here. Both sides are composed first, so a decomposed
    // accent matches the precomposed one.
    return ac.compare(b.normalized(QString::NormalizationForm_C), Qt::CaseInsensitive) == 0;
}
