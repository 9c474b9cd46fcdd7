/*
 * Builds the program's version and build texts from the version record, and puts every piece of
 * shared application state back to its start value.
 */
#include "app/App.h"
#include "app/BuildDate.h"
#include "util/Fncts_Sounds.h"

namespace App {

QString Version()
{
    // The record 1, 2, 2 gives "1.2.2"; NonReleaseVersion and StageCode play no part in it.
    return QString::number(MajorVersion) + QLatin1Char('.') + QString::number(MinorVersion) + QLatin1Char('.')
           + QString::number(BugVersion);
}

QString BuildLine()
{
    // TypeCompil gets " with " as the text that joins the platform and the compiler.
    return QStringLiteral("Vambrolith v.") + Version() + QStringLiteral(" built for ")
           + Fncts::TypeCompil(QStringLiteral(" with ")) + QStringLiteral(" on ") + BuildDate;
}

QString Copyright()
{
    return QStringLiteral("© 2025 RazodAzida");
}

void ResetState()
{
    DossJeux = FolderItem();
    AutoCheckUpdt = false;
    UpdateServer = MakerServer::PageUrl(QStringLiteral("/"));
    DateDerLaunch = QDateTime();
    DateDuJour = QDateTime();
    DrapOkQuit = false;
    ThrPt1.clear();
    AppPlmJeu = FolderItem();
    DossImpExp = FolderItem();
    DossFichImpTxt = FolderItem();
    AutoCreDossJ = false;
    ThrPn1 = 0;
    // Five Tabs make six empty fields, the start value of a copied format.
    FormTxtCtext = QStringLiteral("\t\t\t\t\t");
    DerEltSelect = FolderItem();
    EcrFdpi = 1;
    FichImgFond = FolderItem();
    VolSon = 0;
}

} // namespace App
