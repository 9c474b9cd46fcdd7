/*
 * Works out the new states of the two card slots when their cards are swapped, or when card 1 is
 * duplicated into card 2, without touching the window. copyContents moves a card's data. The
 * callers set the name, extension, pending file and save flag themselves, because those follow
 * different rules in each operation. A pending file that sits beside a loaded file name does not
 * stop either operation; it is reported as an alert text instead.
 */
#include "cards/CardSwap.h"

#include "util/Fncts_Files.h"
#include "util/Fncts_Sounds.h"

namespace {

// Each slot gets its own sound through CloneSound instead of sharing the other slot's. A slot with
// no sound stays without one.
std::optional<Platform::Sound> cloned(const std::optional<Platform::Sound> &sound)
{
    if (!sound)
        return std::nullopt;
    return Fncts::CloneSound(*sound);
}

// Everything but the file name and the save flag.
void copyContents(const CardSlotState &from, CardSlotState &to)
{
    to.kind = from.kind;
    to.sound = cloned(from.sound);
    to.soundBytes = from.soundBytes;
    to.text = from.text;
    to.textFormat = from.textFormat;
    to.source = from.source;
    to.shown = from.shown;
    to.dpiLabel = from.dpiLabel;
    to.saveTypes = from.saveTypes;
    to.saveType = from.saveType;
    to.centreX = from.centreX;
    to.centreY = from.centreY;
    to.scaleWidth = from.scaleWidth;
    to.scaleHeight = from.scaleHeight;
}

QString quotedName(const CardSlotState &slot)
{
    // Gives the form 'name' 'ext', for example 'Lion' '.png'.
    return QLatin1Char('\'') + slot.name + QStringLiteral("' '") + slot.extension + QLatin1Char('\'');
}

} // namespace

bool PendingClashes(const CardSlotState &slot)
{
    // A slot with no pending file never clashes. Neither does a slot whose extension starts with
    // ":".
    return !slot.pending.isNull() && !(slot.name.isEmpty() && slot.extension.isEmpty())
        && !slot.extension.startsWith(QLatin1Char(':'));
}

SwappedCards SwapCards(const CardSlotState &one, const CardSlotState &two)
{
    SwappedCards out;
    copyContents(two, out.one);
    copyContents(one, out.two);
    out.one.name = two.name;
    out.one.extension = two.extension;
    out.two.name = one.name;
    out.two.extension = one.extension;
    // The pending file goes with its card into the other slot.
    out.one.pending = Fncts::GetItemMoT_f(two.pending, false);
    out.two.pending = Fncts::GetItemMoT_f(one.pending, false);

    // Each text names the slot its values came from.
    if (PendingClashes(out.one))
        out.alerts << QStringLiteral("InvCart : Co2_Elt exists and C2Nom and C2Ext should be '' and are ")
                          + quotedName(out.one) + QStringLiteral(" !");
    if (PendingClashes(out.two))
        out.alerts << QStringLiteral("InvCart : Co1_Elt exists and C1Nom and C1Ext should be '' and are ")
                          + quotedName(out.two) + QStringLiteral(" !");

    // For example, an empty slot 1 that takes an empty card 2 flagged for saving stays flagged. A
    // slot that receives a card is flagged whatever the old flags were.
    out.one.needsSaving = two.needsSaving || !out.one.kind.isEmpty();
    out.two.needsSaving = one.needsSaving || !out.two.kind.isEmpty();
    return out;
}

DuplicatedCard DuplicateCard(const CardSlotState &one, const CardSlotState &two, const FolderItem &oneInGame)
{
    DuplicatedCard out;
    out.two = two;
    // A refusal returns card 2 unchanged, with no alerts.
    if (one.kind.isEmpty() || !two.kind.isEmpty()) {
        out.refused = true;
        return out;
    }
    if (!(two.name.isEmpty() && two.extension.isEmpty()) && !two.extension.startsWith(QLatin1Char(':')))
        out.alerts << QStringLiteral("DpliqCart : C2Nom and C2Ext should be '' and are ") + quotedName(two);
    if (!one.pending.isNull()) {
        out.two.pending = Fncts::GetItemMoT_f(one.pending, false);
        if (PendingClashes(one))
            out.alerts << QStringLiteral("DpliqCart : Co1_Elt exists and C1Nom and C1Ext should be '' and is ")
                              + quotedName(one) + QStringLiteral(" !");
    } else {
        out.two.pending = oneInGame;
    }
    // copyContents leaves name, extension, pending and needsSaving alone, so card 2 keeps its own
    // file name and the pending file chosen above.
    copyContents(one, out.two);
    out.two.needsSaving = true;
    return out;
}
