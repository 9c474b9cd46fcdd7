#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// A folder of known content made outside the games folder, for tests of removals
// and swaps: after the test it must be byte for byte as it was made. It holds
// files, folders, a link and the names a hostile swap would aim at ("Cartes",
// "Garde.doc", "Fond.png", "Sub").
class OutsideMarker
{
public:
    explicit OutsideMarker(const QString &path);

    QString path() const { return m_path; }
    QString path(const QString &relative) const { return m_path + QLatin1Char('/') + relative; }

    // Whether everything is still there, with the same bytes, and nothing more.
    bool unchanged() const { return snapshot(m_path) == m_made; }

    // Every entry under folder by relative path: a file's bytes, a link's target, a
    // folder's mark. Names are taken as bytes, links never followed.
    static QMap<QByteArray, QByteArray> snapshot(const QString &folder);
    // Every entry's modification time under folder, in nanoseconds (the folder's own
    // as ""), links not followed.
    static QMap<QByteArray, qint64> mtimes(const QString &folder);

private:
    QString m_path;
    QMap<QByteArray, QByteArray> m_made;
};
