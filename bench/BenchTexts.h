#pragma once

#include <QString>

namespace BenchTexts {

// A card text of the given length: a title line, then sentences of ordinary words
// with a few break characters.
inline QString LongCardText(int characters)
{
    const QString words = QStringLiteral(
        "Le chat dort sur le porte-manteau pendant que la pluie tombe et/ou que le vent souffle ; ");
    QString text = QStringLiteral("Un titre de carte\n");
    while (text.size() < characters)
        text += words;
    text.truncate(characters);
    return text;
}

} // namespace BenchTexts
