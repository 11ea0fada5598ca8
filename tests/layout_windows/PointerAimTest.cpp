// The drawn pointer's step towards its target.
#include "core/layout/PointerAim.h"

#include <gtest/gtest.h>

namespace {

// The step length is the straight distance divided by 15, and the longer axis gets all of it. From
// 100,100 to -200,700 the distance is 670.82, so stepY is 44.72, rounded to 45, and stepX is half
// of that, -22.
TEST(PointerAim, AFifteenthOfTheWayAlongTheLongerAxisTheOtherInProportion) {
    struct Case {
        int ptX, ptY, tgtX, tgtY, previous;
        double stepLen;
        int stepX, stepY;
    } cases[] = {
        {7680, 5760, 2222, 2615, 0, 419.95126172238395, -420, -242},
        {0, 0, 30, 0, 5, 2, 2, 0},
        {0, 0, 0, -45, 5, 3, 0, -3},
        {100, 100, -200, 700, 0, 44.721359549995796, -22, 45},
        {0, 0, 30, 30, 0, 2.8284271247461903, 3, 3},
        // Standing on the target: no axis to divide by.
        {50, 60, 50, 60, 7, 0, 7, 0},
    };
    for (const Case &c : cases) {
        const ket::layout::PointerAim a = ket::layout::aimPointer(c.ptX, c.ptY, c.tgtX, c.tgtY, c.previous);
        EXPECT_DOUBLE_EQ(a.stepLen, c.stepLen) << c.tgtX << "," << c.tgtY;
        // On the target itself stepX keeps the previous value, 7 in the last case, while stepY
        // becomes 0.
        EXPECT_EQ(a.stepX, c.stepX) << c.tgtX << "," << c.tgtY;
        EXPECT_EQ(a.stepY, c.stepY) << c.tgtX << "," << c.tgtY;
    }
}

} // namespace
