#pragma once

#include <QString>

namespace Localisation {

// The language whose texts the program shows: the current language when a table
// of it (or of its base language) ships, else "fr", the language of the defaults.
QString ShownLanguage();

// Installs Qt's own translation of its dialogs and buttons ("Annuler", "Regarder
// dans") for the shown language, so Qt's file, folder and colour dialogs speak it
// too. Returns whether a translation was found; without one Qt's English stays.
bool InstallToolkitTranslation();

} // namespace Localisation
