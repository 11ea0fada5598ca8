#pragma once
#include "core/layout/RowStacking.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// What marks one row of an open menu: the practice desktop's pre-marked row
// and the demonstration's aim at the row its path clicks next.
namespace ket::layout {

// The action slot at positions 96-105 of a step record (SlotC), read by the
// desktop for its pre-mark; the demonstration reads SlotB (86-95).
QStringView slotC(QStringView stepRecord);
QStringView slotB(QStringView stepRecord);

// A "D" slot marks a row of the menu it names: the row from characters 4-5,
// the picture from characters 7-10 (the open menu shows pictureCode + "77",
// the row under the demonstration's pointer pictureCode + "00").
struct PreMark {
    int row = 0;
    QString pictureCode;
};

// The mark when `slot` is a "D" slot naming `zhuCode` and a row 1-44.  A row
// outside 1-44 names no row: no mark, rather than the last picture shown at
// the last place.  (A missing picture file likewise leaves it hidden: that is
// the window's check.)
std::optional<PreMark> preMark(QStringView slot, QStringView zhuCode);

// The demonstration's aim at a row: the centre, in whole twips rounded halves
// to even, and the row's rectangle for the red frame.
struct RowAim {
    std::int32_t tgtX = 0;
    std::int32_t tgtY = 0;
    Rect frame;
};

// nullopt when `row` is not one of the placed rows (0, the slot's "none", or
// past the array): the pointer keeps its previous target and goes on.  A
// parked row is still a row: the aim goes to its park place.
std::optional<RowAim> aimAtRow(const Rows &rows, int row);

} // namespace ket::layout
