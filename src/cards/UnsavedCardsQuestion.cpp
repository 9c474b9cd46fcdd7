/*
 * Asks, after one beep, whether to leave unsaved cards. Only the cancel answer, "Continuer",
 * returns true.
 */
#include "cards/UnsavedCardsQuestion.h"

#include "texts/Localisation.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Sounds.h"

bool UnsavedCardsQuestion(QWidget *window)
{
    Fncts::BeepNbT(1);
    const qint16 answer = Fncts::MyDialogBox(Localisation::Txt_CarteNonSauvees(), QString(),
                                             Localisation::Btn_Revenir(), Localisation::Btn_Cont(), QString(), 0,
                                             window, true, Fncts::SafeAnswer::Action);
    // Any other answer keeps the changes.
    return answer == Fncts::DialogBoxCancel;
}
