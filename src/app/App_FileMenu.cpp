#include "app/App_FileMenu.h"

#include "app/App.h"

#include "library/GamePopupRows.h"
#include "library/GamesFolderListing.h"
#include "mainwindow/WinMain.h"

namespace {

// A command on the current game: nothing while cards are unsaved and kept; the
// game list is rebuilt when the current game changed.
template<typename Act>
void currentGameCommand(WinMain &window, Act act)
{
    if (!window.VrifCartesSauvees())
        return;
    const QString nameBefore = window.NomJeuCour;
    act();
    if (!GamePopupRows::sameGame(nameBefore, window.NomJeuCour))
        window.FairePopJeux(IsUsableGamesFolder(App::DossJeux));
}

} // namespace

void GameNameCommand(WinMain &window, QString (*request)(const QString &currentGame))
{
    currentGameCommand(window, [&] {
        App::ThrPt1 = request(window.NomJeuCour);
        window.ShowGameNameDialog();
    });
}

void DeleteCurrentGameCommand(WinMain &window)
{
    currentGameCommand(window, [&] { window.SupprimJeuCcour(); });
}

void RebuildGameListCommand(WinMain &window)
{
    if (!window.VrifCartesSauvees())
        return;
    window.FairePopJeux(IsUsableGamesFolder(App::DossJeux));
}
