#include "core/frontend/LineIndex.h"

#include "common/Lines.h"
#include "common/RuntimeError.h"

#include <QFile>
#include <QSaveFile>


namespace ket {

LineIndex::LineIndex(QByteArray data) : data_(std::move(data)) {
    const char *base = data_.constData();
    forEachLine(data_, [&](QByteArrayView raw) {
        spans_.push_back({raw.data() - base, raw.size()});
        return true;
    });
}

QByteArrayView LineIndex::line(int n) const {
    const Span &s = spans_.at(static_cast<size_t>(n - 1));
    return QByteArrayView(data_.constData() + s.start, s.length);
}

QByteArray readFileBytes(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw RuntimeError::fileNotFound(path);
    return f.readAll();
}

void writeFileBytes(const QString &path, const QByteArray &bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw RuntimeError(RuntimeError::kPathNotFound, QStringLiteral("Cannot write %1").arg(path));
}

} // namespace ket
