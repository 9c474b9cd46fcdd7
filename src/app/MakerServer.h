#pragma once

#include <QString>
#include <QUrl>

// The maker's web server: the FAQ page, the update check's version file and the
// version history all live there.
namespace MakerServer {

inline const QString Host = QStringLiteral("www.razodazida.com");

// The https address of a path on the server ("/Ostrel/...").
inline QUrl PageUrl(const QString &path)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(Host);
    url.setPath(path);
    return url;
}

} // namespace MakerServer
