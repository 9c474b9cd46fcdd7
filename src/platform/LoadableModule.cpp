/*
 * Finds the entry points of modules loaded on demand and caches them. Entry first checks a
 * process-wide cache keyed by name and symbol. Otherwise it tries the module file beside the
 * running program, then in a fixed build folder, and caches the result, nullptr included. One
 * mutex guards both the cache and the set of names that MissingForTests marks absent.
 */
#include "platform/LoadableModule.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QSet>
#include <QStringList>

namespace LoadableModule {

namespace {

QMutex mutex;
QSet<QByteArray> missingForTests;

} // namespace

void *Entry(const char *name, const char *symbol)
{
    static QHash<QByteArray, void *> found;
    const QMutexLocker lock(&mutex);
    // A marked name returns nullptr before the cache is read, so a module already found still
    // reads as missing.
    if (missingForTests.contains(name))
        return nullptr;
    const QByteArray key = QByteArray(name) + '/' + symbol;
    if (const auto it = found.constFind(key); it != found.constEnd())
        return it.value();

    QStringList folders;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    // Tests and benchmarks run from folders of their own.
    folders << QStringLiteral(VAMBROLITH_MODULE_DIR);
    const QString file = QLatin1Char('/') + FileName(name);
    void *address = nullptr;
    for (const QString &folder : folders) {
        QLibrary library(folder + file);
        if (library.load()) {
            address = reinterpret_cast<void *>(library.resolve(symbol));
            if (address)
                break;
        }
    }
    // A failure is cached as well, so a missing module is searched for only once per name and
    // symbol.
    found.insert(key, address);
    return address;
}

QString FileName(const char *name)
{
    return QStringLiteral("libvambrolith_%1.so").arg(QLatin1String(name));
}

MissingForTests::MissingForTests(const char *name)
    : m_name(name)
{
    const QMutexLocker lock(&mutex);
    missingForTests.insert(m_name);
}

MissingForTests::~MissingForTests()
{
    const QMutexLocker lock(&mutex);
    missingForTests.remove(m_name);
}

} // namespace LoadableModule
