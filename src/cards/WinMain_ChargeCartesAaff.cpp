// Showing a card-list row in the card slots.

#include "mainwindow/WinMain.h"

#include "mainwindow/Canvas.h"

void WinMain::ChargeCartesAaff(bool, const QString &, qint16)
{
    // Loading the row's card files into the slots and laying the card area out for
    // the row come with the card slots; the keyboard sink takes the focus already.
    CanvFocus()->setFocus();
}
