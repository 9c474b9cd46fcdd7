// The game folder commands: new, duplicate, rename, delete and rebuild, one frame
// for the File menu and the game list's action rows.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "gamefolders/GameDeletion.h"
#include "gamefolders/GameFolderError.h"
#include "gamefolders/GameNameRequest.h"
#include "gamefolders/WinNomDossJeu.h"
#include "library/GamePopupRows.h"
#include "library/GamesFolderListing.h"
#include "mainwindow/DeferredAction.h"
#include "texts/Localisation.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_TextForms.h"

WinMain::GameCommandEnd WinMain::RunGameFolderCommand(GameFolderCommand command, ListRebuild rebuild,
                                                       const std::function<void()> &checks)
{
    if (!VrifCartesSauvees())
        return GameCommandEnd::CardsKept;
    if (checks)
        checks();
    const QString nameBefore = NomJeuCour;
    switch (command) {
    case GameFolderCommand::New:
        App::ThrPt1 = GameNameRequest::New();
        ShowGameNameDialog();
        break;
    case GameFolderCommand::Duplicate:
        App::ThrPt1 = GameNameRequest::Duplicate(NomJeuCour);
        ShowGameNameDialog();
        break;
    case GameFolderCommand::Rename:
        App::ThrPt1 = GameNameRequest::Rename(NomJeuCour);
        ShowGameNameDialog();
        break;
    case GameFolderCommand::Delete:
        SupprimJeuCcour();
        break;
    case GameFolderCommand::Rebuild:
        break;
    }
    // Letter case counts: two games may differ only by it.
    if (command != GameFolderCommand::Rebuild && GamePopupRows::sameGame(nameBefore, NomJeuCour))
        return GameCommandEnd::Unchanged;
    if (rebuild == ListRebuild::Now)
        FairePopJeux(IsUsableGamesFolder(App::DossJeux));
    else
        DeferredAction::PostRebuildGameList(*this);
    return GameCommandEnd::ListRebuilt;
}

void WinMain::ShowGameNameDialog()
{
    if (const std::optional<QString> made = WinNomDossJeu::ask(App::ThrPt1, App::DossJeux, NomJeuCour, this))
        NomJeuCour = *made;
}

void WinMain::SupprimJeuCcour()
{
    CanvFocus()->setFocus();
    Fncts::BeepNbT(1);
    // No question about a game without a name: the game list's delete row has no game either.
    if (NomJeuCour.isEmpty())
        return;
    // "Ne pas supprimer" is the safe answer: Escape, Return and closing never delete.
    const QString question = Fncts::FillMarks(Localisation::Txt_SurEffJeuC(), { ShownGameName(NomJeuCour) });
    const qint16 answer = Fncts::MyDialogBox(question, QString(), Localisation::Btn_NePasSupp(),
                                             Localisation::Btn_SuppJeuC(), QString(), 0, this, true,
                                             Fncts::SafeAnswer::Action);
    if (answer != Fncts::DialogBoxCancel)
        return;

    const GameDeletion::Outcome outcome = GameDeletion::Remove(App::DossJeux, NomJeuCour);
    using GameDeletion::Outcome;
    if (outcome == Outcome::Removed || outcome == Outcome::PartLeft) {
        // The game of the row above becomes current, also when something is left.
        NomJeuCour = GameNameOfRow(MemPopJInd - 1);
    }
    if (outcome != Outcome::Removed)
        ShowGameFolderError(this);
}
