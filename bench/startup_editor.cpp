// The editor side of the start-up benchmark: the program's own start-up, linked
// as the program is (no test support, no ImageMagick at start). Prints "shown"
// and the milliseconds since main() began once the window is shown with its card
// list built and the first pair row chosen, "not ready" otherwise; a message box
// or dialog ends it at once (nobody is there to answer).
#include "BenchDialogs.h"

#include "app/App.h"
#include "controls/PopupList.h"
#include "mainwindow/WinMain.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    App::BeginFontSetUp();
    QApplication app(argc, argv);
    BenchDialogs::FailFast nobodyThere;
    App::StartUp();
    WinMain *w = WinMain::existingInstance();
    QApplication::processEvents();
    const bool ready = w && w->isVisible() && w->PopupCartes()->rowCount() == 19
                       && w->PopupCartes()->selectedRowIndex() == 3;
    if (ready)
        std::printf("shown %.1f\n", sinceMain.nsecsElapsed() / 1e6);
    else
        std::puts("not ready");
    std::fflush(stdout);
    delete w;
    return ready ? 0 : 1;
}
