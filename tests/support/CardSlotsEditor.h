#pragma once

#include "Sandbox.h"

#include "mainwindow/WinMain.h"

#include <QString>

class PopupList;

// Opens w as the start-up leaves it for the card slots: the empty window
// (WinMain::OpenEmptyWindow), default text size 10 and both text sizes -10; with a
// game, that game's card list built (its row 0 selected, nothing shown yet); then
// start-up finished and menus free. The tests' and the benchmarks' one set-up.
void OpenCardSlotsWindow(WinMain &w, const QString &game = QString());

// The main window opened by OpenCardSlotsWindow, without a game, on a temporary
// games folder and the seam's 1x screen.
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
