/*
 * Checks moving a borderless window by a label whose MouseDown calls dragWindow. That call returns
 * only after the drop, while timers go on ticking, so the handler's next line sees the final
 * place. The rig plays the pointer's path and moves the clock at each step.
 */
#include "forms/Drag.h"
#include "forms/Form.h"
#include "forms/Keys.h"
#include "forms/Label.h"
#include "forms/Timer.h"
#include "testsupport/TestRig.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

struct FrmTm : Form {
    Label LblMove{this};
    Timer TimeKS{this, 1000, true};
    std::vector<QString> log;
    FrmTm() {
        setBorderStyle(vbBSNone);
        Move(3000, 2000, 4980, 3630);
        TimeKS.Tick = [this] { log.push_back(QStringLiteral("tick at %1,%2").arg(Left()).arg(Top())); };
        LblMove.MouseDown = [this](int Button, int, double, double) {
            dragWindow(*this, Button);
            log.push_back(QStringLiteral("after drag at %1,%2").arg(Left()).arg(Top()));
        };
    }
};

TEST(WindowDrag, OnlyTheLeftButtonDragsAndTheHandlerGoesOnAfterTheDrop) {
    TestRig rig;
    FrmTm f;
    // Offsets are pixels from the start, 15 twips each. The 1000 ms tick falls in the third step
    // (800 to 1200 ms), at 3000 + 40 * 15 = 3600.
    rig.drag.path = {{10, 0}, {20, 5}, {40, 10}, {60, 20}};
    rig.drag.step = [&] { rig.clock.advance(400); };  // the drag takes 1.6 s

    f.LblMove.MouseDown(vbRightButton, 0, 0, 0);
    EXPECT_EQ(rig.drag.runs, 0);
    EXPECT_EQ(f.log, (std::vector<QString>{"after drag at 3000,2000"}));

    f.log.clear();
    f.LblMove.MouseDown(vbLeftButton | vbRightButton, 0, 0, 0);  // not exactly the left button
    EXPECT_EQ(rig.drag.runs, 0);

    f.log.clear();
    f.LblMove.MouseDown(vbLeftButton, 0, 0, 0);
    EXPECT_EQ(rig.drag.runs, 1);
    // The countdown ticked during the drag, at the place of that moment.
    EXPECT_EQ(f.log, (std::vector<QString>{"tick at 3600,2150", "after drag at 3900,2300"}));
}

TEST(WindowDrag, FollowsThePointerInTwipsAtAnyDpi) {
    TestRig rig(120);
    FrmTm f;
    // At 120 dpi a pixel is 1440 / 120 = 12 twips: 1000 + 10 * 12 = 1120 and 1000 - 5 * 12 = 940.
    followPointer(f, 1000, 1000, QPoint(10, -5));
    EXPECT_DOUBLE_EQ(f.Left(), 1120);
    EXPECT_DOUBLE_EQ(f.Top(), 940);
}

} // namespace
