#include "app/App_Menus.h"

#include "app/App.h"
#include "app/App_FileMenu.h"
#include "app/App_GameExchange.h"
#include "app/App_GameLaunch.h"
#include "app/App_TextImport.h"
#include "app/App_UpdateCheck.h"
#include "app/App_Windows.h"
#include "app/MenuBar1.h"
#include "controls/Canvas.h"
#include "gamefolders/GameNameRequest.h"
#include "mainwindow/WinMain.h"
#include "mainwindow/WinMain_Dispatch.h"
#include "platform/Platform.h"
#include "util/Fncts.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Sounds.h"

#include <QAction>
#include <QUrl>

#include <exception>

namespace App {

namespace {

using EnablingRules::Item;

struct Binding
{
    Item item;
    bool (*handler)(); // null: the command is another part's, not written yet
    bool landed;       // the work the handler calls exists
};

// The twenty commands, in the order start-up binds them. A command that has not
// landed keeps its item disabled, so it never looks usable while doing nothing.
// When its work lands, its handler goes in and landed becomes true.
constexpr Binding Bindings[] = {
    { Item::ApplePrefs, &ApplePrefs_Action, true },
    { Item::AppleVMaJ, &AppleVMaJ_Action, true },
    { Item::AppleApropos, &AppleApropos_Action, true },
    { Item::FichierOuvrFich, &FichierOuvrFich_Action, true },
    { Item::FichierSauvFich, &FichierSauvFich_Action, true },
    { Item::FichierLancePlmJeu, &FichierLancePlmJeu_Action, true },
    { Item::AideAide, &AideAide_Action, true },
    { Item::FichierDupliqJeuC, &FichierDupliqJeuC_Action, true },
    { Item::FichierExpDossJeu, &FichierExpDossJeu_Action, true },
    { Item::FichierImpDossJeu, &FichierImpDossJeu_Action, true },
    { Item::FichierImpFichText, &FichierImpFichText_Action, true },
    { Item::FichierNouvJeuC, &FichierNouvJeuC_Action, true },
    { Item::FichierRefaireMenuJ, &FichierRefaireMenuJ_Action, true },
    { Item::FichierRenomJeuC, &FichierRenomJeuC_Action, true },
    { Item::FichierSuppJeuC, &FichierSuppJeuC_Action, true },
    { Item::EditReFormatCtext, &EditReFormatCtext_Action, true },
    { Item::EditCopiFormatTxt, &EditCopiFormatTxt_Action, true },
    { Item::EditAppliqFtxtC, &EditAppliqFtxtC_Action, true },
    { Item::EditAppliqFtxtJ, &EditAppliqFtxtJ_Action, true },
    { Item::FichierImgFond, &FichierImgFond_Action, true },
};

const Binding *bindingOf(Item item)
{
    for (const Binding &b : Bindings)
        if (b.item == item)
            return &b;
    return nullptr;
}

bool itemOn(QAction *item)
{
    return item && item->isEnabled();
}

void runCommand(const Binding &b)
{
    const QByteArray handler = QByteArray(EnablingRules::Name(b.item)) + "_Action";
    if (WinMain::HandlerTrace)
        WinMain::HandlerTrace->append(QString::fromLatin1(handler));
    try {
        // The handler reads its item's state: it is the state of this moment.
        Event_MenuBarSelected();
        if (b.handler && b.landed)
            b.handler();
    } catch (const std::exception &e) {
        WinMainDetail::ReportFailure(handler.constData(), QString::fromUtf8(e.what()));
    } catch (...) {
        WinMainDetail::ReportFailure(handler.constData(), QStringLiteral("unknown exception"));
    }
}

void bindMenuCommands(MenuBar1 &bar)
{
    if (bar.CommandsBound)
        return;
    bar.CommandsBound = true;
    for (const Binding &b : Bindings) {
        QAction *item = bar.entry(QString::fromLatin1(EnablingRules::Name(b.item)));
        if (!item)
            continue;
        QObject::connect(item, &QAction::triggered, item, [&b] { runCommand(b); });
    }
    QObject::connect(&bar, &MenuBar1::menuBarSelected, &bar, [] {
        try {
            Event_MenuBarSelected();
        } catch (const std::exception &e) {
            WinMainDetail::ReportFailure("Event_MenuBarSelected", QString::fromUtf8(e.what()));
        }
    });
}

} // namespace

void InstallMenuBar(WinMain &window)
{
    MenuBar1 *bar = MenuBar1::instance();
    bindMenuCommands(*bar);
    window.setMenuBar(bar);
    Event_MenuBarSelected();
}

bool MenuCommandLanded(Item item)
{
    const Binding *b = bindingOf(item);
    return b && b->handler && b->landed;
}

bool ApplePrefs_Action()
{
    if (!itemOn(::ApplePrefs()))
        return true;
    // Shift and Alt held: the preferences folder in the file manager, nothing else.
    if (CurrentPlatform().isKeyHeld(Qt::Key_Shift) && CurrentPlatform().isKeyHeld(Qt::Key_Alt)) {
        if (Fncts::PasNil_Existe_Alias(Fncts::DossierPref, true))
            CurrentPlatform().openUrl(QUrl::fromLocalFile(Fncts::DossierPref.nativePath()));
        else
            Fncts::BeepNbT(1);
        return true;
    }
    if (WinMain *w = WinMain::existingInstance(); w && !w->VrifCartesSauvees())
        return true;
    ShowWinPrefs();
    EnableMenuBoutons();
    return true;
}

bool AppleApropos_Action()
{
    if (!itemOn(::AppleApropos()))
        return true;
    if (WinMain *w = WinMain::existingInstance())
        w->CanvFocus()->setFocus();
    ShowWinInfos();
    return true;
}

bool FichierOuvrFich_Action()
{
    if (!itemOn(::FichierOuvrFich()))
        return true;
    if (WinMain *w = WinMain::existingInstance())
        w->ActOuvrF(FolderItem());
    return true;
}

bool FichierSauvFich_Action()
{
    if (!itemOn(::FichierSauvFich()))
        return true;
    if (WinMain *w = WinMain::existingInstance())
        w->ActSauvF();
    return true;
}

bool FichierImgFond_Action()
{
    if (!itemOn(::FichierImgFond()))
        return true;
    if (WinMain *w = WinMain::existingInstance())
        w->ActImgFond(FolderItem());
    return true;
}

bool FichierNouvJeuC_Action()
{
    WinMain *w = WinMain::existingInstance();
    return !w
           || GameNameCommand(*w, itemOn(::FichierNouvJeuC()), [](const QString &) { return GameNameRequest::New(); });
}

bool FichierDupliqJeuC_Action()
{
    WinMain *w = WinMain::existingInstance();
    return !w || GameNameCommand(*w, itemOn(::FichierDupliqJeuC()), &GameNameRequest::Duplicate);
}

bool FichierRenomJeuC_Action()
{
    WinMain *w = WinMain::existingInstance();
    return !w || GameNameCommand(*w, itemOn(::FichierRenomJeuC()), &GameNameRequest::Rename);
}

bool FichierSuppJeuC_Action()
{
    WinMain *w = WinMain::existingInstance();
    return !w || DeleteCurrentGameCommand(*w, itemOn(::FichierSuppJeuC()));
}

bool FichierRefaireMenuJ_Action()
{
    WinMain *w = WinMain::existingInstance();
    return !w || RebuildGameListCommand(*w, itemOn(::FichierRefaireMenuJ()));
}

} // namespace App
