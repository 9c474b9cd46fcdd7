/*
 * Builds and reads path texts. AbsPath_f walks an item up through its parents, naming each folder,
 * and stops at a usable volume's mount folder or at "/". GetFitemAbsPath splits a text back into
 * names and walks down from each volume that bears the first name. Both take the volume list from
 * Volumes(), which is either the mount table read on every call or a list set with SetVolumes.
 * Naff, LosslessName and NrmStgEnc turn names between their on-disk, display and stored forms.
 */
#include "util/Fncts_Paths.h"

#include "platform/NativeName.h"
#include "util/Fncts_Files.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QStorageInfo>

#include <unistd.h>

namespace Fncts {

namespace {

// Set by SetVolumes; while it is empty, Volumes() scans the real mounts on every call.
std::optional<QList<Volume>> g_volumes;

const QLatin1String kStartupDiskName("Disque");

bool isMediaMount(const QString &root)
{
    return root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/"))
        || root.startsWith(QLatin1String("/mnt/"));
}

QList<Volume> realVolumes()
{
    // The root comes first and is always visible and readable.
    QList<Volume> list { { kStartupDiskName, QStringLiteral("/"), true, true } };
    // The QMap keeps the first entry reported for each mount folder and sorts the mounts by path,
    // so their order does not follow the mount table.
    QMap<QString, QStorageInfo> mounts; // by mount folder, in order
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes()) {
        const QString root = QDir::cleanPath(storage.rootPath());
        // Only mounts under the media folders become named volumes; any other mount is reached as
        // a folder of the start-up disk.
        if (isMediaMount(root) && !mounts.contains(root) && QFileInfo(root).isDir())
            mounts.insert(root, storage);
    }
    for (auto it = mounts.cbegin(); it != mounts.cend(); ++it) {
        const QString &root = it.key();
        Volume v;
        v.rootPath = root;
        // Example: the mount folder "/media/user/USB" gives the name "USB"; a name that starts
        // with "." makes the volume hidden.
        v.name = root.mid(root.lastIndexOf(QLatin1Char('/')) + 1);
        v.visible = !v.name.startsWith(QLatin1Char('.'));
        // Readable needs a mount that is valid and ready, and read and search rights on the mount
        // folder itself.
        v.readable = it->isValid() && it->isReady() && ::access(NativeName::Encode(root).constData(), R_OK | X_OK) == 0;
        list.append(v);
    }
    return list;
}

bool sameVolumeName(const QString &a, const QString &b)
{
    // Both names go to form C and are compared without letter case, so "disque" matches "Disque",
    // and a precomposed accent matches a decomposed one.
    return NrmStgEnc(a, -128).compare(NrmStgEnc(b, -128), Qt::CaseInsensitive) == 0;
}

// Index of the usable volume whose mount folder is item, or -1.
int volumeRootedAt(const QList<Volume> &volumes, const FolderItem &item)
{
    for (int i = 0; i < volumes.size(); ++i) {
        const Volume &v = volumes.at(i);
        // A hidden or unreadable volume is no top, so AbsPath_f keeps walking above its mount
        // folder up to "/".
        if (v.visible && v.readable && QDir::cleanPath(v.rootPath) == item.path())
            return i;
    }
    return -1;
}

} // namespace

QList<Volume> Volumes()
{
    return g_volumes ? *g_volumes : realVolumes();
}

void SetVolumes(std::optional<QList<Volume>> volumes)
{
    g_volumes = std::move(volumes);
}

QString AbsPath_f(const FolderItem &item, bool trailingColon, PathForm form)
{
    if (item.isNull())
        return QString();
    // The list is read once per call, so the whole walk sees one set of mounts.
    const QList<Volume> volumes = Volumes();
    QString text;
    FolderItem current = item;
    bool first = true;
    while (!current.isNull()) {
        const int volume = volumeRootedAt(volumes, current);
        // "/" is a top even when a test list has no usable volume rooted there.
        const bool top = volume >= 0 || current.path() == QLatin1String("/");
        const QString name = volume >= 0 ? volumes.at(volume).name
                           : top         ? QString(kStartupDiskName)
                                         : current.name();
        // Only the stored form keeps the bytes: each name below the top is escaped with
        // ForeignByteMark. Volume names, and every name in the shown form, go through Naff.
        QString segment = form == PathForm::Stored && !top ? NativeName::Escaped(LosslessName(name), ForeignByteMark)
                                                           : Naff(name, true, true);
        // Every segment but the item's own ends with ":". Example: the file
        // /media/user/USB/a/b.txt gives "b.txt", then "a:b.txt", then "USB:a:b.txt".
        if (!first || (trailingColon && IsDoss_f(current)))
            segment += QLatin1Char(':');
        text.prepend(segment);
        if (top)
            break;
        current = current.parent();
        first = false;
    }
    return text;
}

FolderItem GetFitemAbsPath(const QString &pathText, bool resolveAlias)
{
    QString text = pathText;
    // A trailing ":" only marks a folder and names nothing.
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    // Once its bytes are back, every ":" left parts two names.
    QStringList components = NativeName::Unescaped(text, ForeignByteMark).split(QLatin1Char(':'));
    for (QString &component : components) {
        // A name with escaped bytes is used exactly as written. Other names go to form C, and then
        // every "/" shown becomes the ":" it stands for on disk.
        if (!NativeName::HoldsForeignBytes(component))
            component = NrmStgEnc(component, -128);
        component = Naff(component, false, true);
    }
    // A text that starts with ":" has an empty first name, which names no volume: nil.
    if (components.isEmpty() || components.first().isEmpty())
        return FolderItem();
    // last indexes the item's own name; the components between 1 and last-1 are the folders on the
    // way to it.
    const int last = int(components.size()) - 1;

    // The folder that holds the item, on the chosen volume.
    FolderItem holder;
    for (const Volume &v : Volumes()) {
        if (!v.visible || !v.readable || !sameVolumeName(v.name, components.first()))
            continue;
        FolderItem walk(v.rootPath);
        bool rejected = false;
        for (int c = 1; c < last && !rejected; ++c) {
            // An empty name in the middle makes walk nil, and this volume is rejected.
            walk = components.at(c).isEmpty() ? FolderItem() : walk.child(components.at(c));
            rejected = !walk.exists();
        }
        if (rejected || !walk.exists())
            continue;
        // A text holding only a volume name gives that volume's mount folder.
        if (last == 0) {
            holder = walk;
            break;
        }
        // Example: "Disque:a::" loses one ":" and splits into "Disque", "a" and "", so no volume
        // can give the item.
        if (components.at(last).isEmpty())
            continue;
        // A volume that holds the item wins at once. Otherwise the first volume that holds its
        // folders is kept as the fallback while the others are tried.
        if (walk.child(components.at(last)).exists()) {
            holder = walk;
            break;
        }
        if (holder.isNull())
            holder = walk;
    }
    if (holder.isNull() || last == 0)
        return holder;
    return holder.child(components.at(last), resolveAlias);
}

QString Naff(const QString &name, bool toDisplay, bool normalise)
{
    QString result = name;
    // The stored form only swaps "/" for ":", with no normalisation and no change to bytes.
    if (!toDisplay)
        return result.replace(QLatin1Char('/'), QLatin1Char(':'));
    result = NativeName::Readable(result);
    // A Linux name can hold ":" but never "/", so the swap can always be undone.
    result.replace(QLatin1Char(':'), QLatin1Char('/'));
    return normalise ? NrmStgEnc(result, -128) : result;
}

QString LosslessName(const QString &name)
{
    // Normalising would leave a name that no longer is the item's own bytes.
    if (NativeName::HoldsForeignBytes(name))
        return QString(name).replace(QLatin1Char(':'), QLatin1Char('/'));
    return Naff(name, true, true);
}

QString NrmStgEnc(const QString &text, qint32 formCode)
{
    if (text.isEmpty())
        return text;
    // -128 is mapped to code 2, form C.
    switch (formCode == -128 ? 2 : formCode) {
    case 0: return text.normalized(QString::NormalizationForm_D);
    case 1: return text.normalized(QString::NormalizationForm_KD);
    case 2: return text.normalized(QString::NormalizationForm_C);
    case 3: return text.normalized(QString::NormalizationForm_KC);
    default: return text;
    }
}

} // namespace Fncts
