// The developer aids, bound to their hidden controls in WinMain_Controls.cpp.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "controls/Canvas.h"
#include "platform/Platform.h"
#include "util/Fncts.h"

#include <QCheckBox>

// ---- Developer aids (hidden).

void WinMain::TestButtDebug_Pressed(QPushButton *)
{
    CurrentPlatform().plainAlert(QString::number(EdTailleTextCart1));
}

void WinMain::TestChBoxEnabMenu_ValueChanged(QCheckBox *control)
{
    Fncts::DrapMenu = control->isChecked();
    App::EnableMenuBoutons();
}
