/*
 * Starts the game application, first handing the current game over through the clipboard when the
 * user agrees. The hand-off text is the prefix, the game folder's URL path, a Tab and the display
 * name. IsHandOff recognises one by the prefix alone, so a hand-off left from an earlier launch is
 * emptied whenever this launch hands nothing over. The application's location is kept in AppPlmJeu
 * and is chosen again through a file dialog when it is missing or Alt is held.
 */
#include "app/App_GameLaunch.h"

#include "app/App.h"
#include "app/App_Menus.h"
#include "app/MenuBar1.h"
#include "library/GamesFolderListing.h"
#include "mainwindow/WinMain.h"
#include "platform/Platform.h"
#include "texts/Localisation.h"
#include "util/FileTypes.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Sounds.h"

#include <QAction>

namespace App {

namespace {

QString launchFailureText(const FolderItem &app)
{
    return QStringLiteral("L'application “%1” n'a pas pu être lancée : ce fichier n'existe plus ou n'est pas un "
                          "programme.\nMaintenez la touche Alt en choisissant “%2” pour sélectionner à nouveau "
                          "l'application Pelomira.")
        .arg(app.nativePath(), Localisation::Menu_FichLaPlmJeu());
}

// Lets the user choose the game application; False when nothing usable was chosen.
bool chooseGameApplication(QWidget *window)
{
    const FolderItem chosen = Fncts::MyDialogLoad(
        ApplicationsFolder(), Localisation::Txt_SelectApplicPlmJeu(),
        FileTypes::NameFilter(FileTypes::FilterText({ FileTypes::QueApp() })), window, true);
    // Only a program stands for the application bundle: a folder, a plain file or a
    // broken link is no application, refused without a word.
    if (chosen.isNull() || !chosen.isProgram())
        return false;
    // The result can be nil, which counts as nothing chosen; AppPlmJeu then keeps that nil.
    AppPlmJeu = Fncts::GetItemMoT_f(chosen, false);
    return !AppPlmJeu.isNull();
}

} // namespace

QString HandOffText(const FolderItem &gameFolder, const QString &gameName)
{
    return HandOffPrefix + gameFolder.urlPath() + QLatin1Char('\t') + gameName;
}

bool IsHandOff(const QString &clipboardText)
{
    return clipboardText.startsWith(HandOffPrefix);
}

void ClearStaleHandOff()
{
    if (IsHandOff(CurrentPlatform().clipboardText()))
        Fncts::PressPapTxt(QString());
}

FolderItem HandOffGameFolder(const QString &gameName)
{
    // An empty name, or one beginning with ':' (the form ImportGame gives a game it just placed),
    // has no folder to hand over.
    if (gameName.isEmpty() || gameName.startsWith(QLatin1Char(':')))
        return FolderItem();
    return ShownGameFolder(DossJeux, gameName);
}

bool FichierLancePlmJeu_Action()
{
    WinMain *window = WindowFor(::FichierLancePlmJeu());
    if (!window)
        return true;
    // Read before any dialog.
    const bool chooseAgain = CurrentPlatform().isKeyHeld(Qt::Key_Alt);
    if (!window->VrifCartesSauvees())
        return true;

    // The chooser runs when Alt was held or the known application is nil or gone; backing out of
    // it ends the command before any hand-off.
    if ((chooseAgain || !Fncts::PasNil_Existe_Alias(AppPlmJeu, true)) && !chooseGameApplication(window))
        return true;

    // DialogBoxNone stays when no game can be offered: there is no dialog and no hand-off, yet the
    // application still starts below, since only Cancel stops it.
    qint16 answer = Fncts::DialogBoxNone;
    const QString game = window->NomJeuCour;
    if (IsUsableGamesFolder(DossJeux) && !game.isEmpty()) {
        answer = Fncts::MyDialogBox(Localisation::Txt_TestJeuDsPlm(), QString(), Localisation::Btn_Tester(),
                                    Localisation::Btn_Annuler(), QString(), 0, window, true,
                                    Fncts::ActionByDefault(Fncts::SafeAnswer::Cancel));
    }
    // Only the Tester answer hands the game over, and HandOffGameFolder can still give nil for a
    // name the list does not show.
    const FolderItem gameFolder = answer == Fncts::DialogBoxAction ? HandOffGameFolder(game) : FolderItem();
    if (gameFolder.isNull())
        ClearStaleHandOff();
    else
        Fncts::PressPapTxt(HandOffText(gameFolder, ShownGameName(game)));

    // A failed start is told in an alert, and the command still answers true.
    if (answer != Fncts::DialogBoxCancel && !CurrentPlatform().launchApplication(AppPlmJeu.nativePath()))
        Fncts::OkAlert(launchFailureText(AppPlmJeu), 1, window);
    return true;
}

} // namespace App
