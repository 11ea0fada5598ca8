/*
 * Works out the drawn pointer's motion from plain coordinates and keeps no state between calls.
 * The stepLen that aimPointer returns has to be handed to pointerArrived for the same target,
 * because nearness is measured in those steps.
 */
#include "core/demo/PointerMotion.h"

#include "common/Numbers.h"

#include <cmath>

namespace ket::demo {

namespace {
constexpr double kTicksPerMove = 15;
constexpr double kAlongAxis = 1.2;   // steps on each axis
constexpr double kStraight = 1.5;    // steps in a straight line
constexpr double kNear = 120;        // design twips, by ScaleX
} // namespace

PointerAim aimPointer(std::int32_t ptX, std::int32_t ptY, std::int32_t tgtX, std::int32_t tgtY) {
    const double dx = double(tgtX) - ptX;
    const double dy = double(tgtY) - ptY;
    PointerAim aim;
    aim.stepLen = std::sqrt(dx * dx + dy * dy) / kTicksPerMove;
    // Without this return the else branch would divide 0 by 0.
    if (dx == 0 && dy == 0) return aim;
    if (std::abs(dx) > std::abs(dy)) {
        aim.stepX = toInt16(aim.stepLen);
        aim.stepY = toInt16(std::abs(dy) * aim.stepLen / std::abs(dx));
    } else {
        // From (0, 0) to (3000, -4000) the distance is 5000 and stepLen 333.3: stepX becomes 3000
        // * 333.3 / 4000 = 250, and stepY 333, made -333 below.
        aim.stepX = toInt16(std::abs(dx) * aim.stepLen / std::abs(dy));
        aim.stepY = toInt16(aim.stepLen);
    }
    if (tgtX < ptX) aim.stepX = static_cast<std::int16_t>(-aim.stepX);
    if (tgtY < ptY) aim.stepY = static_cast<std::int16_t>(-aim.stepY);
    return aim;
}

bool pointerArrived(std::int32_t ptX, std::int32_t ptY, std::int32_t tgtX, std::int32_t tgtY, double stepLen,
                    double scaleX) {
    const double dx = std::abs(double(ptX) - tgtX);
    const double dy = std::abs(double(ptY) - tgtY);
    const double d = std::sqrt(dx * dx + dy * dy);
    // The <= lets a stepLen of 0 pass at distance 0, whatever scaleX is.
    return (dx <= kAlongAxis * stepLen && dy <= kAlongAxis * stepLen) || d < kStraight * stepLen ||
           d < kNear * scaleX;
}

std::int32_t centreCoordinate(double start, double extent) { return toInt32(start + extent / 2); }

} // namespace ket::demo
