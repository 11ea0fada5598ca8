/*
 * Places the cover's tiles and makes their texts. tileGrid scales a design row once, tilePlace
 * then works on whole numbers only, and the offered counts bound the tile indices. readExamRecords
 * pads its list so that paperRecordText can pick lines by paper.
 */
#include "core/frontend/CoverTiles.h"

#include "common/Numbers.h"
#include "core/frontend/DataFiles.h"
#include "core/frontend/GuardedRead.h"

#include <algorithm>

namespace ket {
namespace {

// Paper must stay first: tileGridRow picks by position, not by the kind field.
const TileGridRow kGrids[] = {
    {TileKind::Paper, 14, 2, 390, 120, 5700, 1080},
    {TileKind::Unit, 21, 3, 480, 120, 3720, 1080},
};

} // namespace

const TileGridRow &tileGridRow(TileKind kind) { return kGrids[kind == TileKind::Paper ? 0 : 1]; }

TileGrid tileGrid(TileKind kind, double scaleX, double scaleY) {
    const TileGridRow &r = tileGridRow(kind);
    // At scale 1.25 the paper origin 487.5 becomes 488 and the pitch is 7125, so tile 1 lies at
    // 7613. Rounding each tile's own 7612.5 would give 7612, and gaps could differ by one.
    return {r.columns, roundHalfEven(r.originX * scaleX), roundHalfEven(r.originY * scaleY),
            roundHalfEven(r.pitchX * scaleX), roundHalfEven(r.pitchY * scaleY)};
}

TilePlace tilePlace(const TileGrid &grid, int i) {
    return {grid.originX + (i % grid.columns) * grid.pitchX, grid.originY + (i / grid.columns) * grid.pitchY};
}

int offeredPapers(int paperCount) { return std::clamp(paperCount, 0, tileGridRow(TileKind::Paper).tiles); }

int offeredUnits(int unitCount) { return std::clamp(unitCount, 0, filenum::kMaxUnits); }

QString paperNumberText(int paper) { return QString::number(paper + 1); }

// Padding before the cut gives " 7" for unit 6 and "12" for unit 11.
QString unitNumberText(int unit) { return (QStringLiteral(" ") + QString::number(unit + 1)).right(2); }

QStringList readExamRecords(const QString &programDir) {
    QStringList records = readLinesOrNone(examRecordFile(programDir), kExamRecordLines);
    while (records.size() < kExamRecordLines) records << QString();
    return records;
}

QString paperRecordText(const QStringList &records, int paper) {
    // Records come in threes, of which the first two lines are shown: paper 13 uses indices 39 and
    // 40.
    return QStringLiteral("最后考试时间 ") + records.value(3 * paper) + QStringLiteral("  最好成绩 ") +
           records.value(3 * paper + 1);
}

} // namespace ket
