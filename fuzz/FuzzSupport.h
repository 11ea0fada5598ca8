#pragma once
// What every fuzz target needs: a scratch folder for the files a reader
// opens by name, and the rule for which failures are expected.
#include "common/RuntimeError.h"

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

} // namespace ket::fuzz
