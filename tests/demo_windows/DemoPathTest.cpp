// Click paths on hand-made steps: the end of a path that jumps, the second
// phase flag at a screen scale that is not whole, and the ring.
#include "DemoSteps.h"

#include "core/state/ModData.h"
#include "core/scene/PictureNames.h"
#include "core/scene/StepRecordBuilder.h"

#include <cmath>

using namespace ket::scene;
using namespace ket::test;

namespace {

StepRecordBuilder clickAt(int x, int y, const char *code = "0001") {
    StepRecordBuilder b = record();
    b.set(Field::ActionCode, QString::fromLatin1(code));
    b.setNumber(Field::TargetX, x);
    b.setNumber(Field::TargetY, y);
    b.setNumber(Field::TargetWidth, 600);
    b.setNumber(Field::TargetHeight, 300);
    return b;
}

// A first-level row that opens a cascade ends a path whose jump skips a
// step: the cascade's mover must not follow the pointer into the step
// jumped to, where it would push it a second time every other tick.
TEST(DemoPath, AJumpFromACascadeRowLeavesOneMover) {
    LayoutFixture f;
    StepRecordBuilder path = record();
    path.set(Field::WindowType, u"A");
    path.set(Field::ActionCode, u"7000");
    path.set(Field::SlotA, actionSlotText(u'H', u"A1", 4, 0, 0, u'3'));
    f.writeSteps({path.record(), clickAt(1000, 1000).record(), clickAt(9000, 6000).record(), questionEnd().record()});
    ModData.StepStart[2] = 5;
    FrmYanShi &w = startDemo();
    qint64 ms = 0;
    while (ModData.StepNo == 1 && ms < 20000) {
        f.rig.clock.advance(100);
        ms += 100;
    }
    ASSERT_EQ(ModData.StepNo, 3);
    EXPECT_FALSE(w.Timer7.Enabled());
    EXPECT_TRUE(w.Timer2.Enabled());
    for (int tick = 0; tick < 8 && w.Timer2.Enabled(); ++tick) {
        const std::int32_t x = w.PtX;
        const std::int32_t y = w.PtY;
        f.rig.clock.advance(100);
        if (ModData.StepNo != 3) break;
        EXPECT_EQ(w.PtX - x, w.StepX) << tick;
        EXPECT_EQ(w.PtY - y, w.StepY) << tick;
    }
    EXPECT_TRUE(f.rig.fatalErrors.empty());
}

// Only the views button shows its menu; every toolbar button's rows are
// laid out below the button all the same, and the pointer is aimed there,
// wherever an earlier step left the menu image.
TEST(DemoPath, ToolbarRowsLieBelowTheirButton) {
    for (int spot : {23, 25}) {
        SCOPED_TRACE(spot);
        LayoutFixture f;
        StepRecordBuilder path = record();
        path.set(Field::ChromeCode, u"A1");
        path.set(Field::ActionCode, u"7000");
        path.set(Field::SlotA, actionSlotText(u'H', nn(spot), 2, 0, 0, u'0'));
        f.writeSteps({path.record(), questionEnd().record()});
        FrmYanShi &w = startDemo();
        w.Pic1J.Move(6000, 7000);
        qint64 ms = 0;
        while (!w.Timer6.Enabled() && ms < 20000) {
            f.rig.clock.advance(100);
            ms += 100;
        }
        ASSERT_TRUE(w.Timer6.Enabled());
        const forms::Label &button = w.LblZHU[spot];
        EXPECT_DOUBLE_EQ(w.Pic1J.Left(), button.Left());
        EXPECT_DOUBLE_EQ(w.Pic1J.Top(), button.Top() + button.Height());
        EXPECT_EQ(w.Pic1J.Visible(), spot == 23);
        EXPECT_DOUBLE_EQ(w.Shape1.Top(), w.Lbl1J[2].Top());
        EXPECT_GT(w.Lbl1J[2].Top(), button.Top() + button.Height());
        EXPECT_EQ(w.TgtY, std::lround(w.Lbl1J[2].Top() + w.Lbl1J[2].Height() / 2));
        FrmYanShi_.Unload();
        ModData.DemoRunning = 0;
    }
}

// The drag's second phase is the source frame's Left at exactly -100, at
// 12 twips a pixel as at 15.
TEST(DemoPath, SecondPhaseFlagHoldsAtEveryScale) {
    for (double dpi : {96.0, 120.0}) {
        LayoutFixture f(dpi);
        StepRecordBuilder drag = clickAt(6000, 3000, "0050");
        drag.setNumber(Field::SourceX, 1500);
        drag.setNumber(Field::SourceY, 1500);
        drag.setNumber(Field::SourceWidth, 600);
        drag.setNumber(Field::SourceHeight, 300);
        f.writeSteps({drag.record(), questionEnd().record()});
        FrmYanShi &w = startDemo();
        qint64 ms = 0;
        while (w.Shape4.Left() != -100 && ms < 5000) {
            f.rig.clock.advance(100);
            ms += 100;
        }
        EXPECT_EQ(w.Shape4.Left(), -100) << dpi;
        EXPECT_EQ(w.Shape4.Width(), 15) << dpi;
        EXPECT_EQ(w.DragBox, kTrue) << dpi;
        // The second approach shows the drag picture in place of the arrow.
        f.rig.clock.advance(100);
        EXPECT_EQ(w.LPoint[0].X1(), -100) << dpi;
        EXPECT_TRUE(w.ImgICO.Visible()) << dpi;
        FrmYanShi_.Unload();
        ModData.DemoRunning = 0;
    }
}

} // namespace
