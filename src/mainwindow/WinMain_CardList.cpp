// The card list of the current game: WinMain's side of the game folder scan,
// the pairing and the card-list rows (the decisions are in the library's plain
// functions).
#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "library/CardListDialogs.h"
#include "library/CardListKeys.h"
#include "library/CardListTexts.h"
#include "library/CardPairing.h"
#include "library/CardPopupRows.h"
#include "library/GameFolderScan.h"
#include "library/GamesFolderListing.h"
#include "texts/Localisation.h"
#include "util/Fncts.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Sounds.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The list and its per-row tables must have one entry per row.
void checkRowTables(int rowCount, int listRows, const WinMain &w)
{
    // Silent when the pop-up and the three tables all have rowCount entries; otherwise one alert,
    // titled FairePopCartes, gives every size.
    if (listRows == rowCount && w.PopOrdo.size() == rowCount && w.PopC1ext.size() == rowCount
        && w.PopC2ext.size() == rowCount)
        return;
    const QChar lf = QLatin1Char('\n');
    Fncts::DeveloperAlert(Fncts::AlertForm::Named,
                          QStringLiteral("NbFichCarte = ") + QString::number(rowCount) + lf
                              + QStringLiteral("PopupCartes.RowCount = ") + QString::number(listRows) + lf
                              + QStringLiteral("NomCarte.LastIndex + 1 = ") + QString::number(rowCount) + lf
                              + QStringLiteral("PopOrdo.LastIndex + 1 = ") + QString::number(w.PopOrdo.size()) + lf
                              + QStringLiteral("PopC1ext.LastIndex + 1 = ") + QString::number(w.PopC1ext.size()) + lf
                              + QStringLiteral("PopC2ext.LastIndex + 1 = ") + QString::number(w.PopC2ext.size()),
                          QStringLiteral("FairePopCartes"));
}

} // namespace

// Looks the item up in App::DossJeux under the current game NomJeuCour; mustExist is passed on
// unchanged.
FolderItem WinMain::RetEltCarte(GameItem kind, const QString &name, const QString &extension, bool mustExist) const
{
    return LocateGameItem(App::DossJeux, NomJeuCour, kind, name, extension, mustExist);
}

// Rebuilds the card list: the folder scan feeds the pairing, both feed the rows, and the row
// tables are filled before a row is selected.
void WinMain::FairePopCartes(bool folderOk, bool alertsOn, const QString &rowText, qint16 rowIndex,
                             std::optional<bool> ordered)
{
    // Re-arms the picture-size alert for the game being shown.
    DrapAlrtTaillImg = true;
    LabNbCartes()->setText(Localisation::Txt_Attente());

    const CardExtensions tables = CardTables();
    ContinueChecksAlerts alerts(this);
    CheckBatch batch(&alerts, alertsOn);

    // When folderOk is false the scan gets a null game folder.
    const FolderItem game = folderOk ? RetEltCarte(GameItem::GameFolder, QString(), QString(), true) : FolderItem();
    const GameScan scan = ScanGameFolder(game, tables, batch);
    const CardPairing pairing = PairCardFiles(scan.cardFiles, scan.cardShapes, tables, batch);
    const CardPopupRows rows = BuildCardPopupRows(scan, pairing.records);

    // PopupCartes_SelectionChanged reads these tables by row index through ChargeCartesAaff, so
    // they must match the pop-up's rows.
    PopC1ext = rows.c1ext;
    PopC2ext = rows.c2ext;
    PopOrdo = rows.ordo;
    PopupCartes()->removeAllRows();
    PopupCartes()->addRows(rows.texts);
    checkRowTables(rows.count(), PopupCartes()->rowCount(), *this);

    // Offered even when the alerts were turned off after the items were met.
    OfferRejectRemovals(scan.gameFolder, scan.gameFolderId, scan.gameFolderRejects, this);
    OfferRejectRemovals(scan.cardsItem, scan.cardsFolderId, scan.cardFolderRejects, this);

    LabNbCartes()->setText(CountsLine(!scan.copyrightExt.isEmpty(), !scan.backgroundExt.isEmpty(),
                                      !scan.backExt.isEmpty(), scan.cardCount(), rows.pairCount));
    if (scan.cardsFolderToCreate)
        CreateMissingCardsFolder(scan.cardsItem, this);
    LabScore()->setText(Localisation::StTextScore() + ScoreFileName(ShownGameName(NomJeuCour), pairing.flags));

    // Raises PopupCartes' selection event, which shows the row.
    PopupCartes()->setSelectedRowIndex(CardRowToSelect(rows, rowText, rowIndex, Fncts::AinitProg, ordered));
}

// Shows the newly selected row, unless unsaved cards are kept, which puts the previous row
// m_MemPopInd back.
void WinMain::PopupCartes_SelectionChanged(PopupList *list, int)
{
    // Set while KeepRow restores the previous row, so its own selection event is ignored.
    if (m_keepingCardRow)
        return;
    const int i = list->selectedRowIndex();
    // Before set-up ends the row is only remembered.
    if (!Fncts::AinitProg) {
        m_MemPopInd = qint16(i);
        return;
    }
    if (i < 0)
        return; // the list was emptied: no row to show
    if (!VrifCartesSauvees()) {
        KeepRow(list, m_MemPopInd, m_keepingCardRow);
        CanvFocus()->setFocus();
        return;
    }
    m_MemPopInd = qint16(i);
    // Files are looked up only with a usable games folder and a current game.
    const bool withFiles = IsUsableGamesFolder(App::DossJeux) && !NomJeuCour.isEmpty();
    ChargeCartesAaff(withFiles, list->selectedRowText(), m_MemPopInd);
    CanvFocus()->setFocus();
}

// Turns a key on the canvas into one action of the card or game lists; every path returns false.
bool WinMain::CanvFocus_KeyDown(Canvas *, QKeyEvent *key)
{
    using namespace CardListKeys;
    const Key k = KeyFromQt(key->key());
    // Keys outside the list and keys pressed while menus are barred do nothing, so s.menusFree is
    // always true below.
    if (k == Key::Other || !Fncts::DrapMenu)
        return false;

    State s;
    s.menusFree = Fncts::DrapMenu;
    s.altHeld = CurrentPlatform().isKeyHeld(Qt::Key_Alt);
    const PopupList *cards = PopupCartes();
    for (int r = 0; r < cards->rowCount(); ++r)
        s.cardRows.append(cards->rowTextAt(r));
    s.cardSelected = cards->selectedRowIndex();
    s.gameRowCount = PopupJeux()->rowCount();
    s.gameSelected = PopupJeux()->selectedRowIndex();
    // Swapping is offered only while the swap button is enabled and visible.
    s.swapAvailable = PushButtInvCart()->isEnabled() && PushButtInvCart()->isVisibleTo(this);

    const Action a = Decide(k, s);
    switch (a.kind) {
    case Action::Kind::Beep:
        Fncts::BeepNbT(1);
        break;
    case Action::Kind::SelectCard:
        PopupCartes()->setSelectedRowIndex(a.row);
        break;
    case Action::Kind::SelectGame:
        PopupJeux()->setSelectedRowIndex(a.row);
        break;
    case Action::Kind::Swap:
        InverserCartes();
        break;
    case Action::Kind::Nothing:
        break;
    }
    return false;
}
