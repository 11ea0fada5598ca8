/*
 * Works out the signed step per tick that carries the drawn pointer from its present point towards
 * a target.
 */
#include "core/layout/PointerAim.h"

#include "common/Numbers.h"

#include <cmath>
#include <cstdlib>

namespace ket::layout {

namespace {
constexpr double kTicksPerMove = 15;
}

PointerAim aimPointer(std::int32_t ptX, std::int32_t ptY, std::int32_t tgtX, std::int32_t tgtY,
                      std::int16_t previousStepX) {
    // Widened before subtracting, so distant points cannot overflow 32 bits.
    const double dx = double(tgtX) - ptX;
    const double dy = double(tgtY) - ptY;
    PointerAim aim;
    // The straight-line distance sets the step: offsets 300 and -400 give 500 / 15 = 33.33, hence
    // steps 25 and -33.
    aim.stepLen = std::sqrt(dx * dx + dy * dy) / kTicksPerMove;
    if (std::abs(dx) > std::abs(dy)) {
        aim.stepX = toInt16(aim.stepLen);
        aim.stepY = toInt16(std::abs(dy) * aim.stepLen / std::abs(dx));
    } else if (dy != 0) {
        aim.stepX = toInt16(std::abs(dx) * aim.stepLen / std::abs(dy));
        aim.stepY = toInt16(aim.stepLen);
    } else {
        // With equal x the sign test below is skipped, so the old step keeps its sign.
        aim.stepX = previousStepX;
        aim.stepY = 0;
    }
    if (tgtX < ptX) aim.stepX = static_cast<std::int16_t>(-aim.stepX);
    if (tgtY < ptY) aim.stepY = static_cast<std::int16_t>(-aim.stepY);
    return aim;
}

} // namespace ket::layout
