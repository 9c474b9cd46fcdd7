#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

// The order of the names in the game list and the card list, the same whatever the
// machine's locale: accents and letter case ignored first (Éléphant, Ours, Zèbre),
// then letter case ignored in Unicode form C, then the exact text.
bool NameOrderLess(const QString &a, const QString &b);
// The same order as a three-way comparison: below 0 when a comes first, 0 for
// names that are the same text in Unicode form C.
int NameOrderCompare(const QString &a, const QString &b);

// A name's place in that order, worked out once for sorting many names.
struct NameOrderKey
{
    explicit NameOrderKey(const QString &name);

    std::string loose;    // decomposed, marks dropped, case folded; UTF-16, big-endian
    std::string caseless; // composed, letter case ignored (AppendCaselessBytes)
    QString composed;     // Unicode form C
};
int NameOrderCompare(const NameOrderKey &a, const NameOrderKey &b);

// The positions of the names in name order, each key worked out once; names that
// compare equal keep their order unless tieLess(i, j) orders positions i and j.
QList<qsizetype> NameOrderPositions(const QStringList &names,
                                    const std::function<bool(qsizetype, qsizetype)> &tieLess = {});

// Two names are one name, letter case ignored, whichever Unicode form each comes
// in (a game made on another system).
bool SameNameAnyCase(const QString &a, const QString &b);
