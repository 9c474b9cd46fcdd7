#include "library/CardPairing.h"

#include "library/NameOrder.h"
#include "util/Fncts_Paths.h"

#include <algorithm>
#include <utility>
#include <vector>

QString PairRecord::text() const
{
    const QChar tab = QLatin1Char('\t');
    return name + tab + ext1 + tab + ext2 + tab + (ordered ? QStringLiteral("True") : QStringLiteral("False"));
}

bool PairRecordLess(const PairRecord &a, const PairRecord &b)
{
    // By display name, so an accent of the name counts before the extensions.
    if (const int c = NameOrderCompare(a.name, b.name); c != 0)
        return c < 0;
    return NameOrderLess(a.text(), b.text());
}

namespace {

// A card file, where the parts of its name lie; nothing copied.
struct Card
{
    qsizetype baseLength = 0; // the name without its extension
    qsizetype pairLength = 0; // the base name without its suffix
    QChar suffix;
    CardKind kind = CardKind::None;
    qsizetype keyEnd = 0;     // the end of its pair name's key in the keys' buffer
};

// The pair name as the comparisons see it, appended to keys: letter case ignored,
// in Unicode form C.
void appendPairKey(QStringView pairName, QString &keys)
{
    const qsizetype start = keys.size();
    keys.resize(start + pairName.size());
    QChar *out = keys.data() + start;
    for (const QChar c : pairName) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            keys.truncate(start);
            keys += pairName.toString().normalized(QString::NormalizationForm_C).toCaseFolded();
            return;
        }
        *out++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
    }
}

// The pair's name as the list shows it.
QString displayName(QStringView pairName)
{
    for (const QChar c : pairName) {
        if (c.unicode() >= 0x80 || c == QLatin1Char(':'))
            return Fncts::Naff(pairName.toString(), true, true);
    }
    return pairName.toString(); // as shown already
}

// The extension as written, shared with the entry of its kind's table that it is,
// when it is one.
QString extensionText(QStringView extension, CardKind kind, const CardExtensions &tables)
{
    if (extension.isEmpty())
        return QString();
    const QStringList *table = kind == CardKind::Image ? &tables.image
                               : kind == CardKind::Text ? &tables.text
                               : kind == CardKind::Sound ? &tables.sound
                                                         : nullptr;
    if (table) {
        for (const QString &entry : *table) {
            if (entry.size() == extension.size() && QStringView(entry) == extension)
                return entry;
        }
    }
    return extension.toString();
}

// For each of count keys, the next one equal to it, -1 for none: an open hash
// table of positions, with a plain hash of the key's units.
template<typename KeyOf>
QList<qsizetype> chainByKey(qsizetype count, const KeyOf &keyOf)
{
    QList<qsizetype> next(count, -1);
    qsizetype tableSize = 16;
    while (tableSize < 2 * count)
        tableSize *= 2;
    std::vector<qsizetype> last(size_t(tableSize), -1); // the last position of each key so far
    for (qsizetype i = 0; i < count; ++i) {
        const QStringView key = keyOf(i);
        size_t hash = 14695981039346656037u;
        for (const QChar c : key)
            hash = (hash ^ c.unicode()) * 1099511628211u;
        size_t slot = hash & size_t(tableSize - 1);
        while (last[slot] >= 0 && keyOf(last[slot]) != key)
            slot = (slot + 1) & size_t(tableSize - 1);
        if (last[slot] >= 0)
            next[last[slot]] = i;
        last[slot] = i;
    }
    return next;
}

void noteKind(CardKind kind, CardKindFlags &flags)
{
    flags.image = flags.image || kind == CardKind::Image;
    flags.text = flags.text || kind == CardKind::Text;
    flags.sound = flags.sound || kind == CardKind::Sound;
}

CardPairing pairCards(const QStringList &names, QList<Card> &cards, const CardExtensions &tables, CheckBatch &batch)
{
    // Every pair name's key in one buffer, then the cards of each key chained in
    // list order: a card looks only at those after it.
    QString keys;
    qsizetype keysLength = 0;
    for (const Card &card : cards)
        keysLength += card.pairLength;
    keys.reserve(keysLength);
    for (qsizetype i = 0; i < cards.size(); ++i) {
        appendPairKey(QStringView(names.at(i)).left(cards.at(i).pairLength), keys);
        cards[i].keyEnd = keys.size();
    }
    const auto keyOf = [&](qsizetype i) {
        const qsizetype start = i == 0 ? 0 : cards.at(i - 1).keyEnd;
        return QStringView(keys).mid(start, cards.at(i).keyEnd - start);
    };
    const QList<qsizetype> next = chainByKey(cards.size(), keyOf);
    QList<bool> done(cards.size(), false);

    CardPairing result;
    result.records.reserve(cards.size());
    for (qsizetype i = 0; i < cards.size(); ++i) {
        if (done.at(i))
            continue;
        done[i] = true;
        const QString &name = names.at(i);
        const Card &card = cards.at(i);
        const auto baseName = [&](qsizetype k) { return names.at(k).left(cards.at(k).baseLength); };

        qsizetype partner = -1;
        for (qsizetype j = next.at(i); j >= 0; j = next.at(j)) {
            if (done.at(j))
                continue;
            if (CardFileName::areComplementary(card.suffix, cards.at(j).suffix)) {
                if (partner >= 0) {
                    // A second candidate: neither is taken, each gets its own turn.
                    partner = -1;
                    break;
                }
                partner = j;
            } else if (batch.on()) {
                batch.report({ CheckProblem::Kind::PairSuffixes, baseName(i), baseName(j), 0 });
            }
        }

        QString partnerExt;
        if (partner < 0) {
            if (batch.on())
                batch.report({ CheckProblem::Kind::NoPartner, baseName(i), {}, 0 });
        } else {
            const Card &m = cards.at(partner);
            partnerExt = extensionText(QStringView(names.at(partner)).mid(m.baseLength), m.kind, tables);
            noteKind(m.kind, result.flags);
            done[partner] = true;
        }

        PairRecord r;
        r.name = displayName(QStringView(name).left(card.pairLength));
        const QString ext = extensionText(QStringView(name).mid(card.baseLength), card.kind, tables);
        const bool first1 = CardFileName::isCard1Suffix(card.suffix);
        r.ext1 = first1 ? ext : partnerExt;
        r.ext2 = first1 ? partnerExt : ext;
        r.ordered = CardFileName::isOrderedSuffix(card.suffix);
        noteKind(card.kind, result.flags);
        result.flags.ordered = result.flags.ordered || r.ordered;
        result.records.append(r);
    }
    // PairRecordLess, each display name's key worked out once.
    QStringList shown;
    shown.reserve(result.records.size());
    for (const PairRecord &r : result.records)
        shown.append(r.name);
    const QList<qsizetype> positions = NameOrderPositions(shown, [&](qsizetype i, qsizetype j) {
        return NameOrderLess(result.records.at(i).text(), result.records.at(j).text());
    });
    QList<PairRecord> sorted;
    sorted.reserve(positions.size());
    for (const qsizetype k : positions)
        sorted.append(std::move(result.records[k]));
    result.records = std::move(sorted);
    return result;
}

Card cardOf(QStringView name, qsizetype baseLength, CardKind kind)
{
    Card c;
    c.baseLength = baseLength;
    // The scan lets only base names of two characters or more through.
    c.pairLength = std::max<qsizetype>(0, baseLength - 2);
    c.suffix = baseLength > 0 ? name.at(baseLength - 1) : QChar();
    c.kind = kind;
    return c;
}

} // namespace

CardPairing PairCardFiles(const QStringList &cardFiles, const CardExtensions &tables, CheckBatch &batch)
{
    QList<Card> cards;
    cards.reserve(cardFiles.size());
    for (const QString &name : cardFiles) {
        const qsizetype base = NameExtensionStart(name);
        cards.append(cardOf(name, base, tables.kindOf(QStringView(name).mid(base))));
    }
    return pairCards(cardFiles, cards, tables, batch);
}

CardPairing PairCardFiles(const QStringList &cardFiles, const QList<CardFileName::Shape> &shapes,
                          const CardExtensions &tables, CheckBatch &batch)
{
    QList<Card> cards;
    cards.reserve(cardFiles.size());
    for (qsizetype i = 0; i < cardFiles.size(); ++i)
        cards.append(cardOf(cardFiles.at(i), shapes.at(i).baseLength, shapes.at(i).kind));
    return pairCards(cardFiles, cards, tables, batch);
}
