#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <utility>

// A fresh, empty home folder for the program: HOME and the XDG data, config and
// cache folders point into a temporary folder for the object's lifetime, so the
// preferences folder, Documents and the application data are the test's own.
// Documents is not made: a test makes it when it wants one.
class TempHome
{
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome &) = delete;
    TempHome &operator=(const TempHome &) = delete;

    QString path() const { return m_dir.path(); }
    QString path(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }
    QString documents() const { return path(QStringLiteral("Documents")); }
    // The program's folder in the application data, and its preferences file.
    QString prefsFolder() const { return path(QStringLiteral(".local/share/com.razodazida.Vambrolith")); }
    QString prefsFile() const { return prefsFolder() + QStringLiteral("/Vambrolith Prefs.txt"); }

private:
    QTemporaryDir m_dir;
    QList<std::pair<QByteArray, std::optional<QByteArray>>> m_saved;
};
