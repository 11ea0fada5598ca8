/*
 * Wraps the text readers so that a RuntimeError becomes an empty result, while an exception of
 * another type still reaches the caller.
 */
#include "core/frontend/GuardedRead.h"

#include "common/RuntimeError.h"
#include "common/TextFile.h"

namespace ket {

QStringList readLinesOrNone(const QString &path, int maxLines) {
    try {
        return readLines(path, maxLines);
    } catch (const RuntimeError &) {
        return {};
    }
}

QString firstLineOrEmpty(const QString &path) {
    try {
        return readFirstLine(path);
    } catch (const RuntimeError &) {
        return {};
    }
}

} // namespace ket
