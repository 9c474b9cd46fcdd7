// The program's start-up, from the QApplication to the opened main window.

#include "app/App.h"
#include "app/App_Menus.h"

#include "mainwindow/WinMain.h"
#include "platform/Platform.h"
#include "texts/ToolkitTranslation.h"
#include "util/FileTypes.h"
#include "util/Fncts.h"

#include <QApplication>
#include <QImageReader>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace App {

namespace {

std::jthread &fontSetUp()
{
    static std::jthread helper;
    return helper;
}

} // namespace

void BeginFontSetUp()
{
    fontSetUp() = std::jthread([] { FcInit(); });
}

void StartUp()
{
    // Menus and handlers stay held until the main window's opening has built its lists.
    Fncts::ResetModuleState();
    FileTypes::Initialize();
    QApplication::setApplicationName(QStringLiteral("Vambrolith"));
    QApplication::setOrganizationName(QStringLiteral("RazodAzida"));
    QApplication::setApplicationVersion(Version());
    CurrentPlatform(); // starts tracking held keys
    Localisation::InstallToolkitTranslation();
    Event_Opening();
}

void Event_Opening()
{
    Fncts::DefAppEncod = QStringConverter::Utf8;
    Fncts::AlocaleProg.reset();
    if (WinMain::existingInstance())
        return;
    // Qt loads every image plugin at its first picture read by name (the menu bar's
    // extension icon, the style's group box frame): a helper loads them while the
    // window is made.
    std::jthread imagePlugins([] { QImageReader::supportedImageFormats(); });
    // The window's first text needs fontconfig's set-up (BeginFontSetUp).
    if (fontSetUp().joinable())
        fontSetUp().join();
    // Made hidden, with the menu bar and its commands on it before it opens; its
    // opening reads the preferences and shows it.
    auto *window = new WinMain;
    imagePlugins.join();
    InstallMenuBar(*window);
    window->RunOpening();
}

} // namespace App
