/*
 * Checks how a hot spot number becomes an id, and how that id plus a menu row becomes the key that
 * decides whether a submenu opens. hotSpotId and spotOfId convert between number and id, and
 * subMenuKey appends the row. opensSecondLevel and findCascade then look the key up in the cascade
 * table. The number alone also decides the panel a spot belongs to.
 */
#include "core/layout/HotSpots.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace ket::layout;

TEST(HotSpotId, WindowLetterDigitsOrZ) {
    // The window letter is kept below 10 and dropped from 10 on, so "C" with 10 gives "10". From
    // 100 on, "Z" and the remainder replace it: 102 gives "Z2".
    struct Case { const char16_t *type; int n; const char16_t *id; } cases[] = {
        {u"C", 7, u"C7"}, {u"A", 1, u"A1"}, {u"C", 10, u"10"}, {u"G", 61, u"61"},
        {u"A", 69, u"69"}, {u"A", 25, u"25"}, {u"A", 70, u"70"},   // the fixed background ids
        {u"C", 100, u"Z0"}, {u"M", 101, u"Z1"}, {u"A", 102, u"Z2"},
        {u"", 5, u"5"},   // a step without a window type
    };
    for (const Case &c : cases)
        EXPECT_EQ(hotSpotId(QStringView(c.type), c.n), QStringView(c.id)) << c.n;
}

TEST(HotSpotId, SpotOfAnIdFromAStepRecord) {
    // The way back ignores the window letter, so "S1" gives 1 just as "A1" would. "Z" is the
    // exception and adds 100: "Z3" gives 103.
    struct Case { const char16_t *id; int n; } cases[] = {
        {u"A5", 5}, {u"25", 25}, {u"Z0", 100}, {u"Z3", 103}, {u"S1", 1}, {u"69", 69}, {u"C7", 7},
    };
    for (const Case &c : cases) EXPECT_EQ(spotOfId(QStringView(c.id)), c.n) << QString::fromUtf16(c.id).toStdString();
}

TEST(HotSpotId, PanelsAndDrives) {
    EXPECT_EQ(panelOfSpot(1), Panel::PicMenu);
    EXPECT_EQ(panelOfSpot(25), Panel::PicTool);
    EXPECT_EQ(panelOfSpot(26), Panel::PicHui);
    EXPECT_EQ(panelOfSpot(60), Panel::PicCtrl);
    EXPECT_EQ(panelOfSpot(70), Panel::PicTable);
    EXPECT_EQ(panelOfSpot(91), Panel::PicStart);
    EXPECT_EQ(panelOfSpot(102), Panel::PicMyPc);
    // 103 is a number spotOfId can return, for "Z3", yet it belongs to no panel, so callers must
    // expect None.
    EXPECT_EQ(panelOfSpot(103), Panel::None);
    EXPECT_EQ(driveSpot(u'C'), 95);
    EXPECT_EQ(driveSpot(u'A'), 99);
    // Drive letters match in upper case only; 0 means no spot.
    EXPECT_EQ(driveSpot(u'c'), 0);
}

TEST(SubMenuKey, IdAndTwoDigitRow) {
    // The row is padded to two digits, so a two-character id gives a four-character key.
    EXPECT_EQ(subMenuKey(u"A1", 4), u"A104");
    EXPECT_EQ(subMenuKey(u"69", 6), u"6906");
    EXPECT_EQ(subMenuKey(u"84", 12), u"8412");
    EXPECT_TRUE(opensSecondLevel(subMenuKey(u"69", 6)));
    EXPECT_FALSE(opensSecondLevel(subMenuKey(u"61", 12)));
}

TEST(SubMenuKey, OnlyWholeEntriesOpenACascade) {
    for (const Cascade &c : cascades()) EXPECT_TRUE(opensSecondLevel(c.key)) << c.key.toString().toStdString();
    // Each of these lies inside the joined key list and would open a menu
    // under a substring search.
    for (const char16_t *key : {u"104", u"A10", u"04-A", u"", u"1", u"-", u"8410-Z", u"a104"})
        EXPECT_FALSE(opensSecondLevel(QStringView(key))) << QString::fromUtf16(key).toStdString();
    // Spot 1 of a step without window type has the id "1": its row 4 is not A1's.
    EXPECT_FALSE(opensSecondLevel(subMenuKey(hotSpotId(u"", 1), 4)));
}

TEST(SubMenuKey, TwentyNineCascadesWithPictureAndOverlap) {
    // The set drops duplicates, so 29 counts distinct keys.
    QSet<QString> keys;
    for (const Cascade &c : cascades()) keys.insert(c.key.toString());
    EXPECT_EQ(keys.size(), 29);
    // Numeric keys outside the desktop menu "69" overlap by 15, all others by 75.
    for (const Cascade &c : cascades()) {
        // "8410" and "9406" count as numeric and overlap by 15; "6906" starts with a digit but
        // takes 75, like "Z306".
        const bool numeric = c.key[0].isDigit() && !c.key.startsWith(u"69");
        EXPECT_EQ(c.overlap, numeric ? 15 : 75) << c.key.toString().toStdString();
    }
    // The picture has to be looked up, not built from the key: "8410" has its own "841077", but
    // "6906" and "Z306" both use "A11177".
    struct Case { const char16_t *key; const char16_t *picture; } shared[] = {
        {u"6906", u"A11177"}, {u"Z306", u"A11177"}, {u"Z301", u"A30977"}, {u"Z308", u"230077"},
        {u"S105", u"A10477"}, {u"9406", u"A11077"}, {u"8410", u"841077"}, {u"D305", u"D30577"},
    };
    for (const Case &c : shared) {
        const Cascade *found = findCascade(QStringView(c.key));
        // Leaves the test on a missing key, before the null pointer is read below.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->picture, QStringView(c.picture));
    }
}

TEST(SubMenuKey, ThirdLevelOnlyUnderStartMenuCascade8410) {
    // All three parts must match, and the last row counts from 1: 1 and 4 open a menu, 0 and 5 do
    // not.
    EXPECT_TRUE(opensThirdLevel(u"84", 10, 1));
    EXPECT_TRUE(opensThirdLevel(u"84", 10, 4));
    EXPECT_FALSE(opensThirdLevel(u"84", 10, 5));
    EXPECT_FALSE(opensThirdLevel(u"84", 9, 1));
    EXPECT_FALSE(opensThirdLevel(u"80", 10, 1));
    EXPECT_FALSE(opensThirdLevel(u"84", 10, 0));
}
