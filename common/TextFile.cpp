#include "common/TextFile.h"

#include "common/Gbk.h"
#include "common/Lines.h"
#include "common/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>


namespace ket {
namespace {

QByteArray readAll(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw RuntimeError::fileNotFound(path);
    return f.readAll();
}

} // namespace

bool readTextLine(const QString &path, int n, QString &line) {
    const QByteArray data = readAll(path);
    int count = 0;
    bool any = false;
    QByteArrayView last;
    forEachLine(data, [&](QByteArrayView raw) {
        last = raw;
        any = true;
        ++count;
        return count != n;
    });
    if (any) line = fromGbk(last.toByteArray());
    return any;
}

QString readTextLine(const QString &path, int n) {
    QString line;
    readTextLine(path, n, line);
    return line;
}

QStringList readLines(const QString &path, int maxLines) {
    const QByteArray data = readAll(path);
    QStringList out;
    if (maxLines == 0) return out;
    forEachLine(data, [&](QByteArrayView raw) {
        out << fromGbk(raw.toByteArray());
        return maxLines < 0 || out.size() < maxLines;
    });
    return out;
}

QString readFirstLine(const QString &path) {
    QString line;
    if (!readTextLine(path, 1, line))
        throw RuntimeError(RuntimeError::kInputPastEnd, QStringLiteral("Input past end of file: %1").arg(path));
    return line;
}

void writeTextFile(const QString &path, const QString &text) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        const bool dirMissing = !QFileInfo(path).absoluteDir().exists();
        throw RuntimeError(dirMissing ? RuntimeError::kPathNotFound : RuntimeError::kPermission,
                           QStringLiteral("%1: %2").arg(dirMissing ? QStringLiteral("Path not found")
                                                                   : QStringLiteral("Permission denied"),
                                                        path));
    }
    QByteArray bytes = toGbk(text);
    bytes += "\r\n";
    if (f.write(bytes) != bytes.size() || !f.commit())
        throw RuntimeError(RuntimeError::kPermission, QStringLiteral("Cannot write %1").arg(path));
}

void writeLines(const QString &path, const QStringList &lines) {
    QString text;
    for (const QString &l : lines) {
        text += l;
        text += QStringLiteral("\r\n");
    }
    writeTextFile(path, text);
}

bool fileExists(const QString &path) { return QFileInfo(path).isFile(); }

} // namespace ket
