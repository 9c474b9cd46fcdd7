#include "platform/LoadableModule.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QStringList>

namespace LoadableModule {

void *Entry(const char *name, const char *symbol)
{
    static QMutex mutex;
    static QHash<QByteArray, void *> found;
    const QMutexLocker lock(&mutex);
    const QByteArray key = QByteArray(name) + '/' + symbol;
    if (const auto it = found.constFind(key); it != found.constEnd())
        return it.value();

    QStringList folders;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    // Tests and benchmarks run from folders of their own.
    folders << QStringLiteral(VAMBROLITH_MODULE_DIR);
    const QString file = QStringLiteral("/libvambrolith_%1.so").arg(QLatin1String(name));
    void *address = nullptr;
    for (const QString &folder : folders) {
        QLibrary library(folder + file);
        if (library.load()) {
            address = reinterpret_cast<void *>(library.resolve(symbol));
            if (address)
                break;
        }
    }
    found.insert(key, address);
    return address;
}

} // namespace LoadableModule
