#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace ket {

// The cover's two tile grids.  Origin and pitches are design twips, scaled
// and rounded (halves to even) once per panel; each tile is then placed on
// the rounded grid.
enum class TileKind { Paper, Unit };

struct TileGridRow {
    TileKind kind;
    int tiles;
    int columns;
    int originX;
    int originY;
    int pitchX;
    int pitchY;
};
const TileGridRow &tileGridRow(TileKind kind);

struct TileGrid {
    int columns;
    std::int64_t originX;
    std::int64_t originY;
    std::int64_t pitchX;
    std::int64_t pitchY;
};
TileGrid tileGrid(TileKind kind, double scaleX, double scaleY);

struct TilePlace {
    std::int64_t left;
    std::int64_t top;
};
// Tile i fills the rows from the top, left to right.
TilePlace tilePlace(const TileGrid &grid, int i);

// How many tiles are offered: papers up to the 14 tiles, units up to 20,
// since a unit index above 19 would read the text table as its questions.
int offeredPapers(int paperCount);
int offeredUnits(int unitCount);

// Tile texts.
QString paperNumberText(int paper); // "1".."14"
QString unitNumberText(int unit);   // " 1".."21"

// The exam record file as the cover reads it: 45 lines, empty where the
// file has none (or cannot be read).
constexpr int kExamRecordLines = 45;
QStringList readExamRecords(const QString &programDir);
// "最后考试时间 " + line 3p+1 + "  最好成绩 " + line 3p+2.
QString paperRecordText(const QStringList &records, int paper);

} // namespace ket
