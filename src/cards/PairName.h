#pragma once

#include <QString>

// The pair name: the first part of both card file names of a pair, shown in
// display form in the pair-name field.
namespace PairName {

// A character a pair name never holds, since it would reach the card file names:
// NUL, Tab, LF, CR, ":", "/" and "\".
bool isRefused(QChar c);

// The name holds no refused character.
bool accepts(const QString &name);

// The name with every refused character dropped; what a pair named after a file
// takes.
QString cleaned(const QString &name);

} // namespace PairName
