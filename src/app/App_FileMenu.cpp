#include "app/App_FileMenu.h"

#include "app/App.h"

#include "library/GamePopupRows.h"
#include "mainwindow/WinMain.h"

bool GameNameCommand(WinMain &window, bool itemEnabled, QString (*request)(const QString &currentGame))
{
    if (!itemEnabled)
        return true;
    if (!window.VrifCartesSauvees())
        return true;
    const QString nameBefore = window.NomJeuCour;
    App::ThrPt1 = request(window.NomJeuCour);
    window.ShowGameNameDialog();
    if (!GamePopupRows::sameGame(nameBefore, window.NomJeuCour))
        window.FairePopJeux(WinMain::GamesFolderUsable());
    return true;
}

bool DeleteCurrentGameCommand(WinMain &window, bool itemEnabled)
{
    if (!itemEnabled)
        return true;
    if (!window.VrifCartesSauvees())
        return true;
    const QString nameBefore = window.NomJeuCour;
    window.SupprimJeuCcour();
    if (!GamePopupRows::sameGame(nameBefore, window.NomJeuCour))
        window.FairePopJeux(WinMain::GamesFolderUsable());
    return true;
}

bool RebuildGameListCommand(WinMain &window, bool itemEnabled)
{
    if (!itemEnabled)
        return true;
    if (!window.VrifCartesSauvees())
        return true;
    window.FairePopJeux(WinMain::GamesFolderUsable());
    return true;
}
