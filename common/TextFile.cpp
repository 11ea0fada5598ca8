#include "common/TextFile.h"

#include "common/Gbk.h"
#include "common/Lines.h"
#include "common/RuntimeError.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>


namespace ket {
namespace {

RuntimeError writeRefused(int error, const QString &path) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return RuntimeError(RuntimeError::kPermission, QStringLiteral("Permission denied: %1").arg(path));
    case ENOENT:
    case ENOTDIR:
        return RuntimeError(RuntimeError::kPathNotFound, QStringLiteral("Path not found: %1").arg(path));
    case ENOSPC:
    case EDQUOT:
        return RuntimeError(RuntimeError::kDiskFull, QStringLiteral("Disk full: %1").arg(path));
    default:
        return RuntimeError(RuntimeError::kPathFileAccess, QStringLiteral("Path/File access error: %1").arg(path));
    }
}

// A fresh file beside the target in `folder`, created with the usual mode
// (the umask applies) and never through a link; returns its descriptor, or
// -1 with errno set.
int createTemporary(int folder, const QByteArray &target, QByteArray &name) {
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + '.' + QByteArray::number(::getpid()) + '.' + QByteArray::number(++serial) + ".tmp";
        const int fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// A write killed half-way leaves its temporary beside the file for ever:
// the next write of the same file removes those of processes that no longer
// run.  A live process's temporary (its write may be under way) stays.
void removeStaleTemporaries(int folder, const QByteArray &target) {
    const int listing = ::dup(folder);
    if (listing < 0) return;
    DIR *dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    const QByteArray prefix = target + '.';
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix) || !name.endsWith(".tmp")) continue;
        // <name>.<pid>.<serial>.tmp, both numbers in digits only.
        const QList<QByteArray> parts = name.sliced(prefix.size(), name.size() - prefix.size() - 4).split('.');
        const auto digits = [](const QByteArray &t) {
            return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        if (parts.size() != 2 || !digits(parts[0]) || !digits(parts[1])) continue;
        bool pidOk = false;
        const qlonglong pid = parts[0].toLongLong(&pidOk);
        if (!pidOk || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) continue;
        if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(folder, name.constData(), 0);
    }
    ::closedir(dir);
}

bool writeAll(int fd, const QByteArray &bytes) {
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

// The real place of a path, every link and "." or ".." resolved; empty
// when it leads nowhere.
QByteArray realPlace(const QByteArray &path) {
    char *real = ::realpath(path.constData(), nullptr);
    if (!real) return {};
    QByteArray place(real);
    ::free(real);
    return place;
}

struct ClosedWithScope {
    int fd;
    ~ClosedWithScope() { ::close(fd); }
};

bool sameNode(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the open folder `place` is `root` or lies below it, by the
// folders themselves and not by their names: walking up through ".." from
// the folder as it is now, whatever path opened it, until the root or the
// top of the file system.  A link swapped in on the way changes nothing, and
// nothing needs /proc, which a container or sandbox may not have.
bool isInside(int place, const QByteArray &root) {
    struct stat top {};
    if (root.isEmpty() || ::stat(root.constData(), &top) != 0 || !S_ISDIR(top.st_mode)) return false;
    int folder = ::dup(place);
    for (int depth = 0; folder >= 0; ++depth) {
        const ClosedWithScope closeFolder{folder};
        struct stat here {}, up {};
        if (::fstat(folder, &here) != 0) return false;
        if (sameNode(here, top)) return true;
        // The top of the file system is its own "..".  A path has fewer
        // folders than characters: a real walk ends long before the limit.
        if (depth == PATH_MAX || ::fstatat(folder, "..", &up, 0) != 0 || sameNode(up, here)) return false;
        folder = ::openat(folder, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    return false;
}

QString &moduleFolderSetting() {
    static QString folder;
    return folder;
}

} // namespace

std::optional<QByteArray> readRegularFile(const QString &path) {
    // Opened without waiting: a named pipe would otherwise block the open
    // until some writer came, for ever on a start-up with no window yet.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        QFile f;
        if (f.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) bytes = f.readAll();
    }
    ::close(fd);
    return bytes;
}

QByteArray readFileBytes(const QString &path) {
    std::optional<QByteArray> bytes = readRegularFile(path);
    if (!bytes) throw RuntimeError::fileNotFound(path);
    return *std::move(bytes);
}

QString decodeLine(QByteArrayView raw) {
    // A character takes at most four bytes: the bytes kept still give
    // kMaxLineLength whole characters before any cut one.
    QString line = fromGbk(raw.first(std::min<qsizetype>(raw.size(), 4 * kMaxLineLength)).toByteArray());
    if (line.size() > kMaxLineLength) line.truncate(kMaxLineLength);
    return line;
}

void setModuleFolder(const QString &folder) { moduleFolderSetting() = folder; }

QString moduleFolder() { return moduleFolderSetting(); }

void writeFileBytes(const QString &path, const QByteArray &bytes) {
    const QString folder = moduleFolder();
    writeFileBytesInside(folder.isEmpty() ? QFileInfo(path).absolutePath() : folder, path, bytes);
}

void writeFileBytesInside(const QString &folder, const QString &path, const QByteArray &bytes) {
    QByteArray target = QFile::encodeName(path);
    struct stat entry {};
    // A link writes the file it leads to and stays a link; where that file
    // lies is checked like any other.
    const bool throughLink = ::lstat(target.constData(), &entry) == 0 && S_ISLNK(entry.st_mode);
    if (throughLink) {
        target = realPlace(target);
        if (target.isEmpty()) throw writeRefused(EACCES, path);
    }
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray name = target.mid(slash + 1);
    if (name.isEmpty()) throw writeRefused(EISDIR, path);
    const QByteArray parent = slash < 0 ? QByteArray(".") : target.left(std::max<qsizetype>(slash, 1));
    // Everything below works in the folder opened here, checked where it
    // really is: a link swapped in on the way cannot lead the write out.
    const int dir = ::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) throw writeRefused(errno, path);
    const ClosedWithScope closeDir{dir};
    if (!isInside(dir, QFile::encodeName(folder))) throw writeRefused(EACCES, path);

    struct stat old {};
    const bool replacing = ::fstatat(dir, name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!replacing && errno != ENOENT) throw writeRefused(errno, path);
    if (replacing && S_ISDIR(old.st_mode) && !throughLink) throw writeRefused(EISDIR, path);
    // What the readers take for a missing file (a device, a pipe) never
    // becomes one; nor does a link put in the file's place meanwhile.
    if (replacing && !S_ISREG(old.st_mode)) throw writeRefused(EACCES, path);
    // A file the user may not write stays as it is, even where the folder
    // would allow replacing it.
    if (replacing && ::faccessat(dir, name.constData(), W_OK, 0) != 0) throw writeRefused(errno, path);
    removeStaleTemporaries(dir, name);
    QByteArray temporary;
    const int fd = createTemporary(dir, name, temporary);
    if (fd < 0) throw writeRefused(errno, path);
    bool written = writeAll(fd, bytes) && (!replacing || ::fchmod(fd, old.st_mode & 07777) == 0) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    // A rename replaces the name in the folder and never follows a link.
    if (written && ::renameat(dir, temporary.constData(), dir, name.constData()) == 0) {
        // The new name lives in the folder: until the folder is synced too,
        // a power cut may bring back the old file after "written".  A file
        // system that keeps nothing to sync for a folder says so (EINVAL).
        if (::fsync(dir) == 0 || errno == EINVAL) return;
        throw writeRefused(errno, path);
    }
    if (written) error = errno;
    ::unlinkat(dir, temporary.constData(), 0);
    throw writeRefused(error, path);
}

bool readTextLine(const QString &path, int n, QString &line) {
    const QByteArray data = readFileBytes(path);
    int count = 0;
    bool any = false;
    QByteArrayView last;
    forEachLine(data, [&](QByteArrayView raw) {
        last = raw;
        any = true;
        ++count;
        return count != n;
    });
    if (any) line = decodeLine(last);
    return any;
}

QString readTextLine(const QString &path, int n) {
    QString line;
    readTextLine(path, n, line);
    return line;
}

QStringList readLines(const QString &path, int maxLines) {
    const QByteArray data = readFileBytes(path);
    QStringList out;
    if (maxLines == 0) return out;
    forEachLine(data, [&](QByteArrayView raw) {
        out << decodeLine(raw);
        return maxLines < 0 || out.size() < maxLines;
    });
    return out;
}

QString readFirstLine(const QString &path) {
    QString line;
    if (!readTextLine(path, 1, line))
        throw RuntimeError(RuntimeError::kInputPastEnd, QStringLiteral("Input past end of file: %1").arg(path));
    return line;
}

void writeTextFile(const QString &path, const QString &text) {
    QByteArray bytes = toGbk(text);
    bytes += "\r\n";
    writeFileBytes(path, bytes);
}

void writeLines(const QString &path, const QStringList &lines) {
    QString text;
    for (const QString &l : lines) {
        text += l;
        text += QStringLiteral("\r\n");
    }
    writeTextFile(path, text);
}

bool fileExists(const QString &path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace ket
