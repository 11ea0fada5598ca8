// The practice desktop's own part: where its load puts it, its spots'
// tooltips and pointers, the drag strip, and the pop-ups that close when the
// pointer travels far.
#include "LayoutFixture.h"

#include "common/Numbers.h"
#include "desktop/FrmMain.h"
#include "forms/Units.h"

namespace {

// left and top are not looked at when maximised is true.
struct Screen {
    int widthPx, heightPx;
    bool maximised;
    double left, top;
};

// 650 and 651 pixels stand on either side of the limit. At 651 the top is (9765 - 9000) / 2 =
// 382.5, so centring keeps the half twip.
TEST(DesktopPlace, MaximisedUpTo650PixelsHighElseCentred) {
    const Screen screens[] = {
        {800, 600, true, 0, 0},
        {1024, 650, true, 0, 0},
        {1024, 651, false, 1680, (651 * 15 - 9000) / 2.0},
        {1024, 768, false, 1680, 1260},
    };
    for (const Screen &sc : screens) {
        // The place is settled while the window loads, so a screen size needs a fixture of its
        // own.
        LayoutFixture f(96, sc.widthPx, sc.heightPx);
        FrmMain &w = *FrmMain_;
        EXPECT_EQ(w.WindowState(), sc.maximised ? forms::vbMaximized : forms::vbNormal) << sc.heightPx;
        if (sc.maximised) continue;
        EXPECT_EQ(w.Left(), sc.left);
        EXPECT_EQ(w.Top(), sc.top);
        EXPECT_EQ(w.Width(), 12000);
        EXPECT_EQ(w.Height(), 9000);
        EXPECT_TRUE(f.panelCalls().contains(QStringLiteral("dock")));
    }
}

TEST(DesktopPlace, At120DotsPerInchTheDesktopIsStill800By600Pixels) {
    LayoutFixture f(120, 1024, 768);
    EXPECT_EQ(FrmMain_->WindowState(), forms::vbNormal);
    // 9600 twips at 12 twips per pixel are the 800 pixels of the name.
    EXPECT_DOUBLE_EQ(FrmMain_->Width(), 9600);
    EXPECT_DOUBLE_EQ(FrmMain_->Height(), 7200);
}

// Dragging needs button 1, while docking the panel happens for either button tried. At 650 pixels
// the desktop is maximised and the strip still drags; at 600 a press does neither.
TEST(DesktopDrag, TheTopStripDragsFrom650PixelsUpAndEveryPressReDocksThePanel) {
    const struct {
        int heightPx;
        int button;
        int drags;
        bool docks;
    } cases[] = {
        {768, 1, 1, true},
        {768, 2, 0, true},
        {650, 1, 1, true},
        {600, 1, 0, false},
    };
    for (const auto &c : cases) {
        LayoutFixture f(96, 1024, c.heightPx);
        FrmMain &w = *FrmMain_;
        // Loading the desktop can dock the panel as well, so that call is cleared away before the
        // press is judged.
        f.panelCalls().clear();
        w.LblMove.MouseDown(c.button, 0, 100, 100);
        EXPECT_EQ(f.rig.drag.runs, c.drags) << c.heightPx << " button " << c.button;
        EXPECT_EQ(f.panelCalls().contains(QStringLiteral("dock")), c.docks) << c.heightPx << " button " << c.button;
    }
}

TEST(DesktopSpots, ToolbarAndPaneTooltipsAndTheHandOverLinks) {
    LayoutFixture f;
    FrmMain &w = *FrmMain_;
    EXPECT_EQ(w.LblZHU[11].ToolTipText(), QStringLiteral("返回"));
    EXPECT_EQ(w.LblZHU[22].ToolTipText(), QStringLiteral("文件夹选项"));
    EXPECT_EQ(w.LblZHU[23].ToolTipText(), QStringLiteral("查看"));
    EXPECT_EQ(w.LblZHU[14].ToolTipText(), QString());
    EXPECT_EQ(w.LblZHU[37].ToolTipText(), QStringLiteral("显示到网站，网络计算机和 FTP 站点的快捷方式。"));
    EXPECT_EQ(w.LblZHU[39].ToolTipText(), QString());
    // 26 and 60 are the ends of the range with the custom pointer; 25 and 61 below lie just
    // outside it.
    for (int n : {26, 40, 41, 60}) EXPECT_EQ(w.LblZHU[n].MousePointer(), forms::vbCustom) << n;
    for (int n : {25, 61, 71}) EXPECT_EQ(w.LblZHU[n].MousePointer(), forms::vbDefault) << n;
    EXPECT_FALSE(w.LblZHU[30].MouseIcon().isNull());
}

class PointerTravel : public ::testing::TestWithParam<double> {
protected:
    // Gives the state a reset has to undo: a menu code other than "00" and two open menu levels.
    void openMenu() {
        FrmMain_->ZhuCode = QStringLiteral("A1");
        FrmMain_->Pic1J.setVisible(true);
        FrmMain_->Pic2J.setVisible(true);
    }
    bool menuOpen() { return FrmMain_->Pic2J.Visible(); }
    LayoutFixture f{GetParam()};
    // 200 pixels in twips, 3000 at 15 twips per pixel and 2400 at 12. It reads f and so has to be
    // declared after it.
    double reach = 3000 * f.scale();
};

TEST_P(PointerTravel, PopUpsCloseOnlyWhenThePointerMovesFartherThan200Pixels) {
    FrmMain &w = *FrmMain_;
    openMenu();
    // Both axes are at the limit, so the straight distance is already beyond it: across and down
    // are judged separately, and being equal to the reach is not enough.
    w.Image1.MouseMove(0, 0, reach, reach);
    EXPECT_TRUE(menuOpen()) << "exactly the reach is not farther";
    w.PicTable.MouseMove(0, 0, reach + 0.5, 0);
    EXPECT_FALSE(menuOpen());
    EXPECT_EQ(w.ZhuCode, u"00");
    // The point of the reset is stored as whole numbers, so 3000.5 becomes 3000, and the next
    // distance is measured from there.
    EXPECT_EQ(w.ResetX, ket::roundHalfEven(reach + 0.5));
    EXPECT_EQ(w.ResetY, 0);

    openMenu();
    // Measured from the window's corner this would be nearly twice the reach, but from the stored
    // point it is one twip short of it.
    w.PicCtrl.MouseMove(0, 0, w.ResetX + reach - 1, reach);
    EXPECT_TRUE(menuOpen()) << "measured from the last reset";
    // No movement across and one twip too many down: a single axis is enough to close the menus.
    w.Image4.MouseMove(0, 0, w.ResetX, reach + 1);
    EXPECT_FALSE(menuOpen());

    openMenu();
    // The last reset was at (reach, reach + 1), so this is exactly the reach across and nothing
    // down.
    w.pointerTravelReset(0, reach + 1);
    EXPECT_TRUE(menuOpen()) << "no farther than the reach from the point of the last reset";
}

INSTANTIATE_TEST_SUITE_P(Scales, PointerTravel, ::testing::Values(96.0, 120.0),
                         [](const auto &tested) { return tested.param == 96.0 ? "Scale1" : "Scale08"; });

// A move of one twip is enough here, whereas over the panels and pictures the pointer first has to
// travel beyond the reach.
TEST(BareWindow, EveryMoveOverTheBareWindowClosesThePopUps) {
    LayoutFixture f;
    FrmMain_->ZhuCode = QStringLiteral("A1");
    FrmMain_->Pic1J.setVisible(true);
    FrmMain_->PicStart.setVisible(true);
    FrmMain_->MouseMove(0, 0, 1, 1);
    EXPECT_FALSE(FrmMain_->Pic1J.Visible());
    EXPECT_FALSE(FrmMain_->PicStart.Visible());
    EXPECT_EQ(FrmMain_->ZhuCode, u"00");
}

} // namespace
