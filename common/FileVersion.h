#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

namespace ket {

// What tells one version of a file from the next, read with one stat call:
// the readers that keep a file's content between calls read it again when
// any of these changes.  The files we write are renamed into place, so a
// rewrite also brings a new inode even where the size and the clock's tick
// stay the same.
struct FileVersion {
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const FileVersion &) const = default;
};

// nullopt for a path that names no regular file.
std::optional<FileVersion> fileVersion(const QString &path);

// Whether content read now can be trusted for as long as the version stays:
// a file modified within the last second could be written again within the
// same tick of the file system's clock, in place and with the same size, and
// look unchanged (the care git takes with "racily clean" files).  Any later
// write stamps a modification time past an older one.
bool settledSinceModified(const FileVersion &v);

} // namespace ket
