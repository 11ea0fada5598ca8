#include "core/desktop/PictureDrag.h"

#include <array>

namespace ket::desktop {

namespace {
constexpr std::array<DropRule, 8> kDropRules{{
    {8001, -1, 0}, // left
    {8002, +1, 0}, // right
    {8003, 0, -1}, // up
    {8004, 0, +1}, // down
    {8006, -1, +1}, // down and left
    {8007, +1, +1}, // down and right
    {8008, -1, -1}, // up and left
    {8009, +1, -1}, // up and right
}};

bool reached(int sense, double edge, double line) {
    if (sense < 0) return edge <= line;
    if (sense > 0) return edge >= line;
    return true;
}
} // namespace

std::optional<DropRule> dropRule(int actionNo) {
    for (const DropRule &r : kDropRules)
        if (r.code == actionNo) return r;
    return std::nullopt;
}

bool dropSucceeds(const DropRule &rule, double picLeft, double picTop, double dropX, double dropY) {
    return reached(rule.xSense, picLeft, dropX) && reached(rule.ySense, picTop, dropY);
}

} // namespace ket::desktop
