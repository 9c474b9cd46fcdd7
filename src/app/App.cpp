#include "app/App.h"
#include "app/App_Windows.h"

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

void ResetState()
{
    DossJeux = FolderItem();
    AutoCheckUpdt = false;
    UpdateServer = MakerServer::pageUrl(QStringLiteral("/"));
    DateDerLaunch = QDateTime();
    DateDuJour = QDateTime();
    DrapOkQuit = false;
    ThrPt1.clear();
    AppPlmJeu = FolderItem();
    DossImpExp = FolderItem();
    DossFichImpTxt = FolderItem();
    AutoCreDossJ = false;
    ThrPn1 = 0;
    FormTxtCtext = QStringLiteral("\t\t\t\t\t");
    DerEltSelect = FolderItem();
    EcrFdpi = 1;
    FichImgFond = FolderItem();
    VolSon = 0;
    WinPrefsStandIn = nullptr;
    WinInfosStandIn = nullptr;
}

} // namespace App
