#pragma once
#include "core/layout/Geometry.h"

// Places on the demonstration window, in twips, kept as computed: the
// controls store fractions and only whole-number variables round.
namespace ket::demo {

using Box = layout::Rect;

struct Segment {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    bool operator==(const Segment &) const = default;
};

} // namespace ket::demo
