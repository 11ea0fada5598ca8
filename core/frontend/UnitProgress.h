#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace ket {

// Paper index file, the lines the cover reads.
struct PaperIndexHead {
    std::int16_t paperCount = 0; // line 1 trimmed, characters 1-2
    std::int16_t unitCount = 0;  // characters 3-4
};
PaperIndexHead paperIndexHead(const QString &line1);

// Line 2: two characters per unit, unit 0 first; at most 26 units, a short
// line leaves the rest at 0.
constexpr int kIndexedUnits = 26;
using UnitCounts = std::array<int, kIndexedUnits>;
UnitCounts unitQuestionCounts(const QString &line2);

// The unit progress file holds one line of "T"/"F" per unit; readers take at
// most 26 lines, the cover writes back the lines of units 0..24.
constexpr int kProgressLinesRead = 26;
constexpr int kProgressLinesWritten = 25;

// Each unit's line cut or padded with "F" to its question count (a line
// grows by at most 42 characters in one pass).  A negative count leaves the
// line as it was.  Gives the 25 lines to write.
QStringList normaliseProgress(const QStringList &lines, const UnitCounts &counts);

// The cover's pass over the progress file: with the paper index's line 2,
// the file is normalised and rewritten; without a line 2 (index missing,
// empty or of one line) there are no counts to go by and the file stays as
// it is, so the examinee's progress is not cut away.  Returns the lines
// the unit tiles show.  Failures only skip their own step.
QStringList refreshUnitProgress(const QString &programDir, const QString &bankPath);

// What a unit tile shows of its progress line: the question count (length
// after trimming blanks) and the count of "F".
struct UnitTileCounts {
    QString questions;
    QString notDone;
};
UnitTileCounts unitTileCounts(const QString &progressLine);

} // namespace ket
