/*
 * Points HOME and the three XDG folders into a temporary folder, saving each variable's previous
 * value or its absence for the destructor.
 */
#include "TempHome.h"

#include <QFile>

TempHome::TempHome()
{
    if (!m_dir.isValid())
        qFatal("TempHome: no temporary folder");
    const QList<std::pair<QByteArray, QString>> variables = {
        { "HOME", m_dir.path() },
        { "XDG_DATA_HOME", path(QStringLiteral(".local/share")) },
        { "XDG_CONFIG_HOME", path(QStringLiteral(".config")) },
        { "XDG_CACHE_HOME", path(QStringLiteral(".cache")) },
    };
    // QStandardPaths reads these at each call.
    for (const auto &[name, value] : variables) {
        // A variable that was unset is saved as nullopt, so the destructor unsets it rather than
        // setting it empty.
        m_saved.append({ name, qEnvironmentVariableIsSet(name.constData())
                                   ? std::optional(qgetenv(name.constData()))
                                   : std::nullopt });
        qputenv(name.constData(), QFile::encodeName(value));
    }
}

TempHome::~TempHome()
{
    for (const auto &[name, value] : m_saved) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}
