/*
 * Splits a file's bytes into lines in one pass, storing only offsets, and reads and writes whole
 * files.
 */
#include "frontend/LineIndex.h"

#include "common/RuntimeError.h"

#include <QFile>
#include <QSaveFile>

#include <cstring>

namespace ket {

LineIndex::LineIndex(QByteArray data) : data_(std::move(data)) {
    const char *p = data_.constData();
    const qsizetype n = data_.size();
    qsizetype i = 0;
    qsizetype lfAt = -1; // the next LF at or after i, remembered across lines
    while (i < n) {
        // memchr for either break character: scanning stays at memory speed
        // on step files of several hundred records.
        if (lfAt < i) {
            const void *lf = std::memchr(p + i, '\n', static_cast<size_t>(n - i));
            lfAt = lf ? static_cast<const char *>(lf) - p : n;
        }
        const void *cr = std::memchr(p + i, '\r', static_cast<size_t>(lfAt - i));
        const qsizetype end = cr ? static_cast<const char *>(cr) - p : lfAt;
        spans_.push_back({i, end - i});
        // CR, LF and CR LF each end one line. For "a\r\nb" the first span is {0, 1}, i jumps to 3,
        // and the second is {3, 1}. A break at the very end adds no empty line.
        i = end + ((end + 1 < n && p[end] == '\r' && p[end + 1] == '\n') ? 2 : 1);
    }
}

// Lines count from 1. The view points into data_, so it must not outlive the index.
QByteArrayView LineIndex::line(int n) const {
    const Span &s = spans_.at(static_cast<size_t>(n - 1));
    return QByteArrayView(data_.constData() + s.start, s.length);
}

QByteArray readFileBytes(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw RuntimeError::fileNotFound(path);
    return f.readAll();
}

// QSaveFile replaces the target only on commit, so a failed write leaves the old file intact.
void writeFileBytes(const QString &path, const QByteArray &bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw RuntimeError(RuntimeError::kPathNotFound, QStringLiteral("Cannot write %1").arg(path));
}

} // namespace ket
