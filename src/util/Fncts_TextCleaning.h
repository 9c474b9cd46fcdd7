#pragma once

#include <QByteArray>
#include <QString>
#include <QStringConverter>

// Cleaning of texts that come from outside the program.
namespace Fncts {

// Turns typed text into a safe one-line name, in this order: line ends removed
// (with lineEnds), control characters other than Tab, LF and CR removed with every
// character of extraRemove (letter case ignored), then lone surrogates (malformed
// UTF-16, no character at all), runs of each character of collapseSet merged
// into one, collapseSet characters trimmed from both ends (with trim), and the
// result cut to maxLength characters, not UTF-16 units (no limit when 0 or less).
QString PurgeTexte(const QString &text, qint16 maxLength, const QString &extraRemove, const QString &collapseSet,
                   bool trim, bool lineEnds);

// Whether bytes are a valid text in the encoding. UTF-8 must be well formed:
// no overlong forms, no surrogates, nothing past U+10FFFF, no cut sequence.
bool EncodValide(const QByteArray &bytes, QStringConverter::Encoding encoding = QStringConverter::Utf8);

// Repairs a text whose bytes are not valid in the encoding: in one pass, keeps
// every well-formed UTF-8 sequence in order and drops each byte that can't start
// or continue one. A valid text, and a text in any other encoding, comes back
// unchanged.
QByteArray NettoiBadEncod(const QByteArray &bytes, QStringConverter::Encoding encoding = QStringConverter::Utf8);

} // namespace Fncts
