// Swapping card 1 and card 2.

#include "mainwindow/WinMain.h"

void WinMain::InverserCartes()
{
    // The exchange of every per-card property comes with the card commands.
}
