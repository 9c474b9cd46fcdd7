/*
 * Binds the twenty menu commands to the menu bar's items and runs each one through HandlerRun.
 * Before each handler runs, the items' enabled state is refreshed, so the handler's WindowFor
 * check sees the present state. A Binding pairs an enabling-rules item with its handler. The
 * item's name finds the QAction on the bar, and with "_Action" added it names the run for
 * HandlerRun. The bar is bound once, guarded by its CommandsBound flag. Each handler in this file
 * asks WindowFor first and does nothing without an enabled item and a window.
 */
#include "app/App_Menus.h"

#include "app/App.h"
#include "app/App_GameExchange.h"
#include "app/App_GameLaunch.h"
#include "app/App_TextImport.h"
#include "app/App_UpdateCheck.h"
#include "app/App_Windows.h"
#include "app/MenuBar1.h"
#include "controls/Canvas.h"
#include "mainwindow/WinMain.h"
#include "platform/Platform.h"
#include "util/Fncts.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Sounds.h"
#include "util/HandlerRun.h"

#include <QAction>
#include <QUrl>

#include <exception>

namespace App {

namespace {

using EnablingRules::Item;

struct Binding
{
    Item item;
    bool (*handler)();
};

// The twenty commands, in the order start-up binds them.
constexpr Binding Bindings[] = {
    { Item::ApplePrefs, &ApplePrefs_Action },
    { Item::AppleVMaJ, &AppleVMaJ_Action },
    { Item::AppleApropos, &AppleApropos_Action },
    { Item::FichierOuvrFich, &FichierOuvrFich_Action },
    { Item::FichierSauvFich, &FichierSauvFich_Action },
    { Item::FichierLancePlmJeu, &FichierLancePlmJeu_Action },
    { Item::AideAide, &AideAide_Action },
    { Item::FichierDupliqJeuC, &FichierDupliqJeuC_Action },
    { Item::FichierExpDossJeu, &FichierExpDossJeu_Action },
    { Item::FichierImpDossJeu, &FichierImpDossJeu_Action },
    { Item::FichierImpFichText, &FichierImpFichText_Action },
    { Item::FichierNouvJeuC, &FichierNouvJeuC_Action },
    { Item::FichierRefaireMenuJ, &FichierRefaireMenuJ_Action },
    { Item::FichierRenomJeuC, &FichierRenomJeuC_Action },
    { Item::FichierSuppJeuC, &FichierSuppJeuC_Action },
    { Item::EditReFormatCtext, &EditReFormatCtext_Action },
    { Item::EditCopiFormatTxt, &EditCopiFormatTxt_Action },
    { Item::EditAppliqFtxtC, &EditAppliqFtxtC_Action },
    { Item::EditAppliqFtxtJ, &EditAppliqFtxtJ_Action },
    { Item::FichierImgFond, &FichierImgFond_Action },
};

void runCommand(const Binding &b)
{
    const QByteArray handler = QByteArray(EnablingRules::Name(b.item)) + "_Action";
    HandlerRun::Run(handler.constData(), [&b] {
        // The handler reads its item's state: it is the state of this moment.
        Event_MenuBarSelected();
        // The handler's answer is not used.
        b.handler();
    });
}

void bindMenuCommands(MenuBar1 &bar)
{
    // Without this flag, a second InstallMenuBar would connect each item again, and each trigger
    // would run its command twice.
    if (bar.CommandsBound)
        return;
    bar.CommandsBound = true;
    for (const Binding &b : Bindings) {
        QAction *item = bar.entry(QString::fromLatin1(EnablingRules::Name(b.item)));
        // An item the bar lacks is skipped, and its command stays unbound.
        if (!item)
            continue;
        // b is captured by reference into Bindings, an array that lasts for the whole program;
        // with the item as context, the connection ends when the item does.
        QObject::connect(item, &QAction::triggered, item, [&b] { runCommand(b); });
    }
    // Opening a menu or using a shortcut refreshes the twenty items, run under
    // HandlerRun::Guarded.
    QObject::connect(&bar, &MenuBar1::menuBarSelected, &bar,
                     [] { HandlerRun::Guarded("Event_MenuBarSelected", [] { Event_MenuBarSelected(); }); });
}

} // namespace

void InstallMenuBar(WinMain &window)
{
    MenuBar1 *bar = MenuBar1::instance();
    bindMenuCommands(*bar);
    window.setMenuBar(bar);
    // Sets the items' state at once, before any menu is opened.
    Event_MenuBarSelected();
}

WinMain *WindowFor(const QAction *item)
{
    // A disabled or missing item gives null, so a command reached while its item is off does
    // nothing.
    return item && item->isEnabled() ? WinMain::existingInstance() : nullptr;
}

bool ApplePrefs_Action()
{
    WinMain *w = WindowFor(::ApplePrefs());
    if (!w)
        return true;
    // Shift and Alt held: the preferences folder in the file manager, nothing else.
    if (CurrentPlatform().isKeyHeld(Qt::Key_Shift) && CurrentPlatform().isKeyHeld(Qt::Key_Alt)) {
        // Without a usable preferences folder, a single beep is all that happens.
        if (Fncts::PasNil_Existe_Alias(Fncts::DossierPref, true))
            CurrentPlatform().openUrl(QUrl::fromLocalFile(Fncts::DossierPref.nativePath()));
        else
            Fncts::BeepNbT(1);
        return true;
    }
    // When the user keeps unsaved cards, the command ends before the preferences window is shown.
    if (!w->VrifCartesSauvees())
        return true;
    ShowWinPrefs();
    // The enabling is recomputed once ShowWinPrefs returns, since the preferences may have changed
    // what is usable.
    EnableMenuBoutons();
    return true;
}

bool AppleApropos_Action()
{
    WinMain *w = WindowFor(::AppleApropos());
    if (!w)
        return true;
    w->CanvFocus()->setFocus();
    ShowWinInfos();
    return true;
}

bool FichierOuvrFich_Action()
{
    WinMain *w = WindowFor(::FichierOuvrFich());
    if (!w)
        return true;
    w->ActOuvrF(FolderItem());
    return true;
}

bool FichierSauvFich_Action()
{
    WinMain *w = WindowFor(::FichierSauvFich());
    if (!w)
        return true;
    w->ActSauvF();
    return true;
}

bool FichierImgFond_Action()
{
    WinMain *w = WindowFor(::FichierImgFond());
    if (!w)
        return true;
    w->ActImgFond(FolderItem());
    return true;
}

} // namespace App
