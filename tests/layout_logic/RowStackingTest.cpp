/*
 * Works through how a pattern string becomes a column of menu rows. A digit gives the size of a
 * group of rows, a gap parts one group from the next, and the resulting table is numbered from 1.
 * patternRowCount tells how many rows the pattern asks for, and stackRows places them up to a
 * limit, with the menu level deciding the gap, the label height and the meaning of "B".
 */
#include "LayoutTestSupport.h"
#include "core/layout/RowStacking.h"

#include <vector>

using namespace ket::layout;
using namespace ket::layout::test;

namespace {

// Starts at 1 because element 0 of the table stands for no row.
std::vector<double> tops(const Rows &rows) {
    std::vector<double> out;
    for (std::size_t i = 1; i < rows.size(); ++i) out.push_back(rows[i].top);
    return out;
}

} // namespace

// In "412121" with 330-high rows the first group ends with the row at 1035, and the next group
// starts at 1035 + 330 + 150 = 1515. In "202" the empty group leaves two gaps in a row: 315 + 270
// + 2 x 135 = 855.
TEST(RowStacking, WorkedExamplesInDesignTwips) {
    struct Case { MenuLevel level; const char16_t *pattern; int height; std::vector<double> tops; } cases[] = {
        {MenuLevel::First, u"911141", 270,
         {45, 315, 585, 855, 1125, 1395, 1665, 1935, 2205, 2610, 3015, 3420, 3825, 4095, 4365, 4635, 5040}},
        {MenuLevel::First, u"412121", 330, {45, 375, 705, 1035, 1515, 1995, 2325, 2805, 3285, 3615, 4095}},
        {MenuLevel::Second, u"3111331", 270, {45, 315, 585, 990, 1395, 1800, 2205, 2475, 2745, 3150, 3420, 3690, 4095}},
        {MenuLevel::First, u"202", 270, {45, 315, 855, 1125}},     // "0" adds a gap, no row
        {MenuLevel::Second, u"6", 330, {45, 375, 705, 1035, 1365, 1695}},
        {MenuLevel::First, u"", 270, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tops(stackRows(c.level, QStringView(c.pattern), 2000, c.height, kUnit)), c.tops)
            << QString::fromUtf16(c.pattern).toStdString();
}

TEST(RowStacking, SecondLevelGapIs135EvenForTallRows) {
    // First level: 330-high rows get gaps of 150; second level keeps 135.
    EXPECT_EQ(tops(stackRows(MenuLevel::First, u"11", 330, 330, kUnit)), (std::vector<double>{45, 525}));
    // 45 + 330 + 135 = 510, against 45 + 330 + 150 = 525 at the first level.
    EXPECT_EQ(tops(stackRows(MenuLevel::Second, u"11", 330, 330, kUnit)), (std::vector<double>{45, 510}));
}

// At the second level "2B" is 2 + 11 = 13 rows, 14 elements with the unused one. At the first
// level "B" adds no row, which leaves 2 rows and 3 elements.
TEST(RowStacking, BCountsElevenAtTheSecondLevelOnly) {
    EXPECT_EQ(patternRowCount(MenuLevel::Second, u"2B"), 13);
    EXPECT_EQ(patternRowCount(MenuLevel::First, u"2B"), 2);
    const Rows second = stackRows(MenuLevel::Second, u"2B", 3765, 285, kUnit);
    ASSERT_EQ(second.size(), 14u);
    EXPECT_EQ(second[3].top, 45 + 2 * 285 + 135);
    EXPECT_EQ(stackRows(MenuLevel::First, u"2B", 3765, 285, kUnit).size(), 3u);
}

TEST(RowStacking, LabelsLeftWidthAndHeightPerLevel) {
    for (Scale s : kTwoScales) {
        const Rows first = stackRows(MenuLevel::First, u"3", 2370, 330, s);
        // The row's own top is fed back as the expected one, so this test checks left, width and
        // height and leaves the tops to the others.
        expectRect(first[2], {45, first[2].top / s.y, 2370, 330}, s);
        const Rows second = stackRows(MenuLevel::Second, u"3", 2370, 285, s);
        expectRect(second[2], {45, second[2].top / s.y, 2370, 270}, s);   // 270 whatever the pitch
    }
}

TEST(RowStacking, EachTopRoundedFromThePreviousTop) {
    // ScaleY 0.8: 45 -> 36, then +216 a row and +108 a gap, every sum whole.
    const Rows rows = stackRows(MenuLevel::First, u"911141", 3000, 270, kSmall);
    EXPECT_EQ(rows[1].top, 36);
    // Row 10 opens the second group: 36 + 9 x 216 + 108 = 2088.
    EXPECT_EQ(rows[10].top, 2088);
    // ScaleY 1.25: 270 x 1.25 = 337.5 a row.  Rounded from the previous top
    // the halves go 56 -> 394 -> 732 (+338 twice: 393.5 and 731.5 round up to
    // even), where the row number alone would give 56 + 675 = 731.
    const Rows big = stackRows(MenuLevel::First, u"3", 3000, 270, {1.25, 1.25});
    EXPECT_EQ(tops(big), (std::vector<double>{56, 394, 732}));
}

TEST(RowStacking, TwentyRowsAtMost) {
    const Rows rows = stackRows(MenuLevel::Second, u"BB", 2000, 270, kUnit);   // counts 22
    EXPECT_EQ(patternRowCount(MenuLevel::Second, u"BB"), 22);
    ASSERT_EQ(rows.size(), 21u);
    // Row 20 lies in the second group of eleven, so a single gap stands above it; rows 21 and 22
    // are dropped.
    EXPECT_EQ(rows[20].top, 45 + 19 * 270 + 135);
}
