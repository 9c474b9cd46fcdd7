#include "app/App.h"

#include "controls/PopupList.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"

namespace App {

QString Version()
{
    return QString::number(MajorVersion) + QLatin1Char('.') + QString::number(MinorVersion) + QLatin1Char('.')
           + QString::number(BugVersion);
}

QString Copyright()
{
    return QStringLiteral("© 2025 RazodAzida");
}

void EnableMenuBoutons()
{
    WinMain *w = WinMain::existingInstance();
    if (!w)
        return;
    const bool menusFree = Fncts::DrapMenu;
    w->PopupJeux()->setEnabled(menusFree);
    w->PopupCartes()->setEnabled(menusFree);
}

void ResetState()
{
    DossJeux = FolderItem();
    AutoCheckUpdt = false;
    DateDerLaunch = QDateTime();
    DateDuJour = QDateTime();
    DrapOkQuit = false;
    ThrPt1.clear();
    AppPlmJeu = FolderItem();
    DossImpExp = FolderItem();
    DossFichImpTxt = FolderItem();
    AutoCreDossJ = false;
    ThrPn1 = 0;
    FormTxtCtext.clear();
    DerEltSelect = FolderItem();
    EcrFdpi = 1;
    FichImgFond = FolderItem();
    VolSon = 0;
    ShowAboutWindowHook = [] {};
    ShowPrefsWindowHook = [] {};
    SendUpdateRequestHook = [] {};
}

} // namespace App
