#pragma once

#include <QString>

// The pair name: the first part of both card file names of a pair, shown in
// display form in the pair-name field.
namespace PairName {

// A character the field refuses beyond what the card list refuses (CardNames):
// ":", "\" and "/", which stands for a stored ":".
bool IsRefused(QChar c);

// The name holds no character refused here or by the card list and passes the
// card list's rule (CardNames::ListsPairName): its cards, once saved, are listed.
bool Accepts(const QString &name);

// The name with every refused character and its leading dots dropped; what a pair
// named after a file takes. Never refused by accepts.
QString Cleaned(const QString &name);

} // namespace PairName
