#include "util/Fncts_TextCleaning.h"

#include "platform/Utf8Check.h"

#include <QStringList>

namespace Fncts {

namespace {

bool isUtf8(QStringConverter::Encoding encoding)
{
    return encoding == QStringConverter::Utf8;
}

// The characters of a set, each as its text (one UTF-16 unit or a pair); a lone
// surrogate is no character and would match half of a pair.
QStringList charactersOf(const QString &set)
{
    QStringList characters;
    for (qsizetype i = 0; i < set.size(); ++i) {
        const QChar c = set.at(i);
        if (c.isHighSurrogate() && i + 1 < set.size() && set.at(i + 1).isLowSurrogate()) {
            characters.append(set.mid(i, 2));
            ++i;
        } else if (!c.isSurrogate()) {
            characters.append(QString(c));
        }
    }
    return characters;
}

// Malformed UTF-16: a surrogate that is not one half of a pair stands for no character.
QString withoutLoneSurrogates(const QString &text)
{
    return charactersOf(text).join(QString());
}

bool isOneOf(QStringView character, const QStringList &characters)
{
    for (const QString &c : characters) {
        if (character.compare(c, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

QString PurgeTexte(const QString &text, qint16 maxLength, const QString &extraRemove, const QString &collapseSet,
                   bool trim, bool lineEnds)
{
    QString removal;
    for (char16_t c = 0; c < 32; ++c) {
        if (c != 9 && c != 10 && c != 13)
            removal += QChar(c);
    }
    removal += extraRemove;

    QString result = text;
    if (lineEnds) {
        result.remove(QLatin1Char('\r'));
        result.remove(QLatin1Char('\n'));
    }
    for (const QString &c : charactersOf(removal))
        result.remove(c, Qt::CaseInsensitive);
    result = withoutLoneSurrogates(result);

    // Whole characters from here on: a character beyond U+FFFF is a pair of units,
    // and neither half may be merged or trimmed alone.
    const QStringList collapse = charactersOf(collapseSet);
    for (const QString &c : collapse) {
        const QString pair = c + c;
        while (result.contains(pair, Qt::CaseInsensitive))
            result.replace(pair, c, Qt::CaseInsensitive);
    }
    if (trim && !collapse.isEmpty()) {
        const auto widthAt = [&result](qsizetype i) {
            return result.at(i).isHighSurrogate() ? 2 : 1; // always one half of a pair here
        };
        const auto widthBefore = [&result](qsizetype end) {
            return result.at(end - 1).isLowSurrogate() ? 2 : 1;
        };
        qsizetype start = 0;
        while (start < result.size() && isOneOf(QStringView(result).mid(start, widthAt(start)), collapse))
            start += widthAt(start);
        qsizetype end = result.size();
        while (end > start && isOneOf(QStringView(result).mid(end - widthBefore(end), widthBefore(end)), collapse))
            end -= widthBefore(end);
        result = result.mid(start, end - start);
    }
    if (maxLength > 0 && result.size() > maxLength) {
        // Characters, not UTF-16 units: a pair of surrogates is never cut in two.
        qsizetype cut = 0;
        for (int kept = 0; kept < maxLength && cut < result.size(); ++kept)
            cut += result.at(cut).isHighSurrogate() ? 2 : 1; // always one half of a pair here
        result.truncate(cut);
    }
    return result;
}

bool EncodValide(const QByteArray &bytes, QStringConverter::Encoding encoding)
{
    if (!isUtf8(encoding)) {
        QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
        const QString decoded = decoder.decode(bytes);
        return !decoder.hasError();
    }
    return Utf8Check::IsValid(bytes);
}

QByteArray NettoiBadEncod(const QByteArray &bytes, QStringConverter::Encoding encoding)
{
    // Valid text, the common case, comes back as it is, without a copy.
    if (!isUtf8(encoding) || Utf8Check::IsValid(bytes))
        return bytes;
    QByteArray result;
    result.reserve(bytes.size());
    const char *p = bytes.constData();
    const char *end = p + bytes.size();
    const char *keptFrom = p; // start of the run of good bytes not yet copied
    while (p < end) {
        const int length = Utf8Check::SequenceLength(p, end);
        if (length > 0) {
            p += length;
            continue;
        }
        result.append(keptFrom, p - keptFrom);
        ++p; // the one byte that can't start a sequence here
        keptFrom = p;
    }
    result.append(keptFrom, p - keptFrom);
    return result;
}

} // namespace Fncts
