#include "library/CardPairing.h"

#include "util/Fncts_Paths.h"

#include <algorithm>

QString PairRecord::text() const
{
    const QChar tab = QLatin1Char('\t');
    return name + tab + ext1 + tab + ext2 + tab + (ordered ? QStringLiteral("True") : QStringLiteral("False"));
}

PairRecord PairRecord::fromText(const QString &text)
{
    const QStringList f = text.split(QLatin1Char('\t'));
    PairRecord r;
    r.name = f.value(0);
    r.ext1 = f.value(1);
    r.ext2 = f.value(2);
    r.ordered = f.value(3).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    return r;
}

bool PairRecordLess(const PairRecord &a, const PairRecord &b)
{
    const QString ta = a.text();
    const QString tb = b.text();
    const int c = ta.compare(tb, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : ta < tb;
}

namespace {

// A waiting card, its name taken apart once.
struct Waiting
{
    QString baseName;
    QString pairName;
    QString pairKey; // pairName case-folded, for the comparisons
    QString extension;
    QChar suffix;
};

Waiting takeApart(const QString &name)
{
    Waiting w;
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
    QList<Waiting> waiting;
    waiting.reserve(cardFiles.size());
    for (const QString &name : cardFiles)
        waiting.append(takeApart(name));

    CardPairing result;
    result.records.reserve(waiting.size());
    qsizetype first = 0; // the cards before it have had their turn
    while (first < waiting.size()) {
        const Waiting card = waiting.at(first);
        ++first;

        qsizetype partner = -1;
        for (qsizetype j = first; j < waiting.size(); ++j) {
            const Waiting &m = waiting.at(j);
            if (m.pairKey != card.pairKey)
                continue;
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
            partnerExt = waiting.at(partner).extension;
            // Keep the waiting order: move the cards before the partner up by one.
            waiting.removeAt(partner);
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
    std::stable_sort(result.records.begin(), result.records.end(), PairRecordLess);
    return result;
}
