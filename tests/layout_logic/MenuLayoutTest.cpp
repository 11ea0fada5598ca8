/*
 * Checks the row rectangles of the three menu levels in both windows. A menu code or cascade key
 * selects a layout, which comes back as a list indexed by row number from 1, with unused rows
 * parked at a hidden place. Expected values are design units multiplied by the scale. The
 * demonstration window has some widths of its own, and its rows are moved to their place
 * afterwards with shiftRows.
 */
#include "LayoutTestSupport.h"
#include "core/layout/HotSpots.h"
#include "core/layout/MenuLayout.h"

#include <vector>

using namespace ket::layout;
using namespace ket::layout::test;

namespace {

// Starts at 1 because element 0 is an empty rectangle, which differs from kHiddenRow and would be
// counted as a row. Call it before shiftRows: shifting moves parked rows as well, so they no
// longer equal kHiddenRow.
int placedRows(const Rows &rows) {
    int n = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i] != kHiddenRow) ++n;
    return n;
}

// design[0] is row 1. Rows past the end of the list are not checked, and the list must not be
// longer than the rows, since the index is not tested.
void expectTops(const Rows &rows, const std::vector<double> &design, Scale s) {
    for (std::size_t i = 0; i < design.size(); ++i)
        EXPECT_NEAR(rows[i + 1].top, design[i] * s.y, 1e-6) << "row " << i + 1;
}

} // namespace

TEST(FirstLevelMenu, RowCountsOfTheTable) {
    struct Case { const char16_t *code; int rows; } cases[] = {
        {u"A1", 17}, {u"A2", 9}, {u"B4", 1}, {u"C3", 14}, {u"D1", 14}, {u"G2", 13}, {u"23", 5},
        {u"62", 10}, {u"63", 10}, {u"69", 7}, {u"70", 7}, {u"95", 10}, {u"Z0", 10}, {u"S1", 13},
        {u"92", 13}, {u"94", 13}, {u"S8", 8}, {u"84", 15}, {u"80", 7}, {u"Z3", 8}, {u"S5", 14}, {u"S6", 14},
        // no menu: "00", codes of no case, lower case, Start menu entries but 80 and 84
        {u"00", 0}, {u"10", 0}, {u"S4", 0}, {u"a1", 0}, {u"71", 0}, {u"91", 0}, {u"81", 0}, {u"", 0},
    };
    for (const Case &c : cases) {
        const Rows rows = firstLevelRows(SceneWindow::FrmMain, QStringView(c.code), kUnit);
        // A code without a menu still returns the full list with rows 1 to 44 hidden, so callers
        // can index it without asking first.
        ASSERT_EQ(rows.size(), 45u);
        EXPECT_EQ(placedRows(rows), c.rows) << QString::fromUtf16(c.code).toStdString();
    }
}

TEST(FirstLevelMenu, StackedRowsFromTheTable) {
    for (Scale s : kTwoScales) {
        // 330-high rows: gaps of 150; every top is whole at both scales.
        const Rows c1 = firstLevelRows(SceneWindow::FrmMain, u"C1", s);
        // The groups hold 4, 1, 2, 1, 2 and 1 rows. Within a group the pitch is 330; across a gap
        // it is 480, as from 1035 to 1515.
        expectTops(c1, {45, 375, 705, 1035, 1515, 1995, 2325, 2805, 3285, 3615, 4095}, s);
        expectRect(c1[11], {45, 4095, 3075, 330}, s);
        // "92" to "94" share "S2"'s layout, "63" "62"'s
        EXPECT_EQ(firstLevelRows(SceneWindow::FrmMain, u"93", s), firstLevelRows(SceneWindow::FrmMain, u"S2", s));
        EXPECT_EQ(firstLevelRows(SceneWindow::FrmMain, u"63", s), firstLevelRows(SceneWindow::FrmMain, u"62", s));
    }
}

TEST(FirstLevelMenu, OwnLayoutsKeepFractions) {
    for (Scale s : kTwoScales) {
        const Rows r84 = firstLevelRows(SceneWindow::FrmMain, u"84", s);
        // Row 1 is at the bottom and row 15 at the top. The pitch is 345, except between rows 10
        // and 11, where 120 more makes it 465: 1845 to 1380.
        expectTops(r84, {4950, 4605, 4260, 3915, 3570, 3225, 2880, 2535, 2190, 1845, 1380, 1035, 690, 345, 0}, s);
        expectRect(r84[1], {90, 4950, 2595, 345}, s);

        const Rows r80 = firstLevelRows(SceneWindow::FrmMain, u"80", s);
        expectTops(r80, {0, 345, 690, 1035, 1380, 1725, 2070}, s);
        expectRect(r80[7], {90, 2070, 1725, 345}, s);

        const Rows z3 = firstLevelRows(SceneWindow::FrmMain, u"Z3", s);
        // Row 8 stands above row 1, at 45, so row numbers do not give the order on screen.
        expectTops(z3, {450, 720, 1125, 1395, 1665, 2070, 2475, 45}, s);
        expectRect(z3[8], {45, 45, 2550, 270}, s);

        const Rows s5 = firstLevelRows(SceneWindow::FrmMain, u"S5", s);
        expectTops(s5, {15, 255, 495, 735, 975, 1215, 1455, 1695, 1935, 2175, 2415, 2655, 2895, 3135}, s);
        const double lefts[] = {60, 60, 210, 255, 345, 360, 360, 360, 360, 360, 360, 360, 360, 210};
        // Dividing the top by the scale feeds the actual value back in, so this checks left, width
        // and height; the tops were checked above.
        for (int i = 1; i <= 14; ++i) expectRect(s5[i], {lefts[i - 1], s5[i].top / s.y, 2025, 240}, s);
    }
    // Own layouts are not rounded: 4605 x 0.7 keeps its half twip.
    const Rows small = firstLevelRows(SceneWindow::FrmMain, u"84", {1.0, 0.7});
    EXPECT_NEAR(small[2].top, 4605 * 0.7, 1e-9);   // 3223.5: no rounding
}

TEST(FirstLevelMenu, WindowsDifferInTheS6WidthOnly) {
    for (Scale s : kTwoScales) {
        const Rows main = firstLevelRows(SceneWindow::FrmMain, u"S6", s);
        const Rows demo = firstLevelRows(SceneWindow::FrmYanShi, u"S6", s);
        EXPECT_NEAR(main[3].width, 10215 * s.x, 1e-9);
        EXPECT_NEAR(demo[3].width, 9600 * s.x, 1e-9);
        // Covers hidden rows too, and compares exactly: both windows must compute the same values,
        // not merely close ones.
        for (int i = 1; i <= 44; ++i) {
            EXPECT_EQ(main[i].top, demo[i].top);
            EXPECT_EQ(main[i].left, demo[i].left);
        }
        for (QStringView code : firstLevelCodes()) {
            if (code == u"S6") continue;
            EXPECT_EQ(firstLevelRows(SceneWindow::FrmMain, code, s), firstLevelRows(SceneWindow::FrmYanShi, code, s))
                << code.toString().toStdString();
        }
    }
}

TEST(FirstLevelMenu, HiddenRowsParkUnscaled) {
    // Scaling would turn -100 into -80 here, and the comparison with kHiddenRow would then take
    // hidden rows for placed ones. Parked hot spots differ in this: they are scaled.
    const Rows rows = firstLevelRows(SceneWindow::FrmMain, u"B4", kSmall);
    EXPECT_EQ(rows[2], (Rect{-100, -100, 0, 0}));
    EXPECT_EQ(rows[44], (Rect{-100, -100, 0, 0}));
}

TEST(SecondLevelMenu, EveryCascadeKeyHasRows) {
    struct Case { const char16_t *key; int rows; } counts[] = {
        {u"A104", 6}, {u"A110", 6}, {u"A111", 13}, {u"A112", 1}, {u"A301", 5}, {u"A303", 7},
        {u"A309", 7}, {u"A312", 10}, {u"A403", 4}, {u"F302", 4}, {u"C313", 6}, {u"C502", 4},
        {u"C503", 3}, {u"D305", 5}, {u"6901", 10}, {u"8401", 15}, {u"Z308", 5},
    };
    for (const Case &c : counts)
        EXPECT_EQ(placedRows(secondLevelRows(SceneWindow::FrmMain, QStringView(c.key), kUnit)), c.rows)
            << QString::fromUtf16(c.key).toStdString();
    // Ties the two tables together: a key that opensSecondLevel accepts but that has no rows here
    // would open an empty menu.
    for (const Cascade &c : cascades())
        EXPECT_GT(placedRows(secondLevelRows(SceneWindow::FrmMain, c.key, kUnit)), 0) << c.key.toString().toStdString();
    EXPECT_EQ(placedRows(secondLevelRows(SceneWindow::FrmMain, u"A105", kUnit)), 0);
}

TEST(SecondLevelMenu, SharedLayouts) {
    // A change to "A110" moves the rows of five other keys as well. Shared rows do not imply a
    // shared picture: "8410" has "8401"'s rows but its own picture.
    const std::pair<const char16_t *, const char16_t *> same[] = {
        {u"S105", u"A104"}, {u"S107", u"A110"}, {u"S206", u"A110"}, {u"9206", u"A110"}, {u"9306", u"A110"},
        {u"9406", u"A110"}, {u"6906", u"A111"}, {u"Z306", u"A111"}, {u"Z301", u"A309"}, {u"8410", u"8401"},
    };
    for (const auto &[key, like] : same)
        EXPECT_EQ(secondLevelRows(SceneWindow::FrmMain, QStringView(key), kSmall),
                  secondLevelRows(SceneWindow::FrmMain, QStringView(like), kSmall));
}

TEST(SecondLevelMenu, RowsByTheStackingAndTheTablesExtras) {
    for (Scale s : kTwoScales) {
        // "A104": pitch 285, each label 270 high.
        const Rows a104 = secondLevelRows(SceneWindow::FrmMain, u"A104", s);
        expectRect(a104[2], {45, 330, 2625, 270}, s);
        // The extra 135 is the gap between two groups, which row 2 has not yet passed: 45 + 1425 +
        // 135 = 1605, against 45 + 285 = 330.
        expectRect(a104[6], {45, 45 + 5 * 285 + 135, 2625, 270}, s);
        // "A110" family: 15 lower than the stacking puts it.
        const Rows a110 = secondLevelRows(SceneWindow::FrmMain, u"A110", s);
        expectRect(a110[1], {45, 60, 2415, 270}, s);
        expectRect(a110[6], {45, 45 + 5 * 330 + 15, 2415, 270}, s);
        // "A111" = "2B": a group of 2, then 11.
        const Rows a111 = secondLevelRows(SceneWindow::FrmMain, u"A111", s);
        // B stands for 11, giving 13 rows in all. The single gap comes after row 2, so row 13
        // carries it once: 45 + 3420 + 135 = 3600.
        expectRect(a111[13], {45, 45 + 12 * 285 + 135, 3765, 270}, s);
        // The Start menu's cascades: touching 345-high rows from Top 0 at Left 90.
        const Rows r8408 = secondLevelRows(SceneWindow::FrmMain, u"8408", s);
        expectRect(r8408[1], {90, 0, 3675, 345}, s);
        expectRect(r8408[15], {90, 14 * 345, 3675, 345}, s);
        const Rows demo = secondLevelRows(SceneWindow::FrmYanShi, u"8408", s);
        // The demonstration window narrows these rows from 3675 to 2400 and leaves their tops
        // alone.
        expectRect(demo[15], {90, 14 * 345, 2400, 345}, s);
    }
}

TEST(ThirdLevelMenu, NineTouchingRows) {
    for (Scale s : kTwoScales) {
        const Rows main = thirdLevelRows(SceneWindow::FrmMain, s);
        // Nine rows plus the unused element 0, a shorter list than the 45 of the first level.
        ASSERT_EQ(main.size(), 10u);
        expectRect(main[1], {90, 0, 2595, 345}, s);
        expectRect(main[9], {90, 2760, 2595, 345}, s);
        Rows demo = thirdLevelRows(SceneWindow::FrmYanShi, s);
        // The shift is added after scaling and is not scaled itself: at 0.8 row 9 goes to 72 +
        // 5000 = 5072 and 2208 + 1000 = 3208.
        shiftRows(demo, {5000, 1000});
        EXPECT_NEAR(demo[9].left, 90 * s.x + 5000, 1e-9);
        EXPECT_NEAR(demo[9].top, 2760 * s.y + 1000, 1e-9);
        EXPECT_NEAR(demo[9].width, 1980 * s.x, 1e-9);
    }
}

TEST(MenuRows, DemonstrationShiftsEveryRowParkedOnesToo) {
    // "A112" has one row, so row 1 shows the shift of a placed row, 45 + 3000 = 3045, and row 2
    // that of a parked one.
    Rows rows = secondLevelRows(SceneWindow::FrmYanShi, u"A112", kUnit);
    shiftRows(rows, {3000, 2000});
    EXPECT_EQ(rows[1], (Rect{3045, 2045, 1380, 270}));
    EXPECT_EQ(rows[2], (Rect{2900, 1900, 0, 0}));   // Pic2J's corner, 100 up and left
    EXPECT_EQ(rows[0], Rect{});                     // element 0 is never placed
}
