#pragma once

// Places on the demonstration window, in twips, kept as computed: the
// controls store fractions and only whole-number variables round.
namespace ket::demo {

struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Box &) const = default;
};

struct Segment {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    bool operator==(const Segment &) const = default;
};

} // namespace ket::demo
