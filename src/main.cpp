/*
 * Calls the font set-up before QApplication exists, runs the event loop, then deletes the main
 * window.
 */
#include "app/App.h"
#include "mainwindow/WinMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    App::BeginFontSetUp();
    QApplication app(argc, argv);
    App::StartUp();
    const int result = app.exec();
    delete WinMain::existingInstance();
    return result;
}
