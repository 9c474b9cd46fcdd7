/*
 * Turns a text into one word per line by reading LFs as spaces and writing one LF for each run of
 * spaces.
 */
#include "textcards/OneWordPerLine.h"

namespace App {

QString ReplEspEoF(const QString &text)
{
    const QChar space = QLatin1Char(' ');
    const QChar lf = QLatin1Char('\n');
    QString s = text;
    s.replace(lf, space);
    qsizetype from = 0;
    // Both ends are trimmed first, so the loop below never writes a leading or trailing LF.
    while (from < s.size() && s.at(from) == space)
        ++from;
    qsizetype to = s.size();
    while (to > from && s.at(to - 1) == space)
        --to;

    QString out;
    out.reserve(to - from);
    bool afterSpace = false;
    for (qsizetype i = from; i < to; ++i) {
        const QChar c = s.at(i);
        if (c == space) {
            if (!afterSpace)
                out += lf;
            afterSpace = true;
        } else {
            out += c;
            afterSpace = false;
        }
    }
    return out;
}

} // namespace App
