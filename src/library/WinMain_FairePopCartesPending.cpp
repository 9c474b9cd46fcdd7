// GAP: the card list's rebuild (scan, pairing, rows) comes with the game folder scan;
// this file goes when it lands.

#include "mainwindow/WinMain.h"

void WinMain::FairePopCartes(bool, bool, const QString &, qint16)
{
}
