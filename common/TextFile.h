#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace ket {

// Text files of the module: GBK, lines ending in CR LF (a lone CR or LF is
// accepted on reading).  Every function opens, reads or writes and closes the
// file within the call.  A file that cannot be opened throws RuntimeError.

// Line n (1-based) of the file, read from the start; the last line read when
// the file is shorter.  An empty file reads no line and leaves `line` as it
// was; returns whether any line was read.
bool readTextLine(const QString &path, int n, QString &line);
// The same for a fresh variable: empty when the file reads no line.
QString readTextLine(const QString &path, int n);

// The first `maxLines` lines (all when maxLines < 0).
QStringList readLines(const QString &path, int maxLines = -1);

// A plain read of line 1 without the end-of-file test: an empty file fails
// like a missing one.
QString readFirstLine(const QString &path);

// The bytes of the regular file at `path` (a link to one counts); nullopt
// when there is none or it cannot be read.  A folder, a named pipe or a
// device in a module file's place reads as a missing file.
std::optional<QByteArray> readRegularFile(const QString &path);
// Reads a whole file; throws RuntimeError naming it when it is missing or
// cannot be read, as readRegularFile tells.
QByteArray readFileBytes(const QString &path);

// The longest line a module text file carries into the program, in
// characters.  Real lines (question texts, step records, answers, encoded
// descriptor lines) stay far below it; a corrupt or hostile bank's
// megabyte line would keep a window laying it out for minutes, as text
// layout cost grows with the square of a line.  Longer lines are cut.
inline constexpr qsizetype kMaxLineLength = 4096;
// One line's bytes as text, cut to kMaxLineLength.  Every reader of the
// module's text lines decodes them through it.
QString decodeLine(QByteArrayView raw);

// The module folder the program runs on (its program folder).  Module
// folders are unpacked from downloads, so any file in one may be a link
// leading anywhere: once the folder is set, every write stays inside it.
void setModuleFolder(const QString &folder);
QString moduleFolder();

// The one writer of every file the program writes: the new content goes to a
// temporary file beside the old one that is then renamed over it, the file
// synced before and its folder after the rename, so a crash or a power cut
// leaves either the old file or the new one, and the new one once the write
// has returned.  It changes only a regular file
// inside the module folder (inside the file's own folder while none is set):
// a new file is created, an old one replaced, and a link to a regular file
// inside writes that file and stays a link.  A link that leads out of the
// folder, nowhere or to anything but a regular file, a device or a pipe in
// the file's place, and a file whose folder lies outside are refused as a
// file the user may not write is, and nothing changes.  A refused write
// throws the RuntimeError of what happened: permission denied (70), path not
// found (76), disk full (61), any other failure (a folder in the file's
// place) a path/file access error (75).
void writeFileBytes(const QString &path, const QByteArray &bytes);
// The same write kept inside `folder` instead: for a file of the user's
// outside the module, the desktop launcher.
void writeFileBytesInside(const QString &folder, const QString &path, const QByteArray &bytes);

// Replaces the whole file with `text` and one line break.
void writeTextFile(const QString &path, const QString &text);
// Writes each line followed by CR LF, as one text; the closing line break of
// writeTextFile makes the file end with an empty line.
void writeLines(const QString &path, const QStringList &lines);

bool fileExists(const QString &path);

} // namespace ket
