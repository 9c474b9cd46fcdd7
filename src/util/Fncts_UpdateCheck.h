#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The update check's text: what the connection's events store in TexteVerMaJ, and
// its evaluation against the program's version. Plain functions, no window.
namespace Fncts {

// The largest version file accepted; a longer answer is an error.
inline constexpr qint64 VerMaJMaxBytes = 64 * 1024;

// TexteVerMaJ after an answer: the address fetched, LF, then the body read as UTF-8
// with the bytes that are not valid UTF-8 dropped. A body over VerMaJMaxBytes gives
// the error form instead.
QString TexteVerMaJReponse(const QString &address, const QByteArray &content);
// TexteVerMaJ after an error: the number, one space and the message, every line end
// removed (so that it holds no LF).
QString TexteVerMaJErreur(int number, const QString &message);

struct VerMaJ
{
    enum class Outcome { Error, NotVersionText, UpToDate, OtherVersion };
    Outcome outcome = Outcome::Error;
    QString errorText;   // Error: the stored error form
    QString versionLine; // "v." and the version announced
    QString notes;       // release notes, items on lines of their own beginning with "• "
    QString siteLine;    // line 2 as the file has it
    QUrl siteUrl;        // line 2 when it is a plain https address; empty otherwise
    QUrl historyUrl;     // the version-history page beside the version file
};

// Reads a TexteVerMaJ: the error form (no LF) is an error; otherwise the body after
// the address is a version text when its line 1 begins with "Release Notes", line 2
// with "https://" and its version line (line 3, or line 5 after a "NextVers:" block)
// with "v."; it is up to date when that line is exactly "v." + version. Line ends
// may be CR, LF or CR LF; everything from "Older versions" on is ignored.
VerMaJ VrfVerMaJ(const QString &texteVerMaJ, const QString &version);

// The address when text is strictly an https URL with a host and without user
// name or password; empty otherwise.
QUrl SafeHttpsUrl(const QString &text);

} // namespace Fncts
