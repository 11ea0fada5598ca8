#include "core/scene/TextTable.h"

#include "common/FileVersion.h"
#include "common/Gbk.h"
#include "common/Lines.h"
#include "common/Numbers.h"
#include "common/TextFile.h"

#include <vector>

namespace ket::scene {

namespace {
constexpr int kTextStart = 3; // 0-based index of the 4th character

// The table's lines as last read, split but not decoded.  The typing checks
// look up the answer on every keystroke, and reading the file from the top
// each time was the most of a check; the copy serves while the file keeps
// its version, and a file modified this very second is read anew each time.
struct TableCopy {
    QString path;
    FileVersion version;
    QByteArray bytes;
    std::vector<QByteArrayView> lines; // into bytes
};

TableCopy &tableCopy() {
    static TableCopy copy;
    return copy;
}

// Null when the file cannot be kept (missing, or modified just now).
const TableCopy *currentCopy(const QString &tablePath) {
    TableCopy &copy = tableCopy();
    const std::optional<FileVersion> version = fileVersion(tablePath);
    if (!version || !settledSinceModified(*version)) {
        copy = {};
        return nullptr;
    }
    if (copy.path == tablePath && copy.version == *version) return &copy;
    copy = {};
    copy.bytes = readFileBytes(tablePath);
    forEachLine(copy.bytes, [&](QByteArrayView raw) {
        copy.lines.push_back(raw);
        return true;
    });
    copy.path = tablePath;
    copy.version = *version;
    return &copy;
}

QStringView beforeBar(QStringView s) {
    const qsizetype bar = s.indexOf(u'|');
    return bar < 0 ? s : s.first(bar);
}
} // namespace

bool isNoText(QStringView lineField) { return lineField == u"000"; }

QString fetchTableLine(const QString &tablePath, int n) {
    const TableCopy *copy = currentCopy(tablePath);
    if (!copy) return readTextLine(tablePath, n);
    if (copy->lines.empty()) return {};
    // As readTextLine: past the end (or line 0), the last line.
    const qsizetype count = static_cast<qsizetype>(copy->lines.size());
    return decodeLine(n >= 1 && n <= count ? copy->lines[static_cast<size_t>(n - 1)] : copy->lines.back());
}

std::optional<QString> fetchNumberedLine(const QString &tablePath, QStringView lineField) {
    if (isNoText(lineField)) return std::nullopt;
    return fetchTableLine(tablePath, toInt16(val(lineField)));
}

QString lineText(QStringView line) { return line.mid(kTextStart).toString(); }

QString initialText(QStringView line) { return lineText(beforeBar(line)); }

AcceptedAnswers acceptedAnswers(QStringView line) {
    const QString text = lineText(line);
    const qsizetype bar = text.indexOf(u'|');
    if (bar < 0) return {text, text};
    return {text.first(bar), text.mid(bar + 1)};
}

QString wholeText(QStringView line) { return lineText(line); }

QString typedText(QStringView line) { return beforeBar(QStringView(lineText(line))).toString(); }

QStringList listItems(QStringView line) { return lineText(line).split(u'|'); }

} // namespace ket::scene
