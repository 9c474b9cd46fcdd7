/*
 * Holds the build date: the build's date macro with " UTC" added and every space made U+00A0.
 */
#include "app/BuildDate.h"

namespace App {

const QString BuildDate = QString::fromLatin1(VAMBROLITH_BUILD_DATE " UTC").replace(QLatin1Char(' '), QChar(0x00A0));

} // namespace App
