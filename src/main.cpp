#include "app/App_Menus.h"
#include "mainwindow/WinMain.h"
#include "platform/Platform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vambrolith"));
    QApplication::setOrganizationName(QStringLiteral("RazodAzida"));
    QApplication::setApplicationVersion(QStringLiteral(VAMBROLITH_VERSION));
    platform(); // starts tracking held keys

    // The menu bar, with its commands bound, is on the window before it opens.
    auto *window = new WinMain;
    App::InstallMenuBar(*window);
    window->RunOpening();
    // Shown here until the opening shows it itself.
    window->show();
    const int result = app.exec();
    delete WinMain::existingInstance();
    return result;
}
