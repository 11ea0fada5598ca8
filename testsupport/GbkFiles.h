#pragma once
// Text files as the module holds them, for tests: GBK bytes exactly as
// given, lines ended by CR LF.  Qt Core only, so that the logic tests,
// which link no test support, share it too.
#include "common/Gbk.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace ket::test {

// Lines each ended by CR LF, as the bank's files hold them.
inline QString crlf(const QStringList &lines) {
    QString s;
    for (const QString &l : lines) s += l + QStringLiteral("\r\n");
    return s;
}

// Writes `text` as GBK bytes; false when the file cannot be written.
inline bool writeGbkFile(const QString &path, const QString &text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(toGbk(text)) >= 0;
}

// The file's text, or "<missing>" when it cannot be read.
inline QString readGbkFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? fromGbk(f.readAll()) : QStringLiteral("<missing>");
}

} // namespace ket::test
