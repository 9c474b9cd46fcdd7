#pragma once

#include <QString>

// The pair name: the first part of both card file names of a pair, shown in
// display form in the pair-name field.
namespace PairName {

// A character a pair name never holds, since it would reach the card file names:
// NUL, Tab, LF, CR, ":", "/" and "\".
bool isRefused(QChar c);

// The name holds no refused character and does not start with ".": its card
// files would be hidden ones, which no game list shows.
bool accepts(const QString &name);

// The name with every refused character and its leading dots dropped; what a
// pair named after a file takes.
QString cleaned(const QString &name);

} // namespace PairName
