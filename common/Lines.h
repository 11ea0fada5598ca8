#pragma once
#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <cstring>

namespace ket {

// Walks the lines of a file's bytes: CR LF, a lone CR or a lone LF ends a
// line, and a break at the very end makes no further line.  `visit` gets each
// line's bytes and returns false to stop.  Line ends are found with memchr
// (the next CR and the next LF are remembered) so long files are scanned at
// memory speed.
template <typename Visit>
void forEachLine(QByteArrayView data, Visit visit) {
    const char *p = data.data();
    const qsizetype n = data.size();
    auto find = [&](char c, qsizetype from) -> qsizetype {
        const void *hit = std::memchr(p + from, c, static_cast<size_t>(n - from));
        return hit ? static_cast<const char *>(hit) - p : n;
    };
    qsizetype nextCR = -1, nextLF = -1;
    qsizetype i = 0;
    while (i < n) {
        if (nextCR < i) nextCR = find('\r', i);
        if (nextLF < i) nextLF = find('\n', i);
        qsizetype j = std::min(nextCR, nextLF);
        const QByteArrayView raw(p + i, j - i);
        if (j < n) j += (p[j] == '\r' && j + 1 < n && p[j + 1] == '\n') ? 2 : 1;
        i = j;
        if (!visit(raw)) return;
    }
}

} // namespace ket
