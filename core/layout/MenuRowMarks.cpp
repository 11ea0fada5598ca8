/*
 * Turns the slots of a step record into a marked menu row, and a row of the placed rectangles into
 * the point the demonstration pointer travels to.
 */
#include "core/layout/MenuRowMarks.h"

#include "common/Numbers.h"
#include "core/layout/MenuLayout.h"
#include "core/layout/StepFields.h"

namespace ket::layout {

QStringView slotC(QStringView stepRecord) { return recordField(stepRecord, 96, 105); }
QStringView slotB(QStringView stepRecord) { return recordField(stepRecord, 86, 95); }

std::optional<PreMark> preMark(QStringView slot, QStringView zhuCode) {
    if (!slot.startsWith(u'D') || recordField(slot, 2, 3) != zhuCode) return std::nullopt;
    // Characters "07" give row 7; a blank field reads as 0 and is rejected below.
    const std::int64_t row = roundHalfEven(fieldNumber(slot, 4, 5));
    if (row < 1 || row > kMenuRows) return std::nullopt;
    return PreMark{static_cast<int>(row), recordField(slot, 7, 10).toString()};
}

std::optional<RowAim> aimAtRow(const Rows &rows, int row) {
    if (row < 1 || static_cast<std::size_t>(row) >= rows.size()) return std::nullopt;
    const Rect &r = rows[row];
    // The centre is rounded once, from the unrounded rectangle: left 45 and width 1501 give 795.5,
    // so tgtX is 796.
    return RowAim{static_cast<std::int32_t>(roundHalfEven(r.left + r.width / 2)),
                  static_cast<std::int32_t>(roundHalfEven(r.top + r.height / 2)), r};
}

} // namespace ket::layout
