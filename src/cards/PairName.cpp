/*
 * Checks and cleans pair names. The characters ":", "/" and "\" are refused on top of those
 * CardNames refuses.
 */
#include "cards/PairName.h"

#include "library/CardFileName.h"

#include <algorithm>

namespace PairName {

bool IsRefused(QChar c)
{
    return c == QLatin1Char(':') || c == QLatin1Char('/') || c == QLatin1Char('\\');
}

bool Accepts(const QString &name)
{
    // Without "/" the shown name is its stored form.
    return std::none_of(name.begin(), name.end(), IsRefused) && CardNames::ListsPairName(name);
}

QString Cleaned(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // A surrogate pair is copied whole and never tested for refusal. A lone surrogate is
        // tested like any other character.
        const bool pair = c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate();
        const QStringView character = QStringView(name).mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
        if (!pair && (IsRefused(c) || CardNames::IsRefused(c.unicode())))
            continue;
        // Dots are dropped only while nothing has been kept yet. For example, ".:.abc" gives
        // "abc", but "a.b" keeps its dot.
        if (out.isEmpty() && c == QLatin1Char('.'))
            continue; // a hidden file's name
        out += character;
    }
    return out;
}

} // namespace PairName
