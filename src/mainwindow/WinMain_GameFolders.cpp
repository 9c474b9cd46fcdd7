// Deleting the current game's folder.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "gamefolders/GameFolderError.h"
#include "library/GamePopupRows.h"
#include "library/GamesFolderListing.h"
#include "platform/RemoveTree.h"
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

    bool failed = false;
    if (!IsUsableGamesFolder(App::DossJeux) || NomJeuCour.isEmpty()) {
        failed = true;
    } else {
        // Exactly the folder the list showed: a folder whose name differs only in
        // letter case or accents is another game, and a link is no game at all.
        const FolderItem game = ShownGameFolder(App::DossJeux, NomJeuCour);
        if (game.isNull()) {
            failed = true;
        } else {
            RemovalChecks checks;
            checks.item = FolderIdentity::of(game.path());
            if (!RemoveTree(game.path(), checks).complete())
                failed = true; // something is left: reported below
            const PopupList *list = PopupJeux();
            const int above = MemPopJInd - 1;
            NomJeuCour = above >= 0 && above < list->rowCount()
                             ? Fncts::MenuLabEt(list->rowTextAt(above), false, Fncts::MenuLabEtGameList)
                             : QString();
        }
    }
    if (failed)
        ShowGameFolderError(this);
}
