#pragma once
// What every fuzz target needs: a scratch folder for the files a reader
// opens by name, and the rule for which failures are expected.
#include "common/Gbk.h"
#include "common/Lines.h"
#include "common/RuntimeError.h"
#include "common/TextFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace ket::fuzz {

inline QByteArray bytesOf(const std::uint8_t *data, size_t size) {
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// One folder per process, emptied by nobody: each input overwrites the files.
inline const QString &scratch() {
    static QTemporaryDir dir;
    static const QString path = dir.path();
    return path;
}

inline QString scratchFile(const QString &name) { return scratch() + QLatin1Char('/') + name; }

inline QString writeScratch(const QString &name, const QByteArray &bytes) {
    const QString path = scratchFile(name);
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(bytes);
    return path;
}

// Writes a file at a path inside the scratch folder.
inline void writeScratchPath(const QString &path, const QByteArray &bytes) {
    if (!path.startsWith(scratch() + QLatin1Char('/'))) std::abort();
    writeScratch(path.mid(scratch().size() + 1), bytes);
}

// The program folder and its data folder, for the readers that take them.
inline QString programFolder() { return scratchFile(QStringLiteral("program")); }
inline QString bankFolder() { return programFolder() + QStringLiteral("/bank/"); }

// A reader may refuse a corrupt file with a RuntimeError (the guarded
// statement that called it is skipped, an unguarded one ends with a message);
// anything else escaping is a fault and stops the fuzzer.
template <class F>
void expectOnlyRuntimeErrors(F &&f) {
    try {
        std::forward<F>(f)();
    } catch (const RuntimeError &) {
    }
}

// Splits one input into `n` files at each "\n====\n", so the fuzzer mutates
// several related files at once; missing parts are empty.
inline std::vector<QByteArray> parts(const QByteArray &input, int n) {
    std::vector<QByteArray> out;
    qsizetype from = 0;
    static const QByteArray kCut("\n====\n");
    for (int i = 0; i < n; ++i) {
        const qsizetype at = i + 1 < n ? input.indexOf(kCut, from) : -1;
        if (from > input.size()) {
            out.emplace_back();
        } else if (at < 0) {
            out.push_back(input.mid(from));
            from = input.size() + 1;
        } else {
            out.push_back(input.mid(from, at - from));
            from = at + kCut.size();
        }
    }
    return out;
}

// A target's own check failed: says which, then stops the fuzzer so the
// input is kept as a crashing one.
[[noreturn]] inline void broken(const char *what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
inline void check(bool holds, const char *what) {
    if (!holds) broken(what);
}

// The raw lines of some bytes as the text reader splits them.
inline std::vector<QByteArray> byteLines(const QByteArray &bytes) {
    std::vector<QByteArray> lines;
    ket::forEachLine(bytes, [&](QByteArrayView raw) {
        lines.push_back(raw.toByteArray());
        return true;
    });
    return lines;
}

inline QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A well-formed line of a module text file: GBK that reads and writes back
// to the same bytes, no longer than the readers keep of a line.  A rewrite
// must keep such lines byte for byte; a corrupt byte may come back as the
// '?' the conversion makes of it, a longer line cut.
inline bool wellFormedLine(const QByteArray &raw) { return ket::toGbk(ket::decodeLine(raw)) == raw; }

// A small signed number from two bytes of the input (0 past its end).
inline int int16At(const QByteArray &bytes, qsizetype at) {
    if (at + 1 >= bytes.size()) return 0;
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                     static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}
inline int byteAt(const QByteArray &bytes, qsizetype at) {
    return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0;
}

} // namespace ket::fuzz
