#pragma once

#include <QString>

namespace App {

// When this program was built, as the help text and the About window's build line
// show it ("2026-12-13 21:05 UTC"); never localised. The two spaces are no-break
// spaces.
extern const QString BuildDate;

} // namespace App
