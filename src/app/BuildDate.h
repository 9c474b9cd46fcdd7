#pragma once

#include <QString>

namespace App {

// When this version was built, as the help text and the About window's build line
// show it; never localised. The two spaces are no-break spaces.
inline const QString BuildDate = QStringLiteral("2025-09-10\u00A009:10\u00A0CET");

// The program's one-line build description, in English and never localised:
// "Vambrolith v.1.2.2 built for <platform> with <compiler> on <build date>".
QString BuildLine();

} // namespace App
