#include "util/Platform.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vambrolith"));
    QApplication::setOrganizationName(QStringLiteral("RazodAzida"));
    QApplication::setApplicationVersion(QStringLiteral(VAMBROLITH_VERSION));
    platform(); // starts tracking held keys

    QLabel placeholder(QStringLiteral("Vambrolith"));
    placeholder.resize(940, 758);
    placeholder.show();
    return app.exec();
}
