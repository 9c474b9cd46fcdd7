#include "platform/FolderListing.h"

#include "platform/CaselessKey.h"
#include "platform/NativeName.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::atomic<bool> kindsUnknown { false };

FolderEntry::Kind kindOf(int dirFd, const char *name, unsigned char type)
{
    if (!kindsUnknown.load(std::memory_order_relaxed)) {
        switch (type) {
        case DT_REG: return FolderEntry::Kind::File;
        case DT_DIR: return FolderEntry::Kind::Folder;
        case DT_LNK: return FolderEntry::Kind::Link;
        case DT_UNKNOWN: break;
        default: return FolderEntry::Kind::Other;
        }
    }
    // The file system does not say: one status, of the entry itself.
    struct stat st;
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return FolderEntry::Kind::Gone;
    if (S_ISREG(st.st_mode))
        return FolderEntry::Kind::File;
    if (S_ISDIR(st.st_mode))
        return FolderEntry::Kind::Folder;
    return S_ISLNK(st.st_mode) ? FolderEntry::Kind::Link : FolderEntry::Kind::Other;
}

bool isDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

} // namespace

FolderListing FolderListing::read(const FolderItem &folder)
{
    FolderListing listing;
    if (folder.isNull())
        return listing;
    listing.m_folder = folder;
    const int fd = ::open(NativeName::Encode(folder.path()).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return listing;
    // The entries are read straight from the handle: a directory stream would ask
    // for its status once more.
    const FolderIdentity identity = FolderIdentity::ofHandle(fd);
    if (!identity.valid) {
        ::close(fd);
        return listing;
    }
    alignas(8) char buffer[32768];
    for (;;) {
        const ssize_t length = ::getdents64(fd, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR)
            continue;
        if (length < 0) {
            // Part of a folder is no listing of it: read as one that can't be listed.
            ::close(fd);
            return FolderListing();
        }
        if (length == 0)
            break;
        const auto entryAt = [&](ssize_t at) { return reinterpret_cast<const struct dirent64 *>(buffer + at); };
        qsizetype count = 0;
        for (ssize_t at = 0; at < length && entryAt(at)->d_reclen > 0; ++count)
            at += entryAt(at)->d_reclen;
        listing.m_names.reserve(listing.m_names.size() + count);
        listing.m_kinds.reserve(listing.m_kinds.size() + count);
        for (ssize_t at = 0; at < length && entryAt(at)->d_reclen > 0;) {
            const struct dirent64 *entry = entryAt(at);
            at += entry->d_reclen;
            // As readdir does: no inode is an entry deleted, "." and ".." are no children.
            if (entry->d_ino == 0 || isDotOrDotDot(entry->d_name))
                continue;
            listing.m_names.append(NativeName::Decode(QByteArrayView(entry->d_name, qsizetype(std::strlen(entry->d_name)))));
            listing.m_kinds.append(kindOf(fd, entry->d_name, entry->d_type));
        }
    }
    ::close(fd);
    listing.m_identity = identity;
    return listing;
}

FolderItem FolderListing::item(qsizetype i) const
{
    return m_folder.entryItem(m_names.at(i));
}

qsizetype FolderListing::find(const QString &name) const
{
    if (!FolderItem::isChildName(name))
        return -1;
    if (const qsizetype exact = m_names.indexOf(name); exact >= 0)
        return exact;
    if (!m_folded) {
        m_folded.emplace();
        m_folded->reserve(m_names.size());
        for (const QString &n : m_names)
            m_folded->append(foldedName(n));
    }
    const QString folded = foldedName(name);
    qsizetype found = -1;
    for (qsizetype i = 0; i < m_folded->size(); ++i) {
        if (m_folded->at(i) != folded)
            continue;
        if (found >= 0)
            return -1; // more than one: none is the one meant
        found = i;
    }
    return found;
}

QList<qsizetype> FolderListing::ordered() const
{
    // Every key in one buffer; its first eight bytes, big-endian, settle most
    // comparisons without a look at the buffer.
    struct Keyed
    {
        quint64 head;
        size_t start;
        size_t length;
        qsizetype index;
    };
    std::string keys;
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(m_names.size()));
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        const size_t start = keys.size();
        AppendCaselessBytes(m_names.at(i), keys);
        const size_t length = keys.size() - start;
        quint64 head = 0;
        for (size_t b = 0; b < 8; ++b)
            head = (head << 8) | (b < length ? quint64(uchar(keys[start + b])) : 0);
        keyed.push_back({ head, start, length, i });
    }
    const std::string_view all(keys);
    std::sort(keyed.begin(), keyed.end(), [&](const Keyed &a, const Keyed &b) {
        if (a.head != b.head)
            return a.head < b.head;
        const int c = all.substr(a.start, a.length).compare(all.substr(b.start, b.length));
        return c != 0 ? c < 0 : m_names.at(a.index) < m_names.at(b.index);
    });
    QList<qsizetype> order;
    order.reserve(m_names.size());
    for (const Keyed &k : keyed)
        order.append(k.index);
    return order;
}

QString FolderListing::foldedName(const QString &name)
{
    // An ASCII name is its own normal form and folds to its lower case: lowered
    // here, without the Unicode tables, as most card names are ASCII.
    QString lowered = name;
    QChar *letters = nullptr;
    qsizetype i = 0;
    for (; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (c >= 0x80)
            break;
        if (c >= u'A' && c <= u'Z') {
            if (!letters)
                letters = lowered.data();
            letters[i] = QChar(char16_t(c + (u'a' - u'A')));
        }
    }
    if (i == name.size())
        return lowered;
    // Normalising would turn the bytes of a name that is not UTF-8 into U+FFFD,
    // alike for every such name.
    if (NativeName::HoldsForeignBytes(name))
        return name;
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

void FolderListing::setKindsUnknown(bool unknown)
{
    kindsUnknown.store(unknown, std::memory_order_relaxed);
}
