/*
 * Scales design rectangles and points and moves rectangles by an offset. Shifting applies no
 * factor, so an offset for scaled rectangles must be scaled already.
 */
#include "core/layout/Geometry.h"

namespace ket::layout {

Rect scaled(const Rect &design, Scale s) {
    return {design.left * s.x, design.top * s.y, design.width * s.x, design.height * s.y};
}

Point scaled(Point design, Scale s) { return {design.x * s.x, design.y * s.y}; }

Rect shifted(Rect r, Point by) {
    r.left += by.x;
    r.top += by.y;
    return r;
}

void shiftAll(SpotPlaces &spots, Point by) {
    for (SpotPlace &p : spots) p.rect = shifted(p.rect, by);
}

} // namespace ket::layout
