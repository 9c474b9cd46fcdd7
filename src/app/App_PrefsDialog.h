#pragma once

#include "platform/FolderItem.h"

#include <QtGlobal>

// What the preferences dialog's OK applies.
namespace App {

// The dialog's five settings as it shows them.
struct PrefsChoice
{
    FolderItem gamesFolder;            // the folder chosen; nil, missing or a broken link: unchanged
    qint16 textSize = 10;              // the default text size of text cards
    bool autoCreateGamesFolder = true; // App::AutoCreDossJ
    bool autoCheckUpdate = false;      // App::AutoCheckUpdt
    qint16 volume = 80;                // the sound-effect volume, 0 to 100
};

// Applies the settings in memory (the preferences file is written at quit): a new
// games folder (the import and export folder takes the old one when it had none;
// after start-up the game list is rebuilt once the dialog has gone), a new default
// text size (the text cards on screen drawn again, those of a size of their own
// unchanged), the two automatic settings and the volume.
void AppliquerPrefs(const PrefsChoice &choice);

} // namespace App
