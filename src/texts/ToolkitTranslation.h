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

// Qt's own translation of one of its texts (context and source as Qt's catalogue
// has them) in the shown language; source itself when there is none.
QString ToolkitText(const char *context, const char *source);

} // namespace Localisation
