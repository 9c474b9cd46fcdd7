#pragma once

#include "library/CardPairing.h"
#include "library/CheckAlerts.h"

#include <QString>

// The problem text of a continue-checks alert (before its question).
QString CheckProblemText(const CheckProblem &problem);

// Why a file of "Cartes" whose name is not UTF-8 (made on another system) is no card.
QString ForeignCardNameText();

// The counts label after a rebuild: " 1 copyright, 1 fond, 1 dos, 32 cartes - 16 paires".
QString CountsLine(bool copyright, bool background, bool back, int cardCount, int pairCount);

// The name of the score file that the game application keeps for a game. A game
// whose name ends in "+" shares its file with the games of its collection and of
// the same card kinds.
QString ScoreFileName(const QString &gameName, const CardKindFlags &flags);
