#pragma once

#include <QString>

// The order of the names in the game list and the card list, the same whatever the
// machine's locale: accents and letter case ignored first (Éléphant, Ours, Zèbre),
// then letter case ignored in Unicode form C, then the exact text.
bool NameOrderLess(const QString &a, const QString &b);
// The same order as a three-way comparison: below 0 when a comes first, 0 for
// names that are the same text in Unicode form C.
int NameOrderCompare(const QString &a, const QString &b);

// Two names are one name, letter case ignored, whichever Unicode form each comes
// in (a game made on another system).
bool SameNameAnyCase(const QString &a, const QString &b);
