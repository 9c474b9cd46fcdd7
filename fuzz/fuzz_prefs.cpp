// The preferences file: any bytes read, and what is read written and read back
// unchanged.
#include "FuzzInput.h"

#include "app/Prefs.h"
#include "platform/FolderItem.h"
#include "util/Fncts_Paths.h"

#include <QDir>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // One volume, "Disque", over a small folder tree, for the locations read.
    static QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("Users/ana/Jeux Pelomira"));
    QDir(root.path()).mkpath(QStringLiteral("Programmes/Vambrolith"));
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
    }
    return 0;
}
