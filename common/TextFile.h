#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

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

// Reads a whole file; throws RuntimeError naming it when it cannot be opened.
QByteArray readFileBytes(const QString &path);

// The one writer of every file the program writes: the new content goes to a
// temporary file beside the old one that is then renamed over it, so a crash
// leaves either the old file or the new one.  A refused write throws the
// RuntimeError of what happened: permission denied (70), path not found (76),
// disk full (61), any other failure a path/file access error (75).
void writeFileBytes(const QString &path, const QByteArray &bytes);

// Replaces the whole file with `text` and one line break.
void writeTextFile(const QString &path, const QString &text);
// Writes each line followed by CR LF, as one text; the closing line break of
// writeTextFile makes the file end with an empty line.
void writeLines(const QString &path, const QStringList &lines);

bool fileExists(const QString &path);

} // namespace ket
