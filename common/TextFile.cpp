#include "common/TextFile.h"

#include "common/Gbk.h"
#include "common/Lines.h"
#include "common/RuntimeError.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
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

// A fresh file beside the target, created with the usual mode (the umask
// applies); returns its descriptor, or -1 with errno set.
int createTemporary(const QByteArray &target, QByteArray &name) {
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + '.' + QByteArray::number(::getpid()) + '.' + QByteArray::number(++serial) + ".tmp";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// A write killed half-way leaves its temporary beside the file for ever:
// the next write of the same file removes those of processes that no longer
// run.  A live process's temporary (its write may be under way) stays.
void removeStaleTemporaries(const QByteArray &target) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : target.left(std::max<qsizetype>(slash, 1));
    const QByteArray prefix = target.mid(slash + 1) + '.';
    DIR *dir = ::opendir(folder.constData());
    if (!dir) return;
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
        const QByteArray path = folder + '/' + name;
        struct stat st {};
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.constData());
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

// A link is followed to the file it names, so that the link stays a link.
QString linkedFile(const QString &path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 64 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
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

void writeFileBytes(const QString &path, const QByteArray &bytes) {
    const QByteArray target = QFile::encodeName(linkedFile(path));
    struct stat old {};
    const bool replacing = ::stat(target.constData(), &old) == 0;
    // A file the user may not write stays as it is, even where the folder
    // would allow replacing it.
    if (replacing && ::access(target.constData(), W_OK) != 0) throw writeRefused(errno, path);
    removeStaleTemporaries(target);
    QByteArray temporary;
    const int fd = createTemporary(target, temporary);
    if (fd < 0) throw writeRefused(errno, path);
    bool written = writeAll(fd, bytes) && (!replacing || ::fchmod(fd, old.st_mode & 07777) == 0) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.constData(), target.constData()) == 0) return;
    if (written) error = errno;
    ::unlink(temporary.constData());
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
