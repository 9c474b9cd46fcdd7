#pragma once

#include <QString>

// The order of the names in the game list and the card list, the same whatever the
// machine's locale: accents and letter case ignored first (Éléphant, Ours, Zèbre),
// then letter case ignored in Unicode form C, then the exact text.
bool NameOrderLess(const QString &a, const QString &b);
