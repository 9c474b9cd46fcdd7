#pragma once

#include <QString>

// The application object's one-word-per-line transformation, used by the text
// import and by the re-format of a game's text cards.
namespace App {

// Every LF becomes a space, the spaces at both ends go, runs of spaces become one,
// then every space becomes an LF. Only U+0020 counts as a space: Tabs, CR and other
// white space stay. An empty text stays empty.
QString ReplEspEoF(const QString &text);

} // namespace App
