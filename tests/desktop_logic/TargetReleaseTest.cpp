/*
 * Checks what letting go of a mouse button does on a step's target or a menu slot, and when a
 * dragged picture counts as dropped. A release is decided in two stages: the code selects the
 * first rule whose range holds it, then that rule alone turns button, Shift state and branch into
 * an effect. Drops work alike, with dropRule giving a direction for each axis and dropSucceeds
 * comparing the position with it.
 */
#include "core/desktop/TargetRelease.h"
#include "core/desktop/PictureDrag.h"

#include "common/InputCodes.h"

#include <gtest/gtest.h>

using namespace ket::desktop;
using namespace ket::keys;

namespace {

constexpr int L = vbLeftButton, R = vbRightButton, M = vbMiddleButton;
using E = ReleaseEffect;

TEST(TargetRelease, FirstRuleWhoseRangeHoldsTheCodeDecides) {
    // In 9101 and 9204 the hundreds digit is the Shift state and the last digit the button, so
    // 9204 needs Ctrl and the middle button. The state must be equal, not merely included: Shift
    // with Ctrl fails 9101.
    struct Case { int code; int button; int shift; const char16_t *branch; E effect; } cases[] = {
        {9101, L, vbShiftMask, u"0", E::GoOnByTargetBranch},
        {9101, L, vbShiftMask | vbCtrlMask, u"0", E::Nothing},
        {9204, M, vbCtrlMask, u"0", E::GoOnByTargetBranch},
        {9204, M, vbCtrlMask | vbAltMask, u"5", E::Nothing}, // no fall-through to the jump rule
        {9999, L, 0, u"5", E::Nothing},            // the question end never matches a release
        {3, R, vbShiftMask | vbAltMask, u"0", E::GoOnByTargetBranch},
        {3, L, 0, u"5", E::Nothing},
        {6000, R, 0, u"0", E::OpenPopup},
        {3000, R, 0, u"0", E::OpenPopup},
        {6000, L, 0, u"5", E::Nothing},
        {8888, R, 0, u"0", E::OpenPopup}, // AutoNext lies in the high popup range
        {8100, L, 0, u"5", E::Nothing},
        {1, L, 0, u"0", E::GoOnByTargetBranch},
        {1, L, vbShiftMask, u"5", E::Nothing},
        {22, L, vbCtrlMask, u"0", E::DoNextIfTyped},
        {26, R, 0, u"5", E::Nothing},
        {28, L, 0, u"0", E::DoNextIfTyped},
        // every other code jumps by a target branch other than "0", any button
        {6001, L, 0, u"5", E::JumpToTargetBranch},
        {7000, R, vbAltMask, u"A", E::JumpToTargetBranch},
        {20, L, 0, u"5", E::JumpToTargetBranch},
        {0, M, 0, u"5", E::JumpToTargetBranch}, // ListPick codes read 0
        {41, L, 0, u"0", E::Nothing},
        {2, L, 0, u"5", E::Nothing},           // a double click's releases do not jump
        {8001, L, 0, u"", E::JumpToTargetBranch}, // an empty branch is not "0"
    };
    for (const Case &c : cases)
        EXPECT_EQ(targetReleaseEffect({c.code, c.button, c.shift, QStringView(c.branch)}), c.effect)
            << c.code << " button " << c.button << " shift " << c.shift;
    // The names explain two results above: 6001 lies outside the popup rule that holds 6000 and
    // reaches the last rule, which jumps, while 9999 is caught by ButtonClick and never gets
    // there.
    EXPECT_STREQ(decidingRule(6001).name, "any other code");
    EXPECT_STREQ(decidingRule(9999).name, "ButtonClick");
}

TEST(TargetRelease, MenuSlotOpensItsMenuOnARightRelease) {
    EXPECT_TRUE(menuSlotOpensPopup(6412, R));
    EXPECT_TRUE(menuSlotOpensPopup(3000, R));
    EXPECT_FALSE(menuSlotOpensPopup(6412, L));
    EXPECT_FALSE(menuSlotOpensPopup(8123, R)); // set 4 by "8" only as an action code
    EXPECT_FALSE(menuSlotOpensPopup(2999, R));
    // The digit is the hundreds place: 6412 gives 4 and 3050 gives 0.
    EXPECT_EQ(menuDigit(6412), 4);
    EXPECT_EQ(menuDigit(3050), 0);
}

TEST(TargetRelease, PointInBoxCountsItsEdges) {
    // The far edges are 100 + 50.5 = 150.5 and 200 + 30 = 230. Both are exact in a float, so the
    // edge cases compare equal without rounding.
    const Box box{100, 200, 50.5f, 30};
    struct Case { float x, y; bool in; } cases[] = {
        {100, 200, true}, {150.5f, 230, true}, {125, 215, true},
        {99.99f, 215, false}, {150.51f, 215, false}, {125, 230.01f, false}, {125, 199.9f, false},
    };
    for (const Case &c : cases) EXPECT_EQ(pointInBox(c.x, c.y, box), c.in) << c.x << "," << c.y;
}

TEST(PictureDrag, DropSucceedsAtOrPastTheLineOnEachAxisOfTheCode) {
    // The line is at 1000 across and 500 down. An axis the code does not use is ignored, so 8002
    // succeeds at top 9999; diagonal codes need both, and 8006 wants left at most 1000 and top at
    // least 500.
    struct Case { int code; double left, top; bool ok; } cases[] = {
        {8001, 1000, 0, true}, {8001, 1001, 0, false},
        {8002, 1000, 9999, true}, {8002, 999, 0, false},
        {8003, 0, 500, true}, {8003, 0, 501, false},
        {8004, 0, 500, true}, {8004, 0, 499, false},
        {8006, 900, 600, true}, {8006, 1100, 600, false}, {8006, 900, 400, false},
        {8007, 1100, 600, true}, {8008, 900, 400, true}, {8009, 1100, 400, true}, {8009, 1100, 600, false},
    };
    for (const Case &c : cases) {
        const auto rule = dropRule(c.code);
        // Stops the test here, since the rule is dereferenced on the next line.
        ASSERT_TRUE(rule.has_value()) << c.code;
        EXPECT_EQ(dropSucceeds(*rule, c.left, c.top, 1000, 500), c.ok) << c.code << " " << c.left << "," << c.top;
    }
    // Codes 8000 and 8005 have no direction, so they give no rule at all.
    EXPECT_FALSE(dropRule(8005).has_value());
    EXPECT_FALSE(dropRule(8000).has_value());
    EXPECT_EQ(dropRule(8003)->xSense, 0); // up only: the picture does not move across
}

} // namespace
