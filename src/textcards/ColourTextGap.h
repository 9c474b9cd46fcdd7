#pragma once

// GAP: the colour texts (ColorText) belong to the utility module and arrive with
// its own branch; these declarations stand in until then and go when it lands.

#include <QColor>
#include <QString>

namespace Fncts {

QString ColConvEcrire(const QColor &colour);
bool ColConvLire(QColor &colour, const QString &text);

} // namespace Fncts
