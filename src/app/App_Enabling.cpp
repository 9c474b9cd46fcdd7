// The one place where the enabling rules meet the window: the editing state is read
// into a State, the rules decide, and the result is written to the controls and to
// the bound menu items.

#include "app/App.h"
#include "app/App_Menus.h"
#include "app/EnablingRules.h"
#include "app/MenuBar1.h"
#include "cards/CardSlotCodes.h"
#include "controls/ControlArea.h"
#include "controls/PopupList.h"
#include "controls/SegmentedButton.h"
#include "mainwindow/WinMain.h"
#include "textcards/CopiedTextFormat.h"
#include "util/Fncts.h"

#include <QAction>
#include <QCheckBox>

#include <stdexcept>

namespace App {

namespace {

using namespace EnablingRules;

Kind kindOf(const QString &typeTag)
{
    if (typeTag.isEmpty())
        return Kind::Empty;
    if (typeTag == CardTypeTag::Img)
        return Kind::Picture;
    if (typeTag == CardTypeTag::Txt)
        return Kind::Text;
    if (typeTag == CardTypeTag::Son)
        return Kind::Sound;
    return Kind::Other;
}

State readState(const WinMain &w)
{
    State s;
    s.menusFree = Fncts::DrapMenu;
    s.currentGame = !w.NomJeuCour.isEmpty();
    s.card1 = kindOf(w.TypCart1);
    s.card2 = kindOf(w.TypCart2);
    s.row = w.PopupCartes()->selectedRowIndex();
    s.card1Unsaved = w.DrapSauverCart1;
    s.card2Unsaved = w.DrapSauverCart2;
    s.proportional = w.ChBoxImgC1Prop()->isChecked();
    s.textEditMode = w.SegButtEditTxt()->isSegmentSelected(0);
    // Fields 5 and 6: the header lines copied from card 1 and card 2.
    s.card1FormatCopied = !CopiedTextFormat::Field(FormTxtCtext, 5).isEmpty();
    s.card2FormatCopied = !CopiedTextFormat::Field(FormTxtCtext, 6).isEmpty();
    return s;
}

void apply(bool toControls)
{
    WinMain *w = WinMain::existingInstance();
    // Without a window nothing is usable.
    const Result r = w ? Decide(readState(*w)) : Result {};

    if (w && toControls) {
        for (std::size_t i = 0; i < ControlCount; ++i) {
            const auto c = Control(i);
            QWidget *control = w->ContentArea()->findChild<QWidget *>(QLatin1String(Name(c)));
            if (!control)
                throw std::logic_error(std::string("EnableMenuBoutons: no control ") + Name(c));
            if (IsVisibilityFlag(c))
                control->setVisible(r[c]);
            else
                control->setEnabled(r[c]);
        }
    }

    if (MenuBar1 *bar = MenuBar1::existingInstance()) {
        for (std::size_t i = 0; i < ItemCount; ++i) {
            const auto item = Item(i);
            if (QAction *a = bar->entry(QLatin1String(Name(item))))
                a->setEnabled(r[item]);
        }
    }
}

} // namespace

void EnableMenuBoutons()
{
    apply(true);
}

void Event_MenuBarSelected()
{
    apply(false);
}

} // namespace App
