#include "cards/PairName.h"

#include <algorithm>

namespace PairName {

bool isRefused(QChar c)
{
    switch (c.unicode()) {
    case 0:
    case '\t':
    case '\n':
    case '\r':
    case ':':
    case '/':
    case '\\':
        return true;
    default:
        return false;
    }
}

bool accepts(const QString &name)
{
    return !name.startsWith(QLatin1Char('.')) && std::none_of(name.begin(), name.end(), isRefused);
}

QString cleaned(const QString &name)
{
    QString out = name;
    out.removeIf(isRefused);
    qsizetype dots = 0;
    while (dots < out.size() && out.at(dots) == QLatin1Char('.'))
        ++dots;
    return out.mid(dots);
}

} // namespace PairName
