/*
 * Reads the numbers a ListPick step carries and lays out its list's frame, each function working
 * from its arguments alone.
 */
#include "core/scene/ListBox.h"

#include "common/Numbers.h"

namespace ket::scene {

namespace {
constexpr double kDesignPixel = 15;
}

std::int16_t listTableLine(QStringView actionCode) { return toInt16(val(actionCode.right(3))); }

std::int16_t listIndex(QStringView field) { return toInt16(val(field)); }

bool isListIndexInRange(int index, int entries) { return index >= 0 && index < entries; }

// Right and bottom strips start one scaled pixel inside the far edge: at scale 1, left 100 and
// width 3000 put the right strip at 3085.
ListFrame listFrame(const Rect &list, Scale s) {
    const double px = kDesignPixel * s.x;
    const double py = kDesignPixel * s.y;
    return {
        {list.left, list.top, px, list.height},
        {list.left + list.width - px, list.top, px, list.height},
        {list.left, list.top, list.width, py},
        {list.left, list.top + list.height - py, list.width, py},
    };
}

} // namespace ket::scene
