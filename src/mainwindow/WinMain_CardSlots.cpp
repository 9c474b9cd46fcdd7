// The card slots: showing a card-list row in them, swapping them, and the
// unsaved-cards guard asked by every action about to replace them.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "controls/Canvas.h"
#include "controls/SegmentedButton.h"
#include "texts/Localisation.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Sounds.h"
void WinMain::ChargeCartesAaff(bool, const QString &, qint16)
{
    // GAP: loading the row's card files into the slots and laying the card area out
    // for the row come with the card slots. What the callers rely on already: the
    // keyboard sink has the focus and the controls follow the program's state.
    CanvFocus()->setFocus();
    App::EnableMenuBoutons();
}

void WinMain::InverserCartes()
{
    // The exchange of every per-card property comes with the card commands.
}

bool WinMain::VrifCartesSauvees()
{
    CanvFocus()->setFocus();
    if (SegButtEditTxt()->isSegmentSelected(0)) {
        SegButtEditTxt()->setSegmentSelected(0, false);
        // Leaving text editing renders card 1's text and marks card 1 changed; the
        // rendering comes with the text editing mode.
        DrapSauverCart1 = true;
    }
    if (!DrapSauverCart1 && !DrapSauverCart2)
        return true;

    Fncts::BeepNbT(1);
    // "Revenir" keeps the changes: it is what Escape, Return and closing answer.
    const qint16 answer = Fncts::MyDialogBox(Localisation::Txt_CarteNonSauvees(), QString(),
                                             Localisation::Btn_Revenir(), Localisation::Btn_Cont(), QString(), 0,
                                             this, true, Fncts::SafeAnswer::Action);
    if (answer == Fncts::DialogBoxAction)
        return false;
    Co1_Elt = FolderItem();
    Co2_Elt = FolderItem();
    DrapSauverCart1 = false;
    DrapSauverCart2 = false;
    return true;
}
