/*
 * Takes a file's identity, size and times from stat as a value to compare, and tells whether its
 * modification time is already old enough to rely on.
 */
#include "common/FileVersion.h"

#include <QFile>

#include <sys/stat.h>

#include <ctime>

namespace ket {

namespace {
constexpr qint64 kNsPerSecond = 1'000'000'000;
// Longer than the coarsest clock a file system keeps times with (one second).
constexpr qint64 kSettlingNs = kNsPerSecond;

qint64 nanoseconds(const timespec &t) { return static_cast<qint64>(t.tv_sec) * kNsPerSecond + t.tv_nsec; }
} // namespace

std::optional<FileVersion> fileVersion(const QString &path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file is accepted, while a directory is
    // not.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileVersion{static_cast<quint64>(st.st_ino), static_cast<qint64>(st.st_size), nanoseconds(st.st_mtim),
                       nanoseconds(st.st_ctim)};
}

bool settledSinceModified(const FileVersion &v) {
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // A modification time ahead of the clock gives a negative difference and so counts as not
    // settled.
    return nanoseconds(now) - v.modifiedNs > kSettlingNs;
}

} // namespace ket
