#pragma once

#include "app/App.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QString>

// What the benchmarks of the main window stand on.
namespace BenchEditor {

// The offscreen platform unless another is asked for: call before the
// application is made.
inline void UseOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// "<games>/<name>" with its "Cartes" folder; games becomes the games folder.
inline QString MakeGame(const QString &games, const QString &name)
{
    const QString game = games + QLatin1Char('/') + name;
    QDir().mkpath(game + QStringLiteral("/Cartes"));
    App::DossJeux = FolderItem(games);
    return game;
}

// The window as the start-up leaves it for the card slots: the empty window,
// default text size 10 and the game's card list built (its row 0 selected,
// nothing shown yet); then start-up finished and menus free.
inline void OpenGame(WinMain &win, const QString &name)
{
    win.OpenEmptyWindow();
    win.DefTailleTextCartes = 10;
    win.EdTailleTextCart1 = win.EdTailleTextCart2 = -10;
    win.NomJeuCour = name;
    win.FairePopCartes(true, false, QString(), 0);
    Fncts::AinitProg = true;
    Fncts::DrapMenu = true;
}

} // namespace BenchEditor
