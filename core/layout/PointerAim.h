#pragma once
#include <cstdint>

// The demonstration's drawn pointer travels to its target in equal steps,
// one a tick: a fifteenth of the distance along the longer axis, the shorter
// axis in proportion.
namespace ket::layout {

struct PointerAim {
    double stepLen = 0;        // StepLen: the advance per tick
    std::int16_t stepX = 0;    // StepX, StepY: signed advance along each axis
    std::int16_t stepY = 0;
};

// From (ptX, ptY) to (tgtX, tgtY).  Steps are rounded halves to even.  When
// the pointer already stands on its target there is no axis to divide by:
// the horizontal step keeps `previousStepX` and the vertical one is 0.
// Throws an overflow RuntimeError when a step does not fit 16 bits.
PointerAim aimPointer(std::int32_t ptX, std::int32_t ptY, std::int32_t tgtX, std::int32_t tgtY,
                      std::int16_t previousStepX);

} // namespace ket::layout
