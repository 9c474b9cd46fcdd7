// The preferences file: any bytes read, and what is read written and read back
// unchanged.
#include "FuzzInput.h"

#include "app/Prefs.h"
#include "platform/FolderItem.h"
#include "platform/NativeName.h"
#include "util/Fncts_Paths.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // One volume, "Disque", over a small folder tree, for the locations read; one
    // folder's name is not UTF-8.
    static QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("Users/ana/Jeux Pelomira"));
    QDir(root.path()).mkpath(QStringLiteral("Programmes/Vambrolith"));
    static const QByteArray foreign = NativeName::Encode(root.path()) + "/Users/ana/Jeux-\xE9t\xE9";
    ::mkdir(foreign.constData(), 0755);
    // Qt can't remove a name that is not UTF-8: gone before the tree is removed.
    std::atexit([] { ::rmdir(foreign.constData()); });
    Fncts::SetVolumes(QList<Fncts::Volume> { { QStringLiteral("Disque"), root.path() } });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString programFolder = QStringLiteral("Disque:Programmes:Vambrolith:");
    const Prefs::Values read = Prefs::Read(bytes, Prefs::Values(), programFolder);
    FUZZ_CHECK(read.textSize >= 9 && read.textSize <= 19);
    FUZZ_CHECK(read.dpiRow == 0 || read.dpiRow == 1);
    const Prefs::Values again = Prefs::Read(Prefs::Write(read, programFolder), Prefs::Values(), programFolder);
    FUZZ_CHECK(again == read);
    const QPoint place = Prefs::WindowPlace(read.window, QSize(1008, 680), QSize(1920, 1080));
    FUZZ_CHECK(place.x() >= 0 && place.y() >= 68);
    for (const QString &location : { read.gameApp, read.gamesFolder, read.backdrop, read.importExportFolder,
                                      read.textImportFolder }) {
        const FolderItem item = Fncts::GetFitemAbsPath(location, true);
        if (!item.isNull())
            Fncts::AbsPath_f(item, true);
        // An item there is found again from its stored text.
        if (item.exists())
            FUZZ_CHECK(Fncts::GetFitemAbsPath(Fncts::AbsPath_f(item, true, Fncts::PathForm::Stored), true) == item);
    }
    return 0;
}
