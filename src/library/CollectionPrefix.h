#pragma once

#include <QString>

// The application object's collection prefix, used by the card list.
namespace App {

// The collection prefix of a game name: up to and including its "#" when the name
// holds exactly one "#" and does not begin with it; otherwise "".
QString RetNomGrp(const QString &gameName);

} // namespace App
