// Card 1's text tools and text edit mode.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "controls/Canvas.h"

#include <QTextEdit>

void WinMain::ActBevButEdTxt(bool editOn, bool keepFocus)
{
    // Entering or leaving the edit mode marks card 1 changed. Showing the text area
    // over the blank card, and rendering the edited text into card 1's picture on
    // leaving, come with the text edit mode.
    if (!editOn)
        TxtAreaC1()->setVisible(false);
    DrapSauverCart1 = true;
    App::EnableMenuBoutons();
    if (!keepFocus)
        CanvFocus()->setFocus();
}
