/*
 * Places a cascade in two stages, cascadeOpening for the corner and cascadeCorrected for the
 * limits, and turns a context menu back along one axis per call of keptInside.
 */
#include "core/desktop/MenuPlacement.h"

namespace ket::desktop {

namespace {
constexpr double kBottomLimit = 8820;
constexpr double kRightLimit = 11850;
constexpr double kFlippedOverlap = 15;
} // namespace

Place cascadeOpening(const MenuBox &pic1J, double rowTop, int overlap, double scaleX) {
    return {pic1J.left + pic1J.width - overlap * scaleX, pic1J.top + rowTop};
}

Place cascadeCorrected(QStringView key, const MenuBox &pic1J, double rowTop, double rowHeight, const MenuBox &pic2J,
                       double scaleX, double scaleY) {
    Place p{pic2J.left, pic2J.top};
    if (key == u"8401" || key == u"8408") p.top = pic1J.top + rowTop + rowHeight - pic2J.height;
    if (key == u"8410") p.top = pic1J.top;
    // Comes after the key cases, so the bottom limit overrides their alignment.
    if (p.top + pic2J.height > kBottomLimit * scaleY) p.top = kBottomLimit * scaleY - pic2J.height;
    if (p.left + pic2J.width > kRightLimit * scaleX) p.left = pic1J.left - pic2J.width + kFlippedOverlap * scaleX;
    return p;
}

double keptInside(double pos, double size, double limit, EdgeRule rule) {
    // With pos 9000, size 3000 and limit 12000, room is 9000: PastEdge keeps 9000 and AtEdge
    // returns 6000.
    const double room = limit - size;
    const bool past = rule == EdgeRule::PastEdge ? room < pos : room <= pos;
    return past ? pos - size : pos;
}

} // namespace ket::desktop
