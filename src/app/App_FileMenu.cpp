#include "app/App_FileMenu.h"

#include "app/App.h"

#include "library/GamePopupRows.h"
#include "mainwindow/WinMain.h"

namespace {

// A command on the current game: nothing while its item is off or while cards are
// unsaved and kept; the game list is rebuilt when the current game changed.
template<typename Act>
bool currentGameCommand(WinMain &window, bool itemEnabled, Act act)
{
    if (!itemEnabled)
        return true;
    if (!window.VrifCartesSauvees())
        return true;
    const QString nameBefore = window.NomJeuCour;
    act();
    if (!GamePopupRows::sameGame(nameBefore, window.NomJeuCour))
        window.FairePopJeux(WinMain::GamesFolderUsable());
    return true;
}

} // namespace

bool GameNameCommand(WinMain &window, bool itemEnabled, QString (*request)(const QString &currentGame))
{
    return currentGameCommand(window, itemEnabled, [&] {
        App::ThrPt1 = request(window.NomJeuCour);
        window.ShowGameNameDialog();
    });
}

bool DeleteCurrentGameCommand(WinMain &window, bool itemEnabled)
{
    return currentGameCommand(window, itemEnabled, [&] { window.SupprimJeuCcour(); });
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
