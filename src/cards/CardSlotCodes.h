#pragma once

#include <QString>

// The kind of a loaded card, as the slots' type properties hold it; empty for an
// empty slot.
namespace CardTypeTag {
inline const QString Img = QStringLiteral("CarteTypeImg");
inline const QString Txt = QStringLiteral("CarteTypeTxt");
inline const QString Son = QStringLiteral("CarteTypeSon");
} // namespace CardTypeTag

// The slot a load, a save type or a label acts on: card 1's slot serves the
// copyright text (row 0), the background (row 1), the back (row 2) and the first
// card of a pair; card 2's slot the pair's second card.
enum class SlotCode { CpRg, Fond, Dos, C1, C2, Unknown };

namespace CardSlotCodes {

inline const QString CpRg = QStringLiteral("CpRg");
inline const QString Fond = QStringLiteral("Fond");
inline const QString Dos = QStringLiteral("Dos");
inline const QString C1 = QStringLiteral("C1");
inline const QString C2 = QStringLiteral("C2");

// Letter case ignored; any other text gives Unknown.
SlotCode Parse(const QString &code);
QString Text(SlotCode code);
// The code of card 1's slot for a card-list row: 0 CpRg, 1 Fond, 2 Dos, any other C1.
SlotCode ForRow(int row);
// Whether the code addresses card 1's slot (CpRg, Fond, Dos, C1).
bool IsCard1(SlotCode code);

} // namespace CardSlotCodes
