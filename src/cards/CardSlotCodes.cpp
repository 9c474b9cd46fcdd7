/*
 * Converts between SlotCode values, their text codes and card-list rows. Parse goes through Text,
 * so the two always agree on the spelling of each real code.
 */
#include "cards/CardSlotCodes.h"

namespace CardSlotCodes {

SlotCode Parse(const QString &code)
{
    // Unknown is left out of this list, so it is never matched. "dos" and "DOS" both give Dos.
    for (SlotCode c : { SlotCode::CpRg, SlotCode::Fond, SlotCode::Dos, SlotCode::C1, SlotCode::C2 }) {
        if (code.compare(Text(c), Qt::CaseInsensitive) == 0)
            return c;
    }
    return SlotCode::Unknown;
}

QString Text(SlotCode code)
{
    switch (code) {
    case SlotCode::CpRg:
        return CpRg;
    case SlotCode::Fond:
        return Fond;
    case SlotCode::Dos:
        return Dos;
    case SlotCode::C1:
        return C1;
    case SlotCode::C2:
        return C2;
    case SlotCode::Unknown:
        break;
    }
    return QString();
}

SlotCode ForRow(int row)
{
    switch (row) {
    case 0:
        return SlotCode::CpRg;
    case 1:
        return SlotCode::Fond;
    case 2:
        return SlotCode::Dos;
    // Rows 3 and above give C1, and so do negative rows.
    default:
        return SlotCode::C1;
    }
}

bool IsCard1(SlotCode code)
{
    return code == SlotCode::CpRg || code == SlotCode::Fond || code == SlotCode::Dos || code == SlotCode::C1;
}

} // namespace CardSlotCodes
