#pragma once

#include <QString>

// The help command: there are no help pages of the program's own; one message box
// sends the user to the About window, to the game application's help, or to the
// FAQ page, and tells how this version was built.
namespace App {

// The message of the help box.
QString AideText();

} // namespace App
