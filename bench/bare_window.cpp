// The reference of the start-up benchmark: a bare Qt window of the main window's
// size, shown, and nothing else. Prints "shown" and the milliseconds since main()
// began once it is.
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);
    QWidget window;
    window.resize(940, 758);
    window.show();
    QApplication::processEvents();
    std::printf("shown %.1f\n", sinceMain.nsecsElapsed() / 1e6);
    std::fflush(stdout);
    return 0;
}
