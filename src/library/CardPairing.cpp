#include "library/CardPairing.h"

#include "library/NameOrder.h"
#include "util/Fncts_Paths.h"

#include <QHash>

#include <algorithm>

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

// A card file, its name taken apart once.
struct Card
{
    QString baseName;
    QString pairName;
    QString pairKey; // pairName case-folded, for the comparisons
    QString extension;
    QChar suffix;
};

Card takeApart(const QString &name)
{
    Card w;
    w.extension = NameExtension(name);
    w.baseName = name.left(name.size() - w.extension.size());
    // The scan lets only base names of two characters or more through.
    w.pairName = w.baseName.left(std::max<qsizetype>(0, w.baseName.size() - 2));
    w.suffix = w.baseName.isEmpty() ? QChar() : w.baseName.back();
    w.pairKey = w.pairName.normalized(QString::NormalizationForm_C).toCaseFolded();
    return w;
}

void noteKinds(const QString &extension, const CardExtensions &tables, CardKindFlags &flags)
{
    flags.image = flags.image || tables.isImage(extension);
    flags.text = flags.text || tables.isText(extension);
    flags.sound = flags.sound || tables.isSound(extension);
}

} // namespace

CardPairing PairCardFiles(const QStringList &cardFiles, const CardExtensions &tables, CheckBatch &batch)
{
    QList<Card> cards;
    cards.reserve(cardFiles.size());
    for (const QString &name : cardFiles)
        cards.append(takeApart(name));
    // The cards of each pair name, in list order: a card looks only at those.
    QHash<QString, QList<qsizetype>> byPairName;
    for (qsizetype i = 0; i < cards.size(); ++i)
        byPairName[cards.at(i).pairKey].append(i);
    QList<bool> done(cards.size(), false);

    CardPairing result;
    result.records.reserve(cards.size());
    for (qsizetype i = 0; i < cards.size(); ++i) {
        if (done.at(i))
            continue;
        done[i] = true;
        const Card &card = cards.at(i);

        qsizetype partner = -1;
        for (const qsizetype j : *byPairName.constFind(card.pairKey)) {
            if (done.at(j))
                continue;
            const Card &m = cards.at(j);
            if (CardFileName::AreComplementary(card.suffix, m.suffix)) {
                if (partner >= 0) {
                    // A second candidate: neither is taken, each gets its own turn.
                    partner = -1;
                    break;
                }
                partner = j;
            } else {
                batch.report({ CheckProblem::Kind::PairSuffixes, card.baseName, m.baseName, 0 });
            }
        }

        QString partnerExt;
        if (partner < 0) {
            batch.report({ CheckProblem::Kind::NoPartner, card.baseName, {}, 0 });
        } else {
            partnerExt = cards.at(partner).extension;
            done[partner] = true;
        }

        PairRecord r;
        r.name = Fncts::Naff(card.pairName, true, true);
        const bool first1 = CardFileName::IsCard1Suffix(card.suffix);
        r.ext1 = first1 ? card.extension : partnerExt;
        r.ext2 = first1 ? partnerExt : card.extension;
        r.ordered = CardFileName::IsOrderedSuffix(card.suffix);
        noteKinds(r.ext1, tables, result.flags);
        noteKinds(r.ext2, tables, result.flags);
        result.flags.ordered = result.flags.ordered || r.ordered;
        result.records.append(r);
    }
    // PairRecordLess, each display name's key worked out once.
    QStringList names;
    names.reserve(result.records.size());
    for (const PairRecord &r : result.records)
        names.append(r.name);
    const QList<PairRecord> records = result.records;
    const QList<qsizetype> positions = NameOrderPositions(names, [&](qsizetype i, qsizetype j) {
        return NameOrderLess(records.at(i).text(), records.at(j).text());
    });
    for (qsizetype k = 0; k < positions.size(); ++k)
        result.records[k] = records.at(positions.at(k));
    return result;
}
