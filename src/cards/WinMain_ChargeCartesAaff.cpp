// Showing a card-list row in the card slots.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "mainwindow/Canvas.h"

void WinMain::ChargeCartesAaff(bool, const QString &, qint16)
{
    // GAP: loading the row's card files into the slots and laying the card area out
    // for the row come with the card slots. What the callers rely on already: the
    // keyboard sink has the focus and the controls follow the program's state.
    CanvFocus()->setFocus();
    App::EnableMenuBoutons();
}
