#include "core/scene/TextTable.h"

#include "common/Numbers.h"
#include "common/TextFile.h"

namespace ket::scene {

namespace {
constexpr int kTextStart = 3; // 0-based index of the 4th character

QStringView beforeBar(QStringView s) {
    const qsizetype bar = s.indexOf(u'|');
    return bar < 0 ? s : s.first(bar);
}
} // namespace

bool isNoText(QStringView lineField) { return lineField == u"000"; }

QString fetchTableLine(const QString &tablePath, int n) { return readTextLine(tablePath, n); }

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
