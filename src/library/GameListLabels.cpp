/*
 * Fills the game list's prompt and action labels from the localised texts, in the struct's field
 * order.
 */
#include "library/GamePopupRows.h"

#include "texts/Localisation.h"

GameListLabels GameListLabels::current()
{
    return { Localisation::Menu_Preferences(), Localisation::Btn_NouvJeuC(), Localisation::Btn_DupliqJeuC(),
             Localisation::Btn_RenomJeuC(),    Localisation::Btn_SuppJeuC(), Localisation::Btn_RefaireMenuJ() };
}
