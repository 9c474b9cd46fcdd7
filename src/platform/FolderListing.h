#pragma once

#include "platform/FolderIdentity.h"
#include "platform/FolderItem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One read of a folder: the name of each entry (bytes kept, NativeName) and its
// kind, as the read gives it (d_type; a file status only where the file system
// does not say), and which folder was read. Lookups by name are answered from it,
// without a look at the disk.
class FolderListing
{
public:
    FolderListing() = default; // nothing read

    // A link, a file, nothing at all or a folder that can't be opened, or read to
    // its end, is not read: no entries.
    static FolderListing read(const FolderItem &folder);

    bool isRead() const { return m_identity.valid; }
    // The folder read, taken from the handle that read it.
    const FolderIdentity &identity() const { return m_identity; }

    qsizetype size() const { return m_names.size(); }
    const QString &name(qsizetype i) const { return m_names.at(i); }
    FolderEntry::Kind kind(qsizetype i) const { return m_kinds.at(i); }
    // The entry as an item of the folder read.
    FolderItem item(qsizetype i) const;

    // The entry FolderItem::child takes for name: the exact name, else the one
    // entry equal to it ignoring letter case and Unicode form; -1 for none.
    qsizetype find(const QString &name) const;

    // The entries' positions in the order FolderItem::children gives: letter case
    // ignored, then the exact name. Each name folded once.
    QList<qsizetype> ordered() const;

    // The form in which names are matched ignoring letter case and Unicode form.
    // A name that is not UTF-8 is matched only exactly.
    static QString foldedName(const QString &name);

    // Tests: every entry read as of unknown kind, as some file systems give them.
    static void setKindsUnknown(bool unknown);

private:
    FolderItem m_folder;
    FolderIdentity m_identity;
    QStringList m_names;
    QList<FolderEntry::Kind> m_kinds;
    mutable std::optional<QStringList> m_folded; // folded names, at the first lookup that needs them
};
