// The demonstration window's set-up: its place over the practice desktop,
// the pointer's start, topmost stacking.
#include "LayoutFixture.h"

#include "demo/FrmYanShi.h"
#include "desktop/FrmMain.h"

namespace {

TEST(DemoSetUp, CoversTheWindowedDesktopInPlace) {
    LayoutFixture f(96, 1024, 768);
    f.writeSteps({record().record()});
    // The desktop is moved and hidden before the demonstration window is first used, since that
    // first use loads it and takes over the desktop's place. Hiding must not lose the place.
    FrmMain_->Move(2000, 1000);
    FrmMain_->Hide();
    FrmYanShi &w = *FrmYanShi_;
    EXPECT_EQ(w.Left(), 2000);
    EXPECT_EQ(w.Top(), 1000);
    EXPECT_EQ(w.Width(), 12000);
    EXPECT_EQ(w.Height(), 9000);
    EXPECT_EQ(w.WindowState(), forms::vbNormal);
    EXPECT_TRUE(w.TopMost());
    EXPECT_EQ(w.PtX, 7680);
    EXPECT_EQ(w.PtY, 5760);
    EXPECT_EQ(ModData.RunMode, 1);
    EXPECT_EQ(ModData.StepNo, 1);
}

TEST(DemoSetUp, CentredWhenTheDesktopIsMaximised) {
    LayoutFixture f(96, 1024, 650);
    f.writeSteps({record().record()});
    ASSERT_EQ(FrmMain_->WindowState(), forms::vbMaximized);
    // Works out as 1680 here and (9750 - 9000) / 2 = 375 for the top, both from the screen and not
    // from the maximised desktop.
    EXPECT_EQ(FrmYanShi_->Left(), (1024 * 15 - 12000) / 2.0);
    EXPECT_EQ(FrmYanShi_->Top(), (650 * 15 - 9000) / 2.0);
}

TEST(DemoSetUp, At120DotsPerInchThePointerStartsAt6144By4608) {
    LayoutFixture f(120, 1024, 768);
    f.writeSteps({record().record()});
    // 7680 x 0.8 and 5760 x 0.8, whole numbers that can be compared exactly.
    EXPECT_EQ(FrmYanShi_->PtX, 6144);
    EXPECT_EQ(FrmYanShi_->PtY, 4608);
    EXPECT_DOUBLE_EQ(FrmYanShi_->Width(), 9600);
    EXPECT_DOUBLE_EQ(FrmYanShi_->Height(), 7200);
}

} // namespace
