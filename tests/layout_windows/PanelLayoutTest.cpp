// The fixed panels on both windows: the practice desktop lays them out in
// its load, relative to the panel pictures; the demonstration window's
// set-up puts the same rectangles into window twips.
#include "LayoutFixture.h"

#include "demo/FrmYanShi.h"
#include "desktop/FrmMain.h"

namespace {

// One expected rectangle, before scaling; spot is the index into LblZHU and also names the row in
// a failure message.
struct Spot {
    int spot;
    double left, top, width, height;
};

// Rectangles relative to the spot's panel picture, design twips.
constexpr Spot kDesktopSpots[] = {
    {11, 30, 15, 1185, 570},    {13, 1980, 15, 480, 570},   {22, 8505, 15, 480, 570},
    {23, 7890, 15, 585, 570},   {24, 14370, 15, 480, 570},  {25, 14370, 15, 480, 570},
    {61, 210, 30, 780, 930},    {64, 300, 3675, 780, 930},  {66, 210, -1050, 780, 930},
    {69, 210, -1050, 780, 930}, {71, 2925, 5535, 2640, 360}, {78, 2925, 2335, 2640, 360},
    {81, 2925, 1095, 2640, 360}, {82, 2685, 6630, 1215, 450}, {83, 3900, 6630, 1755, 450},
    {84, 105, 6120, 2610, 360}, {85, 105, 4815, 2640, 540}, {89, 105, 2415, 2640, 540},
    {90, 105, 1695, 2640, 540}, {91, 105, 1095, 2640, 540}, {92, 315, 615, 1455, 555},
    {97, 5580, 2145, 1980, 390}, {99, 240, 4320, 1980, 690}, {100, 2925, 4290, 2055, 720},
    {101, 5585, 4455, 2160, 390}, {102, 255, 5775, 2055, 690},
};

// The same spots on the demonstration window, window twips: the panels'
// places added, the desktop icons as they stand, and the two area spots.
constexpr Spot kDemoSpots[] = {
    {11, 30, 750, 1185, 570},     {24, 14370, 750, 480, 570},    {61, 210, 30, 780, 930},
    {66, 210, -1050, 780, 930},   {69, 0, 0, 12000, 8490},       {71, 2925, 6915, 2640, 360},
    {84, 105, 7500, 2610, 360},   {85, 105, 6195, 2640, 540},    {91, 105, 2475, 2640, 540},
    {92, 3465, 2295, 1455, 555},  {102, 3405, 7455, 2055, 690},  {103, 3150, 1680, 8820, 6870},
};

// The spot number serves the message only; the comparison allows for rounding in the scaled
// doubles.
void expectRect(const ket::layout::Rect &actual, const ket::layout::Rect &expected, int spot) {
    EXPECT_NEAR(actual.left, expected.left, 1e-9) << "spot " << spot;
    EXPECT_NEAR(actual.top, expected.top, 1e-9) << "spot " << spot;
    EXPECT_NEAR(actual.width, expected.width, 1e-9) << "spot " << spot;
    EXPECT_NEAR(actual.height, expected.height, 1e-9) << "spot " << spot;
}

// As s is initialised from f, f has to stay declared first.
class PanelLayout : public ::testing::TestWithParam<double> {
protected:
    LayoutFixture f{GetParam()};
    double s = f.scale();
};

// The test calls no layout method itself: the load alone must leave the panels, their spots and
// the highlights in place.
TEST_P(PanelLayout, DesktopLoadPlacesThePanelsAndTheirSpots) {
    FrmMain &w = *FrmMain_;
    for (const Spot &c : kDesktopSpots)
        expectRect(rectOf(w.LblZHU[c.spot]), scaledRect(c.left, c.top, c.width, c.height, s), c.spot);
    // StartMenu is a control of its own and not an element of LblZHU, so the 0 is just a label for
    // the message.
    expectRect(rectOf(w.StartMenu), scaledRect(0, 8520, 1455, 495, s), 0);
    const struct {
        forms::PictureBox &panel;
        double left, top;
    } panels[] = {{w.PicTool, 0, 735}, {w.PicHui, 105, 1800}, {w.PicTable, 0, 0}, {w.PicStart, 0, 1380},
                  {w.PicMyPc, 3150, 1680}};
    for (const auto &p : panels) {
        EXPECT_NEAR(p.panel.Left(), p.left * s, 1e-9);
        EXPECT_NEAR(p.panel.Top(), p.top * s, 1e-9);
    }
    // The menus and PicCtrl must start hidden.
    for (forms::PictureBox *hidden : {&w.Pic1J, &w.Pic2J, &w.Pic3J, &w.PicCtrl}) EXPECT_FALSE(hidden->Visible());
    // The highlights are parked above the top edge, and unlike the menu rows their parking place
    // is scaled: -90 becomes -72 at scale 0.8. ImgCtrl has two vertical ends, and both must be
    // moved.
    EXPECT_NEAR(w.ImgHui.Top(), -90 * s, 1e-9);
    EXPECT_NEAR(w.ImgHui2.Top(), -90 * s, 1e-9);
    EXPECT_NEAR(w.ImgCtrl.Y1(), -90 * s, 1e-9);
    EXPECT_NEAR(w.ImgCtrl.Y2(), -90 * s, 1e-9);
}

TEST_P(PanelLayout, DemonstrationSetUpPutsTheSameSpotsIntoWindowTwips) {
    f.writeSteps({record().record()});
    FrmYanShi &w = *FrmYanShi_;
    // Each panel spot is the desktop's rectangle plus its panel's place. Spot 71 has top 5535 in
    // PicStart, which lies at 1380, giving 6915; spot 92 in PicMyPc becomes 315 + 3150 = 3465 and
    // 615 + 1680 = 2295. Spot 61 has no panel offset and keeps its numbers.
    for (const Spot &c : kDemoSpots)
        expectRect(rectOf(w.LblZHU[c.spot]), scaledRect(c.left, c.top, c.width, c.height, s), c.spot);
    EXPECT_NEAR(w.PicStart.Left(), 0, 1e-9);
    EXPECT_NEAR(w.PicStart.Top(), 1380 * s, 1e-9);
    EXPECT_NEAR(w.PicMyPc.Left(), 3150 * s, 1e-9);
    EXPECT_NEAR(w.PicHui.Top(), 1800 * s, 1e-9);
    // The panel gets its place while hidden, so its spots are right before it is ever shown.
    EXPECT_FALSE(w.PicStart.Visible());
    // On this window the menus are Image controls, where the desktop has PictureBox containers;
    // that is why the rows and spots here are in window coordinates.
    for (forms::Image *hidden : {&w.Pic1J, &w.Pic2J, &w.Pic3J}) EXPECT_FALSE(hidden->Visible());
    EXPECT_TRUE(f.rig.fatalErrors.empty());
}

// 96 runs at scale 1 and 120 at 96 / 120 = 0.8, as the case names say.
INSTANTIATE_TEST_SUITE_P(Scales, PanelLayout, ::testing::Values(96.0, 120.0),
                         [](const auto &tested) { return tested.param == 96.0 ? "Scale1" : "Scale08"; });

TEST(DemoPanels, StepsParkHighlightsButMoveNoSpotAndEveryLoadLaysOutAgain) {
    LayoutFixture f;
    f.writeSteps({record().record()});
    // The highlights need a real picture first, otherwise an empty one after the reset would prove
    // nothing.
    f.writeInterfacePicture(QStringLiteral("hover"));
    const forms::Picture hover = forms::LoadPicture(f.examData() + QStringLiteral("hover.rar"));
    // A place no layout would give: if the reset laid out the spots again, these numbers would be
    // gone.
    FrmYanShi_->LblZHU[71].Move(1, 2, 3, 4);
    FrmYanShi_->ImgStart.setPicture(hover);
    FrmYanShi_->ImgTool.setPicture(hover);
    // Moved away from its parking place so that the reset has something to put back.
    FrmYanShi_->ImgHui.setTop(500);
    FrmYanShi_->ToolCSH();
    EXPECT_TRUE(FrmYanShi_->ImgStart.Picture().isNull());
    EXPECT_FALSE(FrmYanShi_->ImgTool.Picture().isNull()) << "the steps' reset parks three highlights only";
    EXPECT_EQ(FrmYanShi_->ImgHui.Top(), -90);
    EXPECT_EQ(rectOf(FrmYanShi_->LblZHU[71]), (ket::layout::Rect{1, 2, 3, 4}));

    // After the unload, the next use of FrmYanShi_ loads the window again, and that load replaces
    // the 1, 2, 3, 4 set above with the laid-out place, 5535 + 1380 = 6915 from the top.
    ASSERT_TRUE(FrmYanShi_.Unload());
    EXPECT_EQ(rectOf(FrmYanShi_->LblZHU[71]), (ket::layout::Rect{2925, 6915, 2640, 360}));
}

} // namespace
