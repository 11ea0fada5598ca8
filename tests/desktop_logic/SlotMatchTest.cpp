#include "core/desktop/SlotMatch.h"

#include <gtest/gtest.h>

using namespace ket::desktop;

namespace {

struct PathCase {
    const char *slot;
    PathLevel level;
    const char16_t *zhuCode;
    int idx1J, idx2J, row;
    bool matches;
};

TEST(SlotMatch, ClickPathAtEachLevel) {
    const PathCase cases[] = {
        // spot: characters 4-7 "0000", 8-9 not looked at
        {"HA10000000", PathLevel::Spot, u"A1", 0, 0, 0, true},
        {"HA10000990", PathLevel::Spot, u"A1", 0, 0, 0, true},
        {"HA10100000", PathLevel::Spot, u"A1", 0, 0, 0, false},
        {"HA20000000", PathLevel::Spot, u"A1", 0, 0, 0, false},
        {"Ha10000000", PathLevel::Spot, u"A1", 0, 0, 0, false}, // ids are case-sensitive
        {"SA10000000", PathLevel::Spot, u"A1", 0, 0, 0, false}, // a double-click slot
        {"HA1000", PathLevel::Spot, u"A1", 0, 0, 0, false},     // short record: "00" is not "0000"
        // first level: "03" is row 3, 6-7 must be "00", 8-9 not looked at
        {"HA10300000", PathLevel::FirstRow, u"A1", 3, 0, 3, true},
        {"HA10300770", PathLevel::FirstRow, u"A1", 3, 0, 3, true},
        {"HA10301000", PathLevel::FirstRow, u"A1", 3, 0, 3, false},
        {"HA10400000", PathLevel::FirstRow, u"A1", 3, 0, 3, false},
        // second level: 8-9 must be "00"
        {"H841002005", PathLevel::SecondRow, u"84", 10, 0, 2, true},
        {"H841002010", PathLevel::SecondRow, u"84", 10, 0, 2, false},
        {"H841003000", PathLevel::SecondRow, u"84", 10, 0, 2, false},
        // third level: all three rows by number
        {"H841002030", PathLevel::ThirdRow, u"84", 10, 2, 3, true},
        {"H841002040", PathLevel::ThirdRow, u"84", 10, 2, 3, false},
        {"H841001030", PathLevel::ThirdRow, u"84", 10, 2, 3, false},
        // no menu open: ZhuCode "00" only matches a slot naming "00"
        {"HA10000000", PathLevel::Spot, u"00", 0, 0, 0, false},
    };
    for (const PathCase &c : cases) {
        const QString slot = QString::fromLatin1(c.slot);
        EXPECT_EQ(matchesClickPath(slot, c.level, {QStringView(c.zhuCode), c.idx1J, c.idx2J, c.row}), c.matches)
            << c.slot << " level " << static_cast<int>(c.level);
    }
}

TEST(SlotMatch, DoubleClickPreMarkAndBranch) {
    EXPECT_TRUE(matchesDoubleClick(u"S610000003", u"61"));
    EXPECT_FALSE(matchesDoubleClick(u"H610000003", u"61"));
    EXPECT_FALSE(matchesDoubleClick(u"S610100003", u"61"));
    EXPECT_FALSE(matchesDoubleClick(u"S610000003", u"62"));

    // "D": characters 4-5 are the row; 7-10 a picture code, not a branch.
    EXPECT_TRUE(matchesPreMarkedRow(u"DA1050PK01", u"A1", 5));
    EXPECT_FALSE(matchesPreMarkedRow(u"DA1050PK01", u"A1", 4));
    EXPECT_FALSE(matchesPreMarkedRow(u"HA1050PK01", u"A1", 5));

    EXPECT_EQ(slotBranch(u"HA10300005"), u"5");
    EXPECT_EQ(slotBranch(u"HA103"), u""); // a short record's slot has no branch code
}

TEST(SlotMatch, IdsASpotCarriesKeepItsMenuOpen) {
    struct Case { int n; const char16_t *id; bool carries; } cases[] = {
        {3, u"A3", true}, {3, u"G3", true}, {3, u"03", true}, {3, u"H3", false}, {3, u"A4", false},
        {23, u"23", true}, {23, u"24", false}, {10, u"10", true},
        {100, u"Z0", true}, {101, u"Z1", true}, {100, u"Z1", false}, {100, u"00", false},
        {69, u"69", true}, {5, u"00", false},
    };
    for (const Case &c : cases) EXPECT_EQ(spotCarriesId(c.n, QStringView(c.id)), c.carries) << c.n;
}

} // namespace
