#pragma once
#include <optional>

// Picture drags (codes 8001-8009 but 8005): the picture of image slot 5 is
// dragged past a drop line in the direction the last digit names.  On each
// axis that the code uses, the drop succeeds when the picture's edge has
// reached or passed the line.
namespace ket::desktop {

// -1: left or up (the edge must be at or before the line); +1: right or
// down (at or after it); 0: the axis is not used.
struct DropRule {
    int code;
    int xSense;
    int ySense;
};
std::optional<DropRule> dropRule(int actionNo);

// Edges and the drop line in twips (the line already scaled).
bool dropSucceeds(const DropRule &rule, double picLeft, double picTop, double dropX, double dropY);

} // namespace ket::desktop
