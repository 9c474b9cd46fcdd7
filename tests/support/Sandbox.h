#pragma once

#include "ScriptedPlatform.h"

#include <QString>
#include <QTemporaryDir>

// What a window test stands on: the scripted seam installed, the program-wide
// state of Fncts and App at its start values, and a temporary folder. The
// destructor puts the state back and removes the folder.
class Sandbox
{
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox &) = delete;
    Sandbox &operator=(const Sandbox &) = delete;

    ScriptedPlatform seam;

    // The temporary folder, or a path inside it.
    QString path() const { return m_dir.path(); }
    QString path(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }

    // Makes "<temporary folder>/<name>" and sets it as the games folder App::DossJeux.
    QString useGamesFolder(const QString &name = QStringLiteral("games"));

private:
    QTemporaryDir m_dir;
};
