// Handlers of work not built yet, under the area file each belongs to, and the
// developer aids. Each is bound to its control in WinMain_Controls.cpp; when its
// area is built, the handler moves into that area's file. An empty handler here
// is the one mark of unbuilt work.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "controls/Canvas.h"
#include "platform/Platform.h"
#include "util/Fncts.h"

#include <QCheckBox>

// ---- Developer aids (hidden).

void WinMain::TestButtDebug_Pressed(QPushButton *)
{
    platform().plainAlert(QString::number(EdTailleTextCart1));
}

void WinMain::TestChBoxEnabMenu_ValueChanged(QCheckBox *control)
{
    Fncts::DrapMenu = control->isChecked();
    App::EnableMenuBoutons();
}
