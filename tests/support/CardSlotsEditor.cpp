#include "CardSlotsEditor.h"

#include "app/App.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "util/Fncts.h"

#include <QTextEdit>

CardSlotsEditor::CardSlotsEditor()
{
    games = box.useGamesFolder();
    w.FaireTabExt();
    App::EcrFdpi = 1;
    w.DefTailleTextCartes = 10;
    w.EdTailleTextCart1 = w.EdTailleTextCart2 = -10;
    w.CoulTextCart1 = w.CoulTextCart2 = QColor(0, 0, 0, 0);
    w.CarteWidth = 100;
    w.CarteHeight = 142;
    const QRect c = w.CanvC1()->geometry();
    w.TxtAreaC1()->move(c.left() + 4, c.top() + 7);
    w.ReDimCanv(); // records the designed layout: Fncts::AinitProg is still False
    Fncts::AinitProg = true;
    Fncts::DrapMenu = true;
}

void CardSlotsEditor::show(const QString &game, int row)
{
    w.NomJeuCour = game;
    w.DrapSauverCart1 = w.DrapSauverCart2 = false;
    w.FairePopCartes(true, false, QString(), qint16(row));
}

void CardSlotsEditor::pick(int row)
{
    w.DrapSauverCart1 = w.DrapSauverCart2 = false;
    w.PopupCartes()->setSelectedRowIndex(row);
}
