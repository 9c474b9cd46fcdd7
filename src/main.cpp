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

    // Made, built and opened; shown here until the opening shows it itself.
    WinMain::instance()->show();
    const int result = app.exec();
    delete WinMain::existingInstance();
    return result;
}
