#pragma once

#include <QString>
#include <QStringView>

#include <string>

// A string's place in the order of QString::compare(a, b, Qt::CaseInsensitive),
// worked out once: comparing two keys gives the sign that comparison gives, so a
// sort compares keys and folds each string once instead of at every comparison.
std::u32string CaselessKey(const QString &text);
// The same key appended to keys: the keys of many strings in one buffer.
void AppendCaselessKey(QStringView text, std::u32string &keys);
