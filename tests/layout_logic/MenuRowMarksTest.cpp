/*
 * Checks how a slot of a step record and the code of the open menu become a marked row with a
 * picture code, and how a row number becomes a point to aim at. slotB and slotC cut their slots
 * out of a record, preMark reads such slot text, and aimAtRow looks a row up in a table numbered
 * from 1. The unusable inputs tried here give an empty optional or empty text.
 */
#include "LayoutTestSupport.h"
#include "core/layout/MenuLayout.h"
#include "core/layout/MenuRowMarks.h"

using namespace ket::layout;
using namespace ket::layout::test;

// The slot reads as D, two characters of menu code, two of row number, one skipped and four of
// picture code: "DA112 Q9Z0" against menu A1 gives row 12 and picture Q9Z0.
TEST(PreMark, DSlotNamingTheOpenMenuAndARow) {
    struct Case { const char *slot; const char16_t *zhu; int row; const char16_t *picture; } cases[] = {
        {"DA104XP123", u"A1", 4, u"P123"},
        {"DA112 Q9Z0", u"A1", 12, u"Q9Z0"},    // character 6 is not read
        {"D6906 6906", u"69", 6, u"6906"},
        {"D84 4 8400", u"84", 4, u"8400"},     // blanks in the number are passed over
        {"DA144 P001", u"A1", 44, u"P001"},
        {"DA1", u"A1", -1, nullptr},           // no row
        {"DA100 P001", u"A1", -1, nullptr},    // row 0 names no row
        {"DA145 P001", u"A1", -1, nullptr},    // past the 44 rows
        {"DA204 P001", u"A1", -1, nullptr},    // another menu
        {"HA104 P001", u"A1", -1, nullptr},    // not a "D" slot
        {"dA104 P001", u"A1", -1, nullptr},
        {"", u"A1", -1, nullptr},
    };
    for (const Case &c : cases) {
        const auto mark = preMark(QString::fromLatin1(c.slot), QStringView(c.zhu));
        // A negative row in the table means that no mark may come back.
        if (c.row < 0) {
            EXPECT_FALSE(mark.has_value()) << c.slot;
            continue;
        }
        ASSERT_TRUE(mark.has_value()) << c.slot;
        EXPECT_EQ(mark->row, c.row) << c.slot;
        EXPECT_EQ(mark->pictureCode, QStringView(c.picture)) << c.slot;
    }
}

TEST(PreMark, SlotsOfAStepRecord) {
    // The two slots are ten characters long and lie back to back, 86 to 95 and 96 to 105, so a
    // start that is off by one would pull in a character of the neighbour.
    const QString r = record({{86, "HA1040000A"}, {96, "DA104 P001"}});
    EXPECT_EQ(slotB(r), u"HA1040000A");
    EXPECT_EQ(slotC(r), u"DA104 P001");
    EXPECT_EQ(slotC(QStringLiteral("short")), u"");
}

TEST(RowAim, CentreRoundedHalvesToEven) {
    Rows rows(4);
    rows[1] = {45, 45, 2370, 270};     // centre 1230, 180
    rows[2] = {45, 315, 2371, 271};    // 1230.5 -> 1230, 450.5 -> 450
    rows[3] = {46, 316, 2371, 271};    // 1231.5 -> 1232, 451.5 -> 452
    const struct { int row; int x, y; } cases[] = {{1, 1230, 180}, {2, 1230, 450}, {3, 1232, 452}};
    for (const auto &c : cases) {
        const auto aim = aimAtRow(rows, c.row);
        ASSERT_TRUE(aim.has_value());
        EXPECT_EQ(aim->tgtX, c.x) << c.row;
        EXPECT_EQ(aim->tgtY, c.y) << c.row;
        EXPECT_EQ(aim->frame, rows[c.row]);
    }
}

TEST(RowAim, RowZeroOrPastTheRowsAimsAtNothing) {
    const Rows first = firstLevelRows(SceneWindow::FrmYanShi, u"A5", kUnit);
    EXPECT_FALSE(aimAtRow(first, 0).has_value());
    EXPECT_FALSE(aimAtRow(first, -1).has_value());
    EXPECT_FALSE(aimAtRow(first, 45).has_value());
    EXPECT_FALSE(aimAtRow(thirdLevelRows(SceneWindow::FrmYanShi, kUnit), 10).has_value());
    // A row the menu does not have is still a row: the aim goes to its park place.
    Rows shiftedRows = first;
    // The park place (-100, -100) moves with the menu to (900, 1900), and with no width or height
    // its centre is that same corner.
    shiftRows(shiftedRows, {1000, 2000});
    const auto parked = aimAtRow(shiftedRows, 9);
    ASSERT_TRUE(parked.has_value());
    EXPECT_EQ(parked->tgtX, 900);
    EXPECT_EQ(parked->tgtY, 1900);
    EXPECT_EQ(parked->frame, (Rect{900, 1900, 0, 0}));
}
