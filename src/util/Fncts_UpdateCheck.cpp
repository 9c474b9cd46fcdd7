/*
 * Builds the stored text of an update check from a fetched answer or an error, and parses it back.
 * TexteVerMaJReponse and TexteVerMaJErreur make the two forms, which differ in whether they hold
 * an LF. VrfVerMaJ splits off the address at the first LF, finds the version line and notes by
 * line position, and checks the site link with SafeHttpsUrl.
 */
#include "util/Fncts_UpdateCheck.h"

#include "util/Fncts_TextCleaning.h"

#include <QStringList>

namespace Fncts {

namespace {

QString withLfEnds(QString text)
{
    // CR LF is replaced first so that each pair becomes one LF, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

QString TexteVerMaJReponse(const QString &address, const QByteArray &content)
{
    // The error form holds no LF, so VrfVerMaJ later reads an oversized answer as an error.
    if (content.size() > VerMaJMaxBytes)
        return TexteVerMaJErreur(0, QStringLiteral("Answer larger than %1 bytes").arg(VerMaJMaxBytes));
    return address + QLatin1Char('\n') + QString::fromUtf8(NettoiBadEncod(content));
}

QString TexteVerMaJErreur(int number, const QString &message)
{
    QString text = QString::number(number) + QLatin1Char(' ') + message;
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

QUrl SafeHttpsUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() || !url.userInfo().isEmpty())
        return QUrl();
    // Spaces or control characters would have been mended by a tolerant parse: the
    // address must stand as written.
    for (const QChar c : text)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return QUrl();
    return url;
}

VerMaJ VrfVerMaJ(const QString &texteVerMaJ, const QString &version)
{
    VerMaJ result;
    const QString text = withLfEnds(texteVerMaJ);
    const qsizetype firstLf = text.indexOf(QLatin1Char('\n'));
    if (firstLf < 0) {
        result.outcome = VerMaJ::Outcome::Error;
        result.errorText = text;
        return result;
    }
    const QString address = text.left(firstLf);
    QString body = text.mid(firstLf + 1);
    if (const qsizetype older = body.indexOf(QLatin1String("Older versions")); older >= 0)
        body.truncate(older);

    const QStringList lines = body.split(QLatin1Char('\n'));
    // Lines count from 1; a line past the end reads as empty, so a short body fails the checks
    // below instead of failing on an index.
    const auto line = [&lines](int n) { return n <= lines.size() ? lines.at(n - 1) : QString(); };
    QString block;
    QString versionLine = line(3);
    if (versionLine.startsWith(QLatin1String("NextVers:"))) {
        block = line(3) + QLatin1Char('\n') + line(4) + QLatin1Char('\n');
        versionLine = line(5);
    }
    QString notes = body.mid(line(1).size() + line(2).size() + block.size() + versionLine.size() + 3);
    while (notes.endsWith(QLatin1Char('\n')))
        notes.chop(1);
    // Example: "-- a -- b" becomes "-- a\n• b", then the first remaining "-- " gives "• a\n• b".
    notes.replace(QStringLiteral(" -- "), QStringLiteral("\n• "));
    if (const qsizetype dash = notes.indexOf(QLatin1String("-- ")); dash >= 0)
        notes.replace(dash, 3, QStringLiteral("• "));

    result.versionLine = versionLine;
    result.notes = notes;
    result.siteLine = line(2);
    result.siteUrl = SafeHttpsUrl(line(2));
    // The address's last six characters are replaced by "_AffV.html"; an address of six characters
    // or fewer leaves only that name.
    result.historyUrl = QUrl(address.chopped(qMin<qsizetype>(6, address.size())) + QStringLiteral("_AffV.html"));

    const bool versionText = line(1).startsWith(QLatin1String("Release Notes"))
        && line(2).startsWith(QLatin1String("https://")) && versionLine.startsWith(QLatin1String("v."));
    if (!versionText)
        result.outcome = VerMaJ::Outcome::NotVersionText;
    else if (versionLine == QStringLiteral("v.") + version)
        result.outcome = VerMaJ::Outcome::UpToDate;
    else
        result.outcome = VerMaJ::Outcome::OtherVersion;
    return result;
}

} // namespace Fncts
