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
    return std::none_of(name.begin(), name.end(), isRefused);
}

QString cleaned(const QString &name)
{
    QString out = name;
    out.removeIf(isRefused);
    return out;
}

} // namespace PairName
