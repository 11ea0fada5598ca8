/*
 * Checks whether a step has a menu bar, where the bar stands and where its ten title spots lie.
 * The letter at record position 6 selects the spot table, and an optional field from position 167
 * moves the bar. menuBarLayout joins the two: the main window keeps spots relative to the bar and
 * returns the bar's place beside them, while the demonstration window adds that place to the
 * spots.
 */
#include "LayoutTestSupport.h"
#include "core/layout/MenuBarLayout.h"

using namespace ket::layout;
using namespace ket::layout::test;

TEST(MenuBar, LeftsOfEveryWindowType) {
    // lefts[0] belongs to spot 1. No fixed pitch gives a whole row: type A steps by 870 from 15 to
    // 4365, then spots 7 and 8 both stand at 6105.
    const struct { char16_t type; double top, width, height; double lefts[10]; } cases[] = {
        {u'A', 15, 885, 270, {15, 885, 1755, 2625, 3495, 4365, 6105, 6105, 6975, 7845}},
        {u'B', 0, 810, 285, {0, 795, 1605, 2415, 3225, 5655, 4845, 5655, 6465, 7275}},
        {u'C', 15, 885, 270, {165, 1035, 1905, 2775, 3645, 4515, 5385, 8160, 7125, 7995}},
        {u'D', 0, 810, 300, {0, 810, 1620, 2430, 3240, 4050, 8160, 5670, 6480, 7290}},
        {u'E', 0, 810, 285, {0, 810, 1620, 2430, 5670, 4050, 4860, 5670, 6480, 7290}},
        {u'F', 0, 810, 285, {0, 810, 1620, 2430, 3240, 4050, 5670, 5670, 6480, 7290}},
        {u'G', 0, 810, 270, {-15, 795, 1605, 2415, 3225, 4035, 5655, 5655, 6465, 7275}},
    };
    for (Scale s : kTwoScales)
        for (const auto &c : cases) {
            const SpotPlaces spots = menuBarTitleSpots(QChar(c.type), s);
            ASSERT_EQ(spots.size(), 10u);
            for (int i = 1; i <= 10; ++i)
                expectRect(spotRect(spots, i), {c.lefts[i - 1], c.top, c.width, c.height}, s,
                           QStringLiteral("%1 spot %2").arg(QChar(c.type)).arg(i));
        }
    // A letter without a table gives an empty list, not ten parked spots.
    EXPECT_TRUE(menuBarTitleSpots(u'H', kUnit).empty());
    EXPECT_TRUE(menuBarTitleSpots(u'a', kUnit).empty());
}

TEST(MenuBar, PlaceDefaultOrW) {
    // After the "W" at 167, x is read from 168 to 171 and y from 173 to 176. Without the "W" the
    // default 15, 405 holds, and it is scaled too: 12, 324 at 0.8.
    struct Case { QString record; Point design; } cases[] = {
        {record({{6, "A"}}), {15, 405}},
        {record({{6, "A"}, {167, "W0120X0450"}}), {120, 450}},      // 172 not read
        {record({{6, "A"}, {167, "W0120 0450"}}), {120, 450}},
        {record({{6, "A"}, {167, "w0120 0450"}}), {15, 405}},       // upper case only
        {record({{6, "A"}, {167, "W    Xab12"}}), {0, 0}},          // no number gives 0
        {record({{6, "A"}}, 166), {15, 405}},                       // record too short
    };
    for (Scale s : kTwoScales)
        for (const Case &c : cases) {
            const Point p = menuBarPlace(c.record, s);
            // mid counts from 0, so this prints positions 167 to 176, the whole field.
            EXPECT_NEAR(p.x, c.design.x * s.x, 1e-9) << c.record.mid(166, 10).toStdString();
            EXPECT_NEAR(p.y, c.design.y * s.y, 1e-9) << c.record.mid(166, 10).toStdString();
        }
}

TEST(MenuBar, DemonstrationAddsTheBarsPlace) {
    for (Scale s : kTwoScales) {
        const MenuBarLayout def = menuBarLayout(SceneWindow::FrmYanShi, record({{6, "A"}}), s);
        // The default place 15, 405 plus spot 1's own 15, 15 gives 30, 420.
        expectRect(spotRect(def.spots, 1), {30, 420, 885, 270}, s);
        const MenuBarLayout moved = menuBarLayout(SceneWindow::FrmYanShi, record({{6, "C"}, {167, "W0300 1200"}}), s);
        // 8160 + 300 = 8460 and 15 + 1200 = 1215. The main window below leaves the same spot at
        // 8160, 15 and reports the 300 in bar.x.
        expectRect(spotRect(moved.spots, 8), {8460, 1215, 885, 270}, s);
        const MenuBarLayout main = menuBarLayout(SceneWindow::FrmMain, record({{6, "C"}, {167, "W0300 1200"}}), s);
        expectRect(spotRect(main.spots, 8), {8160, 15, 885, 270}, s);
        EXPECT_NEAR(main.bar.x, 300 * s.x, 1e-9);
    }
    EXPECT_TRUE(menuBarLayout(SceneWindow::FrmMain, record({{6, "M"}}), kUnit).spots.empty());
}

TEST(MenuBar, WhichStepsHaveOne) {
    // The character at position 7 counts as well: "E0" has a bar and "EE" has none.
    struct Case { const char *chrome; bool bar; } cases[] = {
        {"A0", true}, {"G3", true}, {"E0", true}, {"EE", false}, {"O0", false}, {"M0", false}, {"a0", false},
    };
    for (const Case &c : cases) EXPECT_EQ(menuBarType(record({{6, c.chrome}})).has_value(), c.bar) << c.chrome;
    EXPECT_FALSE(menuBarType(QStringLiteral("12345")).has_value());
}
