#pragma once

#include <QString>

namespace Fncts {

// The program's folder in the user's application-data folder (~/.local/share).
inline const QString PrefsFolderName = QStringLiteral("com.razodazida.Vambrolith");

// Finds or creates the preferences folder and keeps it in DossierPref. On a first
// run it takes over a folder "Vambrolith" (which becomes the preferences folder) or
// else a file "Vambrolith Prefs.txt" left in ~/.config by older versions. True when
// DossierPref then names a folder that exists; an error on the way, and a file in
// the folder's place, give three beeps and a developer alert, and False.
bool DefDossAppDataPref();

} // namespace Fncts
