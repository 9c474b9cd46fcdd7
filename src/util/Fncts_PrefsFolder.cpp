/*
 * Finds the preferences folder under the generic data location, creating it, or on first use
 * taking over data from the generic config location. Each file-system step throws
 * FileSystemRefused when it fails. The one catch in DefDossAppDataPref turns any exception into
 * three beeps, a developer alert and False. The result is kept in the global DossierPref, which
 * ends up nil when no folder could be set up.
 */
#include "util/Fncts_PrefsFolder.h"

#include "platform/NativeName.h"
#include "util/Fncts.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Sounds.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>

namespace Fncts {

namespace {

const QString kOldFolderName = QStringLiteral("Vambrolith");
const QString kPrefsFileName = QStringLiteral("Vambrolith Prefs.txt");

struct FileSystemRefused : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

void createFolder(const FolderItem &folder)
{
    // Mode 0700: only the user may read or enter the folder. A nil folder or any mkdir error, an
    // existing item included, throws.
    if (folder.isNull() || ::mkdir(NativeName::Encode(folder.path()).constData(), 0700) != 0)
        throw FileSystemRefused("mkdir");
}

// Moves or renames an item; never replaces one that is already at the destination.
void moveItem(const FolderItem &from, const FolderItem &to)
{
    if (from.isNull() || to.isNull())
        throw FileSystemRefused("move");
    const QByteArray src = NativeName::Encode(from.path());
    const QByteArray dst = NativeName::Encode(to.path());
    // With RENAME_NOREPLACE the rename fails rather than overwrite what is at the destination.
    if (::renameat2(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), RENAME_NOREPLACE) == 0)
        return;
    // EINVAL or ENOSYS mean the flag itself is refused; any other error, such as EEXIST, throws at
    // once.
    if (errno != EINVAL && errno != ENOSYS)
        throw FileSystemRefused("rename");
    // A file system without the no-replace flag.
    if (to.exists() || ::rename(src.constData(), dst.constData()) != 0)
        throw FileSystemRefused("rename");
}

FolderItem standardFolder(QStandardPaths::StandardLocation location)
{
    const QString path = QStandardPaths::writableLocation(location);
    // An unknown location gives nil rather than an item with an empty path.
    return path.isEmpty() ? FolderItem() : FolderItem(path);
}

} // namespace

bool DefDossAppDataPref()
{
    try {
        const FolderItem appData = standardFolder(QStandardPaths::GenericDataLocation);
        // Linux leaves ~/.local/share to be made by the first program that needs it.
        if (!appData.isNull() && !appData.exists())
            QDir().mkpath(appData.path());
        // With no usable data folder, DossierPref is cleared and False returned, with no beep or
        // alert.
        if (!PasNil_Existe_Alias(appData, true)) {
            DossierPref = FolderItem();
            return false;
        }

        // The name is looked up with link resolution, so a link of that name stands for its
        // target.
        DossierPref = appData.child(PrefsFolderName, true);
        if (!DossierPref.exists()) {
            // The take-over happens only when the folder is missing; an existing folder is used as
            // it is.
            const FolderItem oldPrefs = standardFolder(QStandardPaths::GenericConfigLocation);
            // With no config folder there is nothing to take over, and an empty folder is made.
            if (!PasNil_Existe_Alias(oldPrefs, true)) {
                createFolder(DossierPref);
            } else if (oldPrefs.child(kOldFolderName, true).exists()) {
                const FolderItem oldFolder = oldPrefs.child(kOldFolderName, true);
                if (!oldFolder.exists()) {
                    createFolder(DossierPref);
                } else {
                    // The old folder moves in two steps: into the data folder under its old name,
                    // then renamed to PrefsFolderName. A throw in either step ends the whole call.
                    moveItem(oldFolder, appData.child(kOldFolderName));
                    const FolderItem moved = appData.child(kOldFolderName, true);
                    if (moved.exists())
                        moveItem(moved, DossierPref);
                    if (!DossierPref.exists())
                        createFolder(DossierPref);
                }
            } else {
                // No old folder: a new folder is made, and an old preferences file, if one is
                // there, is moved into it under the same name.
                createFolder(DossierPref);
                if (oldPrefs.child(kPrefsFileName, true).exists() && DossierPref.exists()) {
                    const FolderItem oldFile = oldPrefs.child(kPrefsFileName, true);
                    if (oldFile.exists())
                        moveItem(oldFile, DossierPref.child(kPrefsFileName));
                }
            }
            // Any branch that still left no folder clears DossierPref, so the call ends in False.
            if (!DossierPref.exists())
                DossierPref = FolderItem();
        }
        // Its name taken by a file: no preferences could ever be written there, so
        // it is told now rather than at the first save.
        if (PasNil_Existe_Alias(DossierPref, true) && !QFileInfo(DossierPref.path()).isDir())
            throw FileSystemRefused("not a folder");
        return PasNil_Existe_Alias(DossierPref, true);
    } catch (const std::exception &) {
        BeepNbT(3);
        DeveloperAlert(AlertForm::Joined, QStringLiteral("DefDossAppDataPref, problem while creating Preferences folder!"));
        return false;
    }
}

} // namespace Fncts
