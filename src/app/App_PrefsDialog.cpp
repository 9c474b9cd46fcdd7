#include "app/App_PrefsDialog.h"

#include "app/App.h"
#include "cards/CardSlotCodes.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "controls/SegmentedButton.h"
#include "mainwindow/DeferredAction.h"
#include "mainwindow/WinMain.h"
#include "textcards/TextCardRenderer.h"
#include "util/Fncts.h"
#include "util/Fncts_Files.h"

#include <QCheckBox>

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
    if (w.TypCart2 == CardTypeTag::Txt) {
        TextCardTools card2;
        card2.cardRow = w.PopupCartes()->selectedRowIndex();
        card2.text = w.TexteC2;
        card2.size = w.EdTailleTextCart2;
        card2.centred = w.DrapCentrText2;
        card2.titleLine = w.DrapPrLgTitr2;
        card2.colour = w.CoulTextCart2;
        const QImage picture = PrepCtext(card2, w.DefTailleTextCartes, EcrFdpi);
        if (!picture.isNull()) {
            w.ImgCarte2 = picture;
            w.CanvC2()->update();
        }
    }
}

} // namespace

void AppliquerPrefs(const PrefsChoice &choice)
{
    WinMain *w = WinMain::existingInstance();
    if (Fncts::PasNil_Existe_Alias(choice.gamesFolder, true)) {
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
