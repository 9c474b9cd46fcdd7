#pragma once

#include <QString>

// The application object's line-end finder, used by the text-card code.
namespace App {

// Position (from 0) of the first line end in text: LF when lf, CR when cr alone,
// CR LF when both. When there is none: defaut when above 0, else -1 (0 with neither flag).
int PositionEoF(const QString &text, int defaut, bool lf, bool cr);

} // namespace App
