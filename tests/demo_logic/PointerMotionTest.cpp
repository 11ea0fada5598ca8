#include "core/demo/Arrow.h"
#include "core/demo/PointerMotion.h"

#include <gtest/gtest.h>

using namespace ket::demo;

namespace {

struct Travel {
    int ticks = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// A mover's ticks from aim to arrival, as every mover timer runs them.
Travel travel(std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty, double scaleX = 1) {
    const PointerAim aim = aimPointer(x, y, tx, ty);
    Travel t{0, x, y};
    do {
        t.x += aim.stepX;
        t.y += aim.stepY;
        ++t.ticks;
    } while (!pointerArrived(t.x, t.y, tx, ty, aim.stepLen, scaleX) && t.ticks < 100);
    return t;
}

} // namespace

TEST(AimPointer, StepsByAxisRoundedHalfToEven) {
    struct Case { int px, py, tx, ty; double stepLen; int sx, sy; } cases[] = {
        {0, 0, 1500, 1500, 141.42135623730951, 141, 141},   // 45 degrees
        {0, 0, 3000, 0, 200, 200, 0},                       // straight across
        {1000, 1000, 1000, 4000, 200, 0, 200},              // straight below
        {3000, 3000, 1500, 1500, 141.42135623730951, -141, -141}, // up-left
        {500, 0, 0, 1500, 105.40925533894598, -35, 105},    // proportional x: 35.136
        {0, 0, 30, 40, 10.0 / 3, 2, 3},                     // 2.5 goes to 2
        {0, 0, 42, 56, 14.0 / 3, 4, 5},                     // 3.5 goes to 4
        {0, 0, 56, 42, 14.0 / 3, 5, 4},                     // the same with the axes swapped
        {100, 100, 200, 200, 9.428090415820634, 9, 9},      // a tie of |dx| and |dy| takes the y branch
        {7680, 5760, 2222, 2615, 419.95126172238395, -420, -242}, // from the pointer's start
        {100, 100, -200, 700, 44.721359549995796, -22, 45},
        {700, 700, 700, 700, 0, 0, 0},                      // on the target already
    };
    for (const Case &c : cases) {
        const PointerAim a = aimPointer(c.px, c.py, c.tx, c.ty);
        EXPECT_NEAR(a.stepLen, c.stepLen, 1e-9) << c.tx << "," << c.ty;
        EXPECT_EQ(a.stepX, c.sx) << c.tx << "," << c.ty;
        EXPECT_EQ(a.stepY, c.sy) << c.tx << "," << c.ty;
    }
}

TEST(PointerArrived, StopsShortWithinTheTolerance) {
    struct Case { int px, py, tx, ty; double scaleX; int ticks, endX, endY; } cases[] = {
        {0, 0, 1500, 1500, 1, 10, 1410, 1410},   // 90 short on both axes
        {0, 0, 3000, 0, 1, 14, 2800, 0},         // 200 short
        {0, 0, 50, 0, 1, 1, 3, 0},               // below 120 twips on the first tick
        {6144, 4608, 6144, 4608, 0.8, 1, 6144, 4608}, // zero distance: arrives, never stalls
        {0, 0, 0, 100, 0.8, 1, 0, 7},            // 120 x ScaleX is 96: still near at once
        {5000, 5000, 200, 300, 1, 10, 520, 610}, // up-left, the longer axis x
    };
    for (const Case &c : cases) {
        const Travel t = travel(c.px, c.py, c.tx, c.ty, c.scaleX);
        EXPECT_EQ(t.ticks, c.ticks) << c.tx << "," << c.ty;
        EXPECT_EQ(t.x, c.endX) << c.tx << "," << c.ty;
        EXPECT_EQ(t.y, c.endY) << c.tx << "," << c.ty;
    }
    // Any direction and length arrives within 14 ticks.
    for (int tx = -6000; tx <= 6000; tx += 1370)
        for (int ty = -6000; ty <= 6000; ty += 1110) EXPECT_LE(travel(0, 0, tx, ty).ticks, 14) << tx << "," << ty;
}

TEST(CentreCoordinate, HalvesGoToEven) {
    struct Case { double start, extent; int centre; } cases[] = {
        {3000, 600, 3300}, {2000, 300, 2150}, {0, 1, 0}, {1, 1, 2}, {2, 1, 2}, {2, 3, 4},
        {10.25, 0.5, 10}, {-1, 1, 0}, {-3, 1, -2}, {1500, 0, 1500},
    };
    for (const Case &c : cases) EXPECT_EQ(centreCoordinate(c.start, c.extent), c.centre) << c.start << "+" << c.extent;
}

TEST(Arrow, LinesAroundThePointerScaled) {
    const Arrow unit = arrowAt(1000, 2000, 1, 1);
    EXPECT_EQ(unit.outline[0], (Segment{1060, 2000, 1060, 2240}));
    EXPECT_EQ(unit.outline[5], (Segment{1060, 1985, 1240, 2165}));
    // The tail's closing line runs from the end of line 2 to the start of line 6.
    EXPECT_EQ(unit.outline[7].x1, unit.outline[2].x2);
    EXPECT_EQ(unit.outline[7].y1, unit.outline[2].y2);
    EXPECT_EQ(unit.outline[7].x2, unit.outline[6].x1);
    EXPECT_EQ(unit.outline[7].y2, unit.outline[6].y1);
    EXPECT_EQ(unit.fill[5], (Segment{1135, 2165, 1210, 2300}));

    const Arrow small = arrowAt(1000, 2000, 0.8, 0.5);
    EXPECT_EQ(small.outline[0], (Segment{1048, 2000, 1048, 2120}));
    EXPECT_EQ(small.fill[0], (Segment{1060, 2007.5, 1060, 2105}));
}
