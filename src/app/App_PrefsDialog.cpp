#include "app/App_PrefsDialog.h"

#include "app/App.h"
#include "cards/CardSlotCodes.h"
#include "library/GamesFolderListing.h"
#include "mainwindow/DeferredAction.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"
#include "util/Fncts_Files.h"

namespace App {

namespace {

// Draws the shown text cards again at the new default size.
void redrawTextCards(WinMain &w)
{
    if (w.TypCart1 == CardTypeTag::Txt) {
        // The restyling holds the handlers while it sets the text area and frees
        // them at its end: a rebuild of the game list posted just before keeps
        // them held until it has run.
        const bool handlersFree = Fncts::AinitProg;
        w.MisEnFormTxtAreaC1();
        Fncts::AinitProg = handlersFree;
        w.PrepCtext();
    }
    w.PrepCtext2();
}

} // namespace

void AppliquerPrefs(const PrefsChoice &choice)
{
    WinMain *w = WinMain::existingInstance();
    if (IsUsableGamesFolder(choice.gamesFolder)) {
        const bool isNew = DossJeux.isNull() || choice.gamesFolder.urlPath() != DossJeux.urlPath();
        if (isNew) {
            if (DossImpExp.isNull())
                DossImpExp = Fncts::GetItemMoT_f(DossJeux, false);
            DossJeux = Fncts::GetItemMoT_f(choice.gamesFolder, false);
            // During start-up the opening builds the lists itself.
            if (Fncts::AinitProg && w)
                DeferredAction::PostRebuildGameList(*w);
        }
    }
    if (w && choice.textSize != w->DefTailleTextCartes) {
        w->DefTailleTextCartes = choice.textSize;
        redrawTextCards(*w);
    }
    AutoCreDossJ = choice.autoCreateGamesFolder;
    AutoCheckUpdt = choice.autoCheckUpdate;
    DefVolSon(choice.volume, true);
}

} // namespace App
