#include "core/demo/Arrow.h"

namespace ket::demo {

namespace {

// Design twips relative to the reference point.  The last outline line closes
// the tail: from the end of line 2 to the start of line 6.
constexpr std::array<Segment, 8> kOutline{{
    {60, 0, 60, 240},
    {60, 240, 120, 180},
    {120, 180, 180, 300},
    {150, 150, 225, 285},
    {165, 150, 240, 150},
    {60, -15, 240, 165},
    {195, 300, 225, 270},
    {180, 300, 195, 300},
}};

constexpr std::array<Segment, 6> kFill{{
    {75, 15, 75, 210},
    {105, 45, 105, 180},
    {135, 75, 135, 150},
    {165, 105, 165, 135},
    {195, 120, 195, 135},
    {135, 165, 210, 300},
}};

Segment placed(const Segment &d, std::int32_t ptX, std::int32_t ptY, double sx, double sy) {
    return {ptX + d.x1 * sx, ptY + d.y1 * sy, ptX + d.x2 * sx, ptY + d.y2 * sy};
}

} // namespace

Arrow arrowAt(std::int32_t ptX, std::int32_t ptY, double scaleX, double scaleY) {
    Arrow a;
    for (std::size_t i = 0; i < kOutline.size(); ++i) a.outline[i] = placed(kOutline[i], ptX, ptY, scaleX, scaleY);
    for (std::size_t i = 0; i < kFill.size(); ++i) a.fill[i] = placed(kFill[i], ptX, ptY, scaleX, scaleY);
    return a;
}

} // namespace ket::demo
