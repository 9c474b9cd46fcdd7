#pragma once

#include "Sandbox.h"
#include "TempHome.h"

#include "mainwindow/WinMain.h"

#include <QStringList>

#include <memory>

// The program as its start-up leaves it, in a home of its own: the menu bar
// installed, the game "Essai" of 16 pairs (CardFileFixtures::SixteenPairs) in
// Documents/RazodAzidaDev, the text pair "Animal 02" (row 4) shown; then the
// seam's record cleared and the handlers traced. w is null when the set-up failed.
struct RunningEditor
{
    TempHome home;
    Sandbox box;
    std::unique_ptr<WinMain> w;
    QStringList trace;

    RunningEditor();
    ~RunningEditor();
    RunningEditor(const RunningEditor &) = delete;
    RunningEditor &operator=(const RunningEditor &) = delete;

    ScriptedPlatform &seam() { return box.seam; }
    // Writes the game "Essai" of the set-up into home's Documents/RazodAzidaDev.
    static bool makeGame(const TempHome &home);

    // How many times handler ran since the set-up.
    int runs(const QString &handler) const { return int(trace.count(handler)); }
};
