// Deleting the current game's folder.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "gamefolders/GameDeletion.h"
#include "gamefolders/GameFolderError.h"
#include "texts/Localisation.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_TextForms.h"

void WinMain::SupprimJeuCcour()
{
    CanvFocus()->setFocus();
    Fncts::BeepNbT(1);
    // No question about a game without a name: the game list's delete row has no game either.
    if (NomJeuCour.isEmpty())
        return;
    // "Ne pas supprimer" is the safe answer: Escape, Return and closing never delete.
    const qint16 answer = Fncts::MyDialogBox(Fncts::FillMarks(Localisation::Txt_SurEffJeuC(), { NomJeuCour }), QString(),
                                             Localisation::Btn_NePasSupp(), Localisation::Btn_SuppJeuC(), QString(), 0,
                                             this, true, Fncts::SafeAnswer::Action);
    if (answer != Fncts::DialogBoxCancel)
        return;

    const GameDeletion::Outcome outcome = GameDeletion::Remove(App::DossJeux, NomJeuCour);
    if (outcome != GameDeletion::Outcome::NotTried) {
        // The game of the row above becomes current, also when something is left.
        const PopupList *list = PopupJeux();
        const int above = MemPopJInd - 1;
        NomJeuCour = above >= 0 && above < list->rowCount()
                         ? Fncts::MenuLabEt(list->rowTextAt(above), false, Fncts::MenuLabEtGameList)
                         : QString();
    }
    if (outcome != GameDeletion::Outcome::Removed)
        ShowGameFolderError(this);
}
