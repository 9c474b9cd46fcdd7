#pragma once

#include <QString>

// The requests written into App::ThrPt1 for the game-name dialog: a mode letter, a
// Tab and the proposed name, as the game list's action rows and the File menu's
// commands write them.
namespace GameNameRequest {

// "+": a new game, proposed as "Mon nouveau Jeu de cartes".
QString New();
// "d": a copy of the current game, proposed as its name followed by " Bis".
QString Duplicate(const QString &currentGame);
// "r": the current game renamed, proposed as its own name.
QString Rename(const QString &currentGame);

} // namespace GameNameRequest
