/*
 * Plants a known set of files, folders and a link in a folder and records them, so a test can show
 * that code working elsewhere left this folder alone. walk maps each entry's relative path to a
 * short description, recursing into subfolders. snapshot wraps walk, and mtimes adds each entry's
 * modification time in nanoseconds.
 */
#include "OutsideMarker.h"

#include "TestSupport.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void walk(const QByteArray &folder, const QByteArray &relative, QMap<QByteArray, QByteArray> &out)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir) {
        // An unreadable folder gets a marker under its own path; an unreadable root is keyed by
        // the empty path.
        out.insert(relative, "<unreadable>");
        return;
    }
    // All names are read and the folder is closed before recursing, so only one folder stream is
    // open at a time.
    QList<QByteArray> names;
    while (const dirent *d = ::readdir(dir)) {
        const QByteArray name(d->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    for (const QByteArray &name : names) {
        const QByteArray full = folder + '/' + name;
        const QByteArray rel = relative.isEmpty() ? name : relative + '/' + name;
        struct stat st;
        // lstat describes a link itself, not its target; an entry that vanishes between listing
        // and lstat is skipped.
        if (::lstat(full.constData(), &st) != 0)
            continue;
        if (S_ISLNK(st.st_mode)) {
            QByteArray target(4096, '\0');
            // readlink writes no terminating zero, so only its n bytes are kept; a failure gives
            // an empty target.
            const ssize_t n = ::readlink(full.constData(), target.data(), size_t(target.size()));
            out.insert(rel, "link:" + target.left(n < 0 ? 0 : n));
        } else if (S_ISDIR(st.st_mode)) {
            out.insert(rel, "folder");
            walk(full, rel, out);
        } else {
            QByteArray bytes;
            // A file that cannot be opened, or a link reached by O_NOFOLLOW, is recorded as
            // "file:" with no bytes; otherwise the loop reads until end of file or an error.
            const int fd = ::open(full.constData(), O_RDONLY | O_NOFOLLOW);
            char buffer[4096];
            ssize_t n;
            while (fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0)
                bytes.append(buffer, n);
            if (fd >= 0)
                ::close(fd);
            out.insert(rel, "file:" + bytes);
        }
    }
}

} // namespace

OutsideMarker::OutsideMarker(const QString &path)
    : m_path(path)
{
    using TestSupport::WriteFile;
    // The && chain stops at the first failure. The entries include a folder named like a picture
    // ("Fond.png") and a card-like file whose bytes are not a picture.
    const bool made = WriteFile(this->path("keep.txt"), "keep me\n") && WriteFile(this->path("Garde.doc"), "doc")
        && WriteFile(this->path("Cartes/Garde.doc"), "card doc") && WriteFile(this->path("Cartes/Ours-1.png"), "png")
        && WriteFile(this->path("Fond.png/inside.txt"), "inside") && WriteFile(this->path("Sub/deep/b.txt"), "deep")
        && TestSupport::MakeLink(QStringLiteral("keep.txt"), this->path("lien"));
    if (!made)
        qFatal("OutsideMarker: can't make %s", qPrintable(path));
    // This snapshot is the state that later snapshots are compared to.
    m_made = snapshot(m_path);
}

QMap<QByteArray, QByteArray> OutsideMarker::snapshot(const QString &folder)
{
    QMap<QByteArray, QByteArray> out;
    walk(QFile::encodeName(folder), QByteArray(), out);
    return out;
}

QMap<QByteArray, qint64> OutsideMarker::mtimes(const QString &folder)
{
    QMap<QByteArray, qint64> out;
    const QByteArray root = QFile::encodeName(folder);
    // The empty path stands for folder itself, so its time is recorded too.
    QList<QByteArray> rels { QByteArray() };
    for (const QByteArray &rel : snapshot(folder).keys())
        rels.append(rel);
    for (const QByteArray &rel : rels) {
        struct stat st;
        const QByteArray full = rel.isEmpty() ? root : root + '/' + rel;
        if (::lstat(full.constData(), &st) == 0)
            out.insert(rel, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
    }
    return out;
}
