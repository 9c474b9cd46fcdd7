#include "app/App_GameExchange.h"

#include "app/App.h"
#include "app/App_Menus.h"
#include "app/MenuBar1.h"
#include "gamefolders/GameExchange.h"
#include "library/GamesFolderListing.h"
#include "mainwindow/WinMain.h"
#include "texts/Localisation.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_TextForms.h"

#include <QAction>
#include <QFileInfo>

namespace App {

namespace {

void showFailure(WinMain &w, const QString &reason = QString())
{
    Fncts::OkAlert(Localisation::Txt_ErrOpeSurDossJeu() + reason, 1, &w);
}

// Asks about a game already at the target, then copies source into destFolder as
// name. True when the copy is in place; a failure is told here, and so is a copy
// in place whose replaced game could not be removed whole.
bool copyGameFolder(WinMain &w, const FolderItem &source, const FolderItem &destFolder, const QString &name,
                    const QString &shownName)
{
    GameExchange::Copy copy;
    copy.source = source.path();
    copy.destFolder = destFolder.path();
    copy.name = name;
    copy.sourceSeen = FolderIdentity::of(copy.source);
    copy.folderSeen = FolderIdentity::of(QFileInfo(copy.destFolder).canonicalFilePath());
    copy.targetSeen = GameExchange::TargetNow(copy.destFolder, name);
    if (copy.targetSeen.exists()) {
        Fncts::BeepNbT(1);
        // "Ne pas remplacer" is the safe answer: Escape, Return and closing never replace.
        const qint16 answer = Fncts::MyDialogBox(Fncts::FillMarks(Localisation::Txt_JeuExistRempl(), { shownName }),
                                                 QString(), Localisation::Btn_Remplacer(),
                                                 Localisation::Btn_NePasRempl(), QString(), 0, &w, true,
                                                 Fncts::SafeAnswer::Cancel);
        if (answer != Fncts::DialogBoxAction)
            return false;
    }
    const GameExchange::Outcome outcome = GameExchange::CopyGame(copy);
    if (!outcome.ok)
        showFailure(w);
    else if (outcome.oldLeft)
        showFailure(w, QStringLiteral("\n \n") + Localisation::Txt_Rempl_Imposs());
    return outcome.ok;
}

} // namespace

bool FichierExpDossJeu_Action()
{
    WinMain *w = WinMain::existingInstance();
    if (w && ItemOn(::FichierExpDossJeu()))
        ExportGame(*w);
    return true;
}

bool FichierImpDossJeu_Action()
{
    WinMain *w = WinMain::existingInstance();
    if (w && ItemOn(::FichierImpDossJeu()))
        ImportGame(*w);
    return true;
}

void ExportGame(WinMain &w)
{
    if (!w.VrifCartesSauvees())
        return;
    const FolderItem dest = Fncts::MyDialogFolder(DossImpExp, Localisation::Txt_SelectDestDoss(), &w, true);
    if (dest.isNull())
        return;
    const QString name = Fncts::Naff(w.NomJeuCour, false, true);
    // Exactly the folder the list shows: never a link, nor a game differing in case.
    const FolderItem source =
        WinMain::GamesFolderUsable() && !name.isEmpty() ? ShownGameFolder(DossJeux, w.NomJeuCour) : FolderItem();
    if (source.isNull() || GameExchange::CopyRefused(source.path(), dest.path())) {
        showFailure(w);
        return;
    }
    if (copyGameFolder(w, source, dest, source.name(), w.NomJeuCour))
        DossImpExp = FolderItem(dest.path());
}

void ImportGame(WinMain &w)
{
    if (!w.VrifCartesSauvees())
        return;
    const FolderItem chosen = Fncts::MyDialogFolder(DossImpExp, Localisation::Txt_SelectDossJeu(), &w, true);
    if (chosen.isNull())
        return;
    const QString name = chosen.name();
    if (!WinMain::GamesFolderUsable() || !GameExchange::UsableFolderName(name) || !chosen.isFolder()
        || GameExchange::CopyRefused(chosen.path(), DossJeux.path())) {
        showFailure(w);
        return;
    }
    const QString shownName = Fncts::Naff(name, true, true);
    if (!copyGameFolder(w, chosen, DossJeux, name, shownName))
        return;
    DossImpExp = chosen.parent();
    w.NomJeuCour = QLatin1Char(':') + shownName;
    w.FairePopJeux(true);
}

} // namespace App
