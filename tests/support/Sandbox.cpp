#include "Sandbox.h"

#include "app/App.h"
#include "platform/FolderItem.h"
#include "platform/RemoveTree.h"
#include "util/Fncts.h"

#include <QDir>
#include <QTest>

Sandbox::Sandbox()
{
    Fncts::ResetModuleState();
    App::ResetState();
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
