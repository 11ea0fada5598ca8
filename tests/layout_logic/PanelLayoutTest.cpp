/*
 * Pins down where the panels and numbered spots of the two scene windows lie, and what the
 * demonstration window's set-up derives from them. toolLayout gives both lists for a window. On
 * the desktop a spot is measured from its panel, while on the demonstration window the panel's
 * place is already added, so one spot has different numbers in the two tables. demoSetup carries
 * that same layout along with the pointer's start and the window size, and demoWindowPlace settles
 * where the window goes.
 */
#include "LayoutTestSupport.h"
#include "core/layout/DemoSetup.h"
#include "core/layout/PanelLayout.h"

using namespace ket::layout;
using namespace ket::layout::test;

namespace {

// The rectangle is kept in design twips, before scaling, so that one table serves both scales.
struct SpotCase {
    int spot;
    Rect design;
};

// Rows of the desktop's panel table, quirks included.
const SpotCase kMainCases[] = {
    {11, {30, 15, 1185, 570}},    {22, {8505, 15, 480, 570}},   {23, {7890, 15, 585, 570}},
    {24, {14370, 15, 480, 570}},  {25, {14370, 15, 480, 570}},  {64, {300, 3675, 780, 930}},
    {66, {210, -1050, 780, 930}}, {70, {210, -1050, 780, 930}}, {78, {2925, 2335, 2640, 360}},
    {82, {2685, 6630, 1215, 450}}, {84, {105, 6120, 2610, 360}}, {85, {105, 4815, 2640, 540}},
    {89, {105, 2415, 2640, 540}}, {90, {105, 1695, 2640, 540}}, {91, {105, 1095, 2640, 540}},
    {99, {240, 4320, 1980, 690}}, {101, {5585, 4455, 2160, 390}}, {102, {255, 5775, 2055, 690}},
};

} // namespace

TEST(PanelLayout, DesktopSpotsRelativeToTheirPanels) {
    for (Scale s : kTwoScales) {
        const PanelLayout l = toolLayout(SceneWindow::FrmMain, s);
        // 57 spots in all. The table below names just some of them, so the count is what notices a
        // lost or extra spot among the others.
        EXPECT_EQ(l.spots.size(), 15u + 10u + 21u + 11u);
        for (const SpotCase &c : kMainCases)
            expectRect(spotRect(l.spots, c.spot), c.design, s, QStringLiteral("spot %1").arg(c.spot));
        expectRect(startButtonRect(s), {0, 8520, 1455, 495}, s);
    }
}

TEST(PanelLayout, PanelPlacesOfEachWindow) {
    const PanelLayout main = toolLayout(SceneWindow::FrmMain, kSmall);
    const PanelLayout demo = toolLayout(SceneWindow::FrmYanShi, kSmall);
    // The optional keeps a panel that is absent apart from one placed at (0, 0), which is where
    // PicTable lies on the desktop.
    auto place = [](const PanelLayout &l, Panel p) -> std::optional<Point> {
        for (const PanelPlace &pp : l.panels)
            if (pp.panel == p) return pp.design;
        return std::nullopt;
    };
    // Exact comparison works because the expected value is the same product of design twips and
    // scale, with no rounding in between.
    EXPECT_EQ(place(main, Panel::PicTool), (Point{0, 735 * 0.8}));
    EXPECT_EQ(place(main, Panel::PicHui), (Point{105 * 0.8, 1800 * 0.8}));
    EXPECT_EQ(place(main, Panel::PicTable), (Point{0, 0}));
    EXPECT_EQ(place(main, Panel::PicStart), (Point{0, 1380 * 0.8}));
    EXPECT_EQ(place(main, Panel::PicMyPc), (Point{3150 * 0.8, 1680 * 0.8}));
    EXPECT_EQ(place(demo, Panel::PicMyPc), place(main, Panel::PicMyPc));
    EXPECT_FALSE(place(demo, Panel::PicTable).has_value());   // no desktop-icon picture there
}

// These are the desktop's figures plus the panel's place: spot 11 has top 15 + 735 = 750 under
// PicTool, and spot 85 has 4815 + 1380 = 6195 under PicStart. Spot 70 keeps its desktop numbers
// because PicTable's place adds nothing.
TEST(PanelLayout, DemonstrationSpotsInWindowTwips) {
    const SpotCase cases[] = {
        {11, {30, 750, 1185, 570}},     {71, {2925, 6915, 2640, 360}}, {85, {105, 6195, 2640, 540}},
        {92, {3465, 2295, 1455, 555}},  {61, {210, 30, 780, 930}},     {70, {210, -1050, 780, 930}},
        {69, {0, 0, 12000, 8490}},      {103, {3150, 1680, 8820, 6870}},
    };
    for (Scale s : kTwoScales) {
        const PanelLayout l = toolLayout(SceneWindow::FrmYanShi, s);
        EXPECT_EQ(l.spots.size(), 15u + 10u + 21u + 11u + 1u);
        for (const SpotCase &c : cases)
            expectRect(spotRect(l.spots, c.spot), c.design, s, QStringLiteral("spot %1").arg(c.spot));
        // Looking a spot up by number gives one rectangle, so a second entry for 69 would go
        // unnoticed without this count.
        EXPECT_EQ(std::count_if(l.spots.begin(), l.spots.end(), [](const SpotPlace &p) { return p.spot == 69; }), 1);
    }
}

TEST(PanelLayout, StartMenuLaidOutAgainMatchesTheSetUp) {
    for (Scale s : kTwoScales) {
        const PanelLayout setUp = toolLayout(SceneWindow::FrmYanShi, s);
        // The panel's place has to be scaled before it is handed over. The results are compared
        // without tolerance, so both routes must do the same arithmetic.
        const SpotPlaces again = startMenuSpots(s, scaled(panelPlace(Panel::PicStart), s));
        // Stops here on a wrong count, since the loop would pass on an empty list.
        ASSERT_EQ(again.size(), 21u);
        for (const SpotPlace &p : again) EXPECT_EQ(p.rect, spotRect(setUp.spots, p.spot)) << p.spot;
    }
}

TEST(DemoSetup, PointerWindowAndFurniture) {
    const DemoSetup unit = demoSetup(kUnit);
    EXPECT_EQ(unit.ptX, 7680);
    EXPECT_EQ(unit.ptY, 5760);
    EXPECT_EQ(unit.width, 12000);
    EXPECT_EQ(unit.height, 9000);
    const DemoSetup small = demoSetup(kSmall);
    // The pointer's start is a whole number, 7680 x 0.8 = 6144, and is compared exactly; the
    // window size stays a floating value and gets a tolerance.
    EXPECT_EQ(small.ptX, 6144);
    EXPECT_EQ(small.ptY, 4608);
    EXPECT_NEAR(small.width, 9600, 1e-9);
    EXPECT_NEAR(small.height, 7200, 1e-9);
    expectRect(small.furniture.logo, {10170, 8130, 1740, 345}, kSmall);
    EXPECT_NEAR(small.furniture.lHelpFont, 8.8, 1e-9);
    EXPECT_NEAR(small.furniture.lstLAFont, 7.2, 1e-9);
    EXPECT_EQ(small.panels.spots, toolLayout(SceneWindow::FrmYanShi, kSmall).spots);
    // The start is rounded halves to even: 7680 / 1024 = 7.5 -> 8, 5760 / 256 = 22.5 -> 22.
    const DemoSetup odd = demoSetup({1.0 / 1024, 1.0 / 256});
    EXPECT_EQ(odd.ptX, 8);
    EXPECT_EQ(odd.ptY, 22);
}

// With the flag false the place is half of what the screen leaves over, (15360 - 12000) / 2 = 1680
// across and (11520 - 9000) / 2 = 1260 down. With it true the desktop's own place is taken as it
// is.
TEST(DemoSetup, CentredUnlessTheDesktopIsANormalWindow) {
    // 800 x 600 screen, desktop maximised: centred, which is (0, 0).
    EXPECT_EQ(demoWindowPlace(12000, 9000, 12000, 9000, false, {}), (Point{0, 0}));
    // 1024 x 768 screen: centred without rounding.
    EXPECT_EQ(demoWindowPlace(15360, 11520, 12000, 9000, false, {}), (Point{1680, 1260}));
    // Half a twip survives here, unlike in the pointer's start.
    EXPECT_EQ(demoWindowPlace(15375, 11520, 12000, 9000, false, {}), (Point{1687.5, 1260}));
    // Normal desktop at (L, T): the demonstration covers it.
    EXPECT_EQ(demoWindowPlace(15360, 11520, 12000, 9000, true, {300, 450}), (Point{300, 450}));
}
