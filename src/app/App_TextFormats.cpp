// The Edit menu's text-format commands: each reads its own item's state first and
// does nothing more when it is off; the window does the work.

#include "app/App.h"
#include "app/App_Menus.h"
#include "app/MenuBar1.h"
#include "controls/Canvas.h"
#include "mainwindow/WinMain.h"
#include "textcards/CopiedTextFormat.h"
#include "util/Fncts_Dialogs.h"

#include <QAction>
#include <QLineEdit>

namespace App {

namespace {

void menuShouldBeOff()
{
    Fncts::DeveloperAlert(Fncts::AlertForm::Short, QStringLiteral("This menu should not be active !"));
}

} // namespace

bool EditCopiFormatTxt_Action()
{
    WinMain *w = WindowFor(::EditCopiFormatTxt());
    if (!w)
        return true;
    // A size still being typed is applied by the field's focus loss first.
    w->CanvFocus()->setFocus();
    const CopiedTextFormat::Copy copy = w->CopiFormatTxt();
    FormTxtCtext = copy.value;
    for (const QString &alert : copy.alerts)
        Fncts::DeveloperAlert(Fncts::AlertForm::Short, alert);
    return true;
}

bool EditAppliqFtxtC_Action()
{
    WinMain *w = WindowFor(::EditAppliqFtxtC());
    if (!w)
        return true;
    w->CanvFocus()->setFocus();
    if (w->EdFieldTaillTxtC1()->isEnabled() && !CopiedTextFormat::Field(FormTxtCtext, 5).isEmpty())
        w->AppliqFormTxtCtext();
    else
        menuShouldBeOff();
    return true;
}

bool EditAppliqFtxtJ_Action()
{
    WinMain *w = WindowFor(::EditAppliqFtxtJ());
    if (!w)
        return true;
    w->AppliqFtxtJeu(CopiedTextFormat::Field(FormTxtCtext, 5), CopiedTextFormat::Field(FormTxtCtext, 6));
    return true;
}

bool EditReFormatCtext_Action()
{
    WinMain *w = WindowFor(::EditReFormatCtext());
    if (!w)
        return true;
    w->ReFormatCtext();
    return true;
}

} // namespace App
