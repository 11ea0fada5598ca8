#pragma once
#include "core/demo/Twips.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The drawn arrow pointer: eight outline lines (LPoint) and six white fill
// lines (LPoinB) around the pointer's reference point.  Its tip lies 60
// design twips right of the point, its left edge vertical, its long edge
// running down to the right at 45 degrees, with a tail.
namespace ket::demo {

struct Arrow {
    std::array<Segment, 8> outline; // LPoint(0) to LPoint(7)
    std::array<Segment, 6> fill;    // LPoinB(0) to LPoinB(5)
};

// The end points for a pointer at (ptX, ptY): design offsets scaled by the
// screen factors.
Arrow arrowAt(std::int32_t ptX, std::int32_t ptY, double scaleX, double scaleY);

// Where the lines go while a drag picture stands in for the arrow: X1 and X2
// of every line at -100, out of view; Y1 and Y2 stay as they were.
inline constexpr double kArrowHiddenX = -100;

} // namespace ket::demo
