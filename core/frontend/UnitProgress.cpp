#include "core/frontend/UnitProgress.h"

#include "common/Numbers.h"
#include "common/RuntimeError.h"
#include "common/TextFile.h"
#include "core/frontend/Blanks.h"
#include "core/frontend/DataFiles.h"
#include "core/frontend/GuardedRead.h"

namespace ket {
namespace {

constexpr int kMaxGrowth = 42;

// A two-character number field of the paper index.
std::int16_t field(const QString &line, int from) { return toInt16(val(QStringView(line).mid(from, 2))); }

} // namespace

PaperIndexHead paperIndexHead(const QString &line1) {
    const QString t = trimBlanks(line1);
    return {field(t, 0), field(t, 2)};
}

UnitCounts unitQuestionCounts(const QString &line2) {
    UnitCounts counts{};
    for (int u = 0; u < kIndexedUnits; ++u) counts[u] = field(line2, 2 * u);
    return counts;
}

QStringList normaliseProgress(const QStringList &lines, const UnitCounts &counts) {
    QStringList out;
    for (int u = 0; u < kProgressLinesWritten; ++u) {
        const QString line = lines.value(u);
        // A line missing from the list counts as empty. "TTF" becomes "TTFFF" for a count of 5 and
        // "TT" for 2. Qt's left() returns the whole string for a negative length, so without the
        // test such a line would gain 42 "F".
        out << (counts[u] < 0 ? line : (line + QString(kMaxGrowth, u'F')).left(counts[u]));
    }
    return out;
}

QStringList refreshUnitProgress(const QString &programDir, const QString &bankPath) {
    const QString path = unitProgressFile(programDir);
    const QStringList lines = readLinesOrNone(path, kProgressLinesRead);
    const QStringList index = readLinesOrNone(dataFilePath(bankPath, filenum::kPaperIndex), 2);
    if (index.size() < 2) return lines;
    const QStringList normalised = normaliseProgress(lines, unitQuestionCounts(index[1]));
    try {
        writeLines(path, normalised);
    } catch (const RuntimeError &) {
        // no "ksdata" folder: the tiles still show the normalised counts
    }
    return normalised;
}

UnitTileCounts unitTileCounts(const QString &progressLine) {
    return {QString::number(trimBlanks(progressLine).size()), QString::number(progressLine.count(u'F'))};
}

} // namespace ket
