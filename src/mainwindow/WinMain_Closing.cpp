// Closing the main window and quitting the program.

#include "mainwindow/WinMain.h"

#include "app/App.h"

#include <QCoreApplication>

void WinMain::TimerQuit_Action(ActionTimer *)
{
    if (App::DrapOkQuit)
        QCoreApplication::exit(0);
    else
        close();
}
