#include "app/App_GameExchange.h"

#include "app/App.h"
#include "app/App_Menus.h"
#include "app/MenuBar1.h"
#include "gamefolders/GameExchange.h"
#include "gamefolders/GameFolderError.h"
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

// Asks about a game already standing for name at the target (in any letter case
// or Unicode form), then copies source into destFolder as name. The name the copy
// stands under when it is in place (that of the game it replaced), "" otherwise;
// a failure is told here, and so is a replace that left part of the old game.
QString copyGameFolder(WinMain &w, const FolderItem &source, const FolderItem &destFolder, const QString &name)
{
    GameExchange::Copy copy;
    copy.source = source.path();
    copy.destFolder = destFolder.path();
    copy.name = name;
    copy.sourceSeen = FolderIdentity::of(copy.source);
    copy.folderSeen = FolderIdentity::of(QFileInfo(copy.destFolder).canonicalFilePath());
    copy.standing = GameExchange::StandingFor(copy.destFolder, name);
    if (copy.standing.ambiguous) {
        // Two games that differ only in case or form: no telling which to replace.
        ShowGameFolderError(&w);
        return QString();
    }
    if (copy.standing.seen.exists()) {
        Fncts::BeepNbT(1);
        // "Ne pas remplacer" is the safe answer: Escape, Return and closing never replace.
        const QString standing = Fncts::Naff(copy.standing.name, true, true);
        const qint16 answer = Fncts::MyDialogBox(Fncts::FillMarks(Localisation::Txt_JeuExistRempl(), { standing }),
                                                 QString(), Localisation::Btn_Remplacer(),
                                                 Localisation::Btn_NePasRempl(), QString(), 0, &w, true,
                                                 Fncts::SafeAnswer::Cancel);
        if (answer != Fncts::DialogBoxAction)
            return QString();
    }
    const GameExchange::Outcome outcome = GameExchange::CopyGame(copy);
    // The old game that could not go stands at its name: the replace did not happen.
    if (!outcome.ok)
        ShowGameFolderError(&w,
                            outcome.oldKept ? QStringLiteral("\n \n") + Localisation::Txt_Rempl_Imposs() : QString());
    else if (outcome.oldLeft)
        ShowGameFolderError(&w);
    return outcome.ok ? outcome.placedName : QString();
}

} // namespace

bool FichierExpDossJeu_Action()
{
    WinMain *w = WindowFor(::FichierExpDossJeu());
    if (!w)
        return true;
    ExportGame(*w);
    return true;
}

bool FichierImpDossJeu_Action()
{
    WinMain *w = WindowFor(::FichierImpDossJeu());
    if (!w)
        return true;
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
        IsUsableGamesFolder(DossJeux) && !name.isEmpty() ? ShownGameFolder(DossJeux, w.NomJeuCour) : FolderItem();
    if (source.isNull() || GameExchange::CopyRefused(source.path(), dest.path())) {
        ShowGameFolderError(&w);
        return;
    }
    if (!copyGameFolder(w, source, dest, source.name()).isEmpty())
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
    if (!IsUsableGamesFolder(DossJeux) || !FolderItem::isChildName(name) || !chosen.isFolder()
        || GameExchange::CopyRefused(chosen.path(), DossJeux.path())) {
        ShowGameFolderError(&w);
        return;
    }
    const QString placed = copyGameFolder(w, chosen, DossJeux, name);
    if (placed.isEmpty())
        return;
    DossImpExp = chosen.parent();
    w.NomJeuCour = QLatin1Char(':') + GameNameOf(placed);
    w.FairePopJeux(true);
}

} // namespace App
