#include "Sandbox.h"

#include "app/App.h"
#include "platform/FolderItem.h"
#include "platform/RemoveTree.h"
#include "util/Fncts.h"

#include <QDir>
#include <QTest>
#include <QUrl>

Sandbox::Sandbox()
{
    Fncts::ResetModuleState();
    App::ResetState();
    // No test reaches the maker's server: a refused loopback port stands in for it.
    App::UpdateServer = QUrl(QStringLiteral("https://127.0.0.1:1/"));
    if (!m_dir.isValid())
        qFatal("Sandbox: no temporary folder");
}

Sandbox::~Sandbox()
{
    App::ResetState();
    Fncts::ResetModuleState();
    // QTemporaryDir can't remove names that are not UTF-8; this removal can, and
    // never follows a link a test left behind.
    RemoveTree(m_dir.path());
}

QString Sandbox::useGamesFolder(const QString &name)
{
    const QString games = path(name);
    QDir().mkpath(games);
    App::DossJeux = FolderItem(games);
    return games;
}
