#pragma once

// Which fixture when:
// - Sandbox (here): every test that touches the program's state or the seam; a
//   plain function's test with outside input answered from ScriptedPlatform.
// - CardSlotsEditor (CardSlotsEditor.h): a window test of a game's cards (slots,
//   card commands, picture, text tools, saving, drops) on a temporary games
//   folder; the window is opened through WinMain::OpenEmptyWindow, as the
//   start-up does, and the game shown with show().
// - RunningEditor (RunningEditor.h): a test of the whole start-up or of what the
//   user sees in the running program (menus, closing, the screenshot).
// - TempHome (TempHome.h): a fresh, empty home, for what reads or writes the
//   preferences, Documents or the application data.
// - CardListFixtures (CardListFixtures.h): game folders made from a list of
//   entries, and the check alerts recorded; CardFileFixtures (CardFileFixtures.h):
//   card files made in code at exact sizes, resolutions and formats.
// - HeldTimer (HeldTimer.h): a timer of the program held while a test reads what
//   it has pending, then let go.

#include "ScriptedPlatform.h"

#include <QString>
#include <QTemporaryDir>

// What a window test stands on: the scripted seam installed, the program-wide
// state of Fncts and App at its start values, and a temporary folder. The
// destructor puts the state back and removes the folder.
class Sandbox
{
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox &) = delete;
    Sandbox &operator=(const Sandbox &) = delete;

    ScriptedPlatform seam;

    // The temporary folder, or a path inside it.
    QString path() const { return m_dir.path(); }
    QString path(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }

    // Makes "<temporary folder>/<name>" and sets it as the games folder App::DossJeux.
    QString useGamesFolder(const QString &name = QStringLiteral("games"));

private:
    QTemporaryDir m_dir;
};
