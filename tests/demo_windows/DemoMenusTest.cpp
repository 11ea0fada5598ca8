// A context-menu step of the sample drawn on the window: the main menu at
// the pointer, its cascade's submenu beside it, the frame on the entry, and
// both taken down by the next step.
#include "DemoFixture.h"

#include "forms/Units.h"

#include <QImage>

using namespace ket;
using namespace ket::test;

namespace {

class DemoMenus : public DemoFixture {};

// Unit 1, question 3: the desktop's menu, "排列图标(I)" then "名称(N)".
TEST_F(DemoMenus, CascadeRowOpensItsSubmenuBesideTheMenu) {
    startUnit(0);
    loadQuestion(3);
    FrmYanShi &w = startDemo();
    qint64 ms = 0;
    while (!w.TimerRS.Enabled() && ms < 10000) {
        rig.clock.advance(100);
        ms += 100;
    }
    ASSERT_TRUE(w.TimerRS.Enabled());
    EXPECT_TRUE(w.LRightMMenu.Visible());
    EXPECT_TRUE(w.ShapeRMain.Visible());
    EXPECT_EQ(w.LRMJL[1].Caption(), "排列图标(I)");
    EXPECT_TRUE(w.LRMJL[1].Visible());
    EXPECT_TRUE(w.ImgJLSanjiao[1].Visible());
    EXPECT_EQ(w.LRM2[0].Caption(), "刷新(E)");
    EXPECT_FALSE(w.LRM2[1].Visible());
    EXPECT_TRUE(w.LRFGX[0].Visible());
    {
        // The separator is a grey line, the colour of the menu's border.
        const QImage shown = w.widget()->grab().toImage();
        const forms::Line &line = w.LRFGX[0];
        const QPoint middle(forms::pixelsX((line.X1() + line.X2()) / 2), forms::pixelsY(line.Y1()));
        EXPECT_EQ(shown.pixel(middle) & 0xFFFFFFu, 0xC0C0C0u);
    }
    EXPECT_FALSE(w.LRMJL[7].Visible());
    // The face is as wide as its widest item plus 690.
    double widest = 0;
    for (auto *row : {&w.LRM2, &w.LRM4, &w.LRM6, &w.LRM9})
        for (int k = 0; k <= 9; ++k)
            if ((*row)[k].Visible()) widest = std::max(widest, (*row)[k].Width());
    EXPECT_NEAR(w.LRightMMenu.Width(), std::round(widest) + 690, 0.5);

    EXPECT_TRUE(w.LRightSub.Visible());
    EXPECT_EQ(w.LRightSub.Left(), w.LRightMMenu.Left() + w.LRightMMenu.Width() - 60);
    EXPECT_EQ(w.LRightSub.Top(), w.LRMJL[1].Top());
    EXPECT_EQ(w.LRS[0].Caption(), "名称(N)");
    EXPECT_EQ(w.LRS[0].Top(), w.LRightSub.Top() + 135);
    EXPECT_EQ(w.Shape1.Top(), w.LRS[0].Top() - 60);
    EXPECT_EQ(w.Shape1.Height(), 285);
    EXPECT_EQ(w.TgtY, std::lround(w.LRS[0].Top() + w.LRS[0].Height() / 2));

    while (ModData.StepNo == 1 && ms < 20000) {
        rig.clock.advance(100);
        ms += 100;
    }
    if (FrmYanShi_.exists()) {
        EXPECT_FALSE(w.LRightMMenu.Visible());
        EXPECT_FALSE(w.LRightSub.Visible());
        EXPECT_FALSE(w.LRS[0].Visible());
        EXPECT_EQ(w.LRS[0].Caption(), "");
    }
    EXPECT_TRUE(rig.fatalErrors.empty());
}

} // namespace
