/*
 * Shows the game-folder failure alert, with reason appended to the localised message.
 */
#include "gamefolders/GameFolderError.h"

#include "texts/Localisation.h"
#include "util/Fncts_Dialogs.h"

void ShowGameFolderError(QWidget *window, const QString &reason)
{
    Fncts::OkAlert(Localisation::Txt_ErrOpeSurDossJeu() + reason, 1, window);
}
