#pragma once

#include "Sandbox.h"

#include "mainwindow/WinMain.h"

#include <QString>

class PopupList;

// The main window as the start-up leaves it for the card slots, on a temporary
// games folder: the empty window (WinMain::OpenEmptyWindow, on the seam's 1x
// screen), default text size 10 and both text sizes -10; start-up finished and
// menus free.
struct CardSlotsEditor
{
    Sandbox box;
    WinMain w;
    QString games; // the games folder

    CardSlotsEditor();

    // Rebuilds the card list of game (alerts off) and selects row, which shows it;
    // a blank pair row gives row 3, as a rebuild does.
    void show(const QString &game, int row);
    // Selects another row as the user does. The save flags are cleared first, so
    // that the unsaved-cards question is not asked.
    void pick(int row);
};

// What the slots hold, as short texts for comparisons.
namespace SlotText {
// "[Png *Jpeg …]": the rows of a pop-up, the selected one starred.
QString RowsOf(const PopupList *pop);
// "Img", "Txt", "Son", or "-" for an empty slot.
QString KindOf(const QString &tag);
// "WxH", or "-" for no picture.
QString Pixels(const ShownPicture &image);
// "kind pixels label [save types] file" of card 1 and card 2.
QString Card1(const WinMain &w);
QString Card2(const WinMain &w);
// The two save flags, "TF" …
QString Flags(const WinMain &w);
} // namespace SlotText
