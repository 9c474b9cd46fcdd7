// Names that come from outside: file names read from a folder (card files, pair
// names, their order), and the command words of the slots and of deferred work.
#include "FuzzInput.h"

#include "cards/CardSlotCodes.h"
#include "cards/PairName.h"
#include "library/CardFileName.h"
#include "library/CardPairing.h"
#include "library/NameOrder.h"
#include "mainwindow/DeferredAction.h"
#include "platform/NativeName.h"
#include "util/Fncts_Paths.h"

#include <algorithm>

namespace {

// Says "Ok" to every problem, so that the pairing goes through all of them.
class AllAlerts : public CheckAlerts
{
public:
    bool continueChecks(const CheckProblem &) override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const CardExtensions tables = CardExtensions::standard();
    FuzzInput in(data, size);
    const QByteArray first = in.bytes();
    const QByteArray second = in.rest();

    // A name read from the disk comes back to the very same bytes.
    const QString name = NativeName::Decode(first);
    FUZZ_CHECK(NativeName::Encode(name) == first);
    const QString shown = NativeName::Readable(name);
    FUZZ_CHECK(!NativeName::HoldsForeignBytes(shown));
    Fncts::Naff(name, true, true);
    Fncts::Naff(name, false, false);

    const CardFileName card = CardFileName::parse(name, tables);
    FUZZ_CHECK(card.baseName + card.extension == name);
    if (card.conforms()) {
        FUZZ_CHECK(card.kind != CardKind::None);
        FUZZ_CHECK(card.baseName == card.pairName + QLatin1Char('-') + card.suffix);
        FUZZ_CHECK(PairName::Accepts(card.pairName) == PairName::Accepts(card.baseName));
    }
    const QString extension = NameExtension(name);
    FUZZ_CHECK(extension.isEmpty() || (extension.startsWith(QLatin1Char('.')) && name.endsWith(extension)));
    FUZZ_CHECK(PairName::Accepts(PairName::Cleaned(name)));

    // A strict order: never both ways, never a name before itself.
    const QString other = NativeName::Decode(second);
    FUZZ_CHECK(!(NameOrderLess(name, other) && NameOrderLess(other, name)));
    FUZZ_CHECK(!NameOrderLess(name, name));
    if (name.normalized(QString::NormalizationForm_C) != other.normalized(QString::NormalizationForm_C))
        FUZZ_CHECK(NameOrderLess(name, other) != NameOrderLess(other, name));

    // The conforming names of the lines of the second part, paired.
    QStringList cards;
    for (const QByteArray &line : second.split('\n')) {
        const QString cardName = NativeName::Decode(line);
        if (CardFileName::parse(cardName, tables).conforms())
            cards.append(cardName);
    }
    AllAlerts alerts;
    CheckBatch batch(&alerts, true);
    const CardPairing pairing = PairCardFiles(cards, tables, batch);
    FUZZ_CHECK(pairing.records.size() <= cards.size());
    FUZZ_CHECK(std::is_sorted(pairing.records.begin(), pairing.records.end(), PairRecordLess));
    qsizetype cardsInRecords = 0;
    for (const PairRecord &r : pairing.records)
        cardsInRecords += (r.ext1.isEmpty() ? 0 : 1) + (r.ext2.isEmpty() ? 0 : 1);
    FUZZ_CHECK(cardsInRecords == cards.size());

    const QString utf16 = FuzzInput::utf16(first);
    const SlotCode code = CardSlotCodes::Parse(utf16);
    if (code != SlotCode::Unknown)
        FUZZ_CHECK(CardSlotCodes::Text(code).compare(utf16, Qt::CaseInsensitive) == 0);
    const DeferredAction::Command command = DeferredAction::Parse(utf16);
    FUZZ_CHECK(DeferredAction::RotationUnderWay(utf16)
               == (command == DeferredAction::Command::RotationProgress
                   || command == DeferredAction::Command::RotationEnd));
    DeferredAction::UnknownCommandDetail(utf16);
    return 0;
}
