/*
 * Checks which view and picture a step record selects for the Control Panel, and where its hot
 * spots then lie. One record character gives the view number, and that number picks the set of
 * spot rectangles. Expected rectangles are in design units and scaled before comparison, so one
 * table serves both scales. The demonstration window must return the main window's spots moved
 * down.
 */
#include "LayoutTestSupport.h"
#include "core/layout/ControlPanelLayout.h"

using namespace ket::layout;
using namespace ket::layout::test;

namespace {
// A parked spot is scaled like a placed one: at 0.8 this becomes -24, -24, 12, 12.
constexpr Rect kOff{-30, -30, 15, 15};
}

TEST(ControlPanel, ViewAndPictureFromPositionFive) {
    // The view needs a digit and falls back to 0, but the picture name takes the character as it
    // is: "x" gives view 0 and "NN000x".
    struct Case { const char *field; int view; const char *picture; } cases[] = {
        {"0", 0, "NN0000"}, {"1", 1, "NN0001"}, {"5", 5, "NN0005"}, {"x", 0, "NN000x"}, {" ", 0, "NN000 "},
    };
    for (const Case &c : cases) {
        const QString r = record({{4, "N"}, {5, c.field}});
        EXPECT_EQ(controlPanelView(r), c.view) << c.field;
        EXPECT_EQ(controlPanelPicture(r), QString::fromLatin1(c.picture)) << c.field;
    }
    // With four characters there is no position 5, so the name ends after "NN000"; a blank field
    // would have added a blank.
    EXPECT_EQ(controlPanelView(QStringLiteral("123N")), 0);
    EXPECT_EQ(controlPanelPicture(QStringLiteral("123N")), QStringLiteral("NN000"));
}

TEST(ControlPanel, CategoryView) {
    // Two columns, odd spots at 3360 and even ones at 6945, with a pitch of 930: spot 50 is in the
    // fifth row, at 810 + 4 x 930 = 4530.
    const struct { int spot; Rect design; } cases[] = {
        {41, {3360, 810, 1950, 855}},  {42, {6945, 810, 2535, 855}},  {43, {3360, 1740, 3022.5, 855}},
        {45, {3360, 2670, 2242.5, 855}}, {46, {6945, 2670, 3510, 855}}, {50, {6945, 4530, 1755, 855}},
        {51, {375, 765, 1650, 330}},   {52, {375, 1935, 1650, 330}},  {54, {375, 2535, 1830, 330}},
        {55, kOff}, {60, kOff},
    };
    for (Scale s : kTwoScales) {
        const SpotPlaces spots = controlPanelSpots(SceneWindow::FrmMain, 0, s);
        // Parked spots count too: 55 and 60 are found below with the kOff rectangle.
        EXPECT_EQ(spots.size(), 20u);
        for (const auto &c : cases) expectRect(spotRect(spots, c.spot), c.design, s, QStringLiteral("spot %1").arg(c.spot));
    }
}

TEST(ControlPanel, ClassicView) {
    const struct { int spot; Rect design; } cases[] = {
        {41, {3345, 1410, 1995, 450}}, {44, {3345, 2760, 1800, 450}}, {45, {3345, 4080, 2670, 690}},
        {46, {6105, 4080, 1695, 690}}, {47, {3345, 4770, 1110, 690}},   // 47 starts at 45's bottom
        {48, {3345, 4560, 15, 450}},   {50, {3345, 5460, 15, 450}},
        {51, {375, 660, 750, 330}},    {54, {375, 1560, 1470, 330}},   {55, {375, 2715, 750, 330}},
        {56, {375, 3015, 750, 330}},   {57, kOff}, {60, kOff},
    };
    for (Scale s : kTwoScales) {
        const SpotPlaces spots = controlPanelSpots(SceneWindow::FrmMain, 1, s);
        for (const auto &c : cases) expectRect(spotRect(spots, c.spot), c.design, s, QStringLiteral("spot %1").arg(c.spot));
    }
}

TEST(ControlPanel, OtherViewsParkEverySpot) {
    for (int view : {2, 9}) {
        for (const SpotPlace &p : controlPanelSpots(SceneWindow::FrmMain, view, kSmall)) expectRect(p.rect, kOff, kSmall);
        // The demonstration window parks them at its Control Panel place: Top -30 + 1680.
        for (const SpotPlace &p : controlPanelSpots(SceneWindow::FrmYanShi, view, kUnit))
            EXPECT_EQ(p.rect, (Rect{-30, 1650, 15, 15}));
    }
}

TEST(ControlPanel, DemonstrationSpotsLandWhereTheDesktopsDo) {
    for (Scale s : kTwoScales)
        for (int view : {0, 1}) {
            const SpotPlaces main = controlPanelSpots(SceneWindow::FrmMain, view, s);
            const SpotPlaces demo = controlPanelSpots(SceneWindow::FrmYanShi, view, s);
            // Spots are paired by index, so both windows must return them in the same order. At
            // 0.8 the shift is 1344.
            for (std::size_t i = 0; i < main.size(); ++i) {
                EXPECT_EQ(demo[i].rect.left, main[i].rect.left);
                EXPECT_NEAR(demo[i].rect.top, main[i].rect.top + 1680 * s.y, 1e-9);
            }
        }
}
