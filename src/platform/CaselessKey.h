#pragma once

#include <QString>
#include <QStringView>

#include <string>

// A string's place in the order of QString::compare(a, b, Qt::CaseInsensitive),
// worked out once: comparing two keys gives the sign that comparison gives, so a
// sort compares keys and folds each string once instead of at every comparison.
std::u32string CaselessKey(const QString &text);
// The same key as bytes, appended to keys: each value laid out as UTF-8 lays out
// a code point, which keeps the order, so two such keys compare as unsigned bytes
// (memcmp, then the shorter first) as the keys do. Most names need one byte per
// character.
void AppendCaselessBytes(QStringView text, std::string &keys);
