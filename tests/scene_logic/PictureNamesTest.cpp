/*
 * Checks the picture names and paths that the scene helpers build from menu keys, row numbers,
 * window types and pre-mark slots. Most tests walk a local table and compare one returned name per
 * entry with a literal, streaming the entry's key so that a failure names its case. Keys and slots
 * are themselves made by helpers: menuKeyOfSpot feeds firstLevelMenuPicture, and preMarkSlotText
 * feeds the row names. The last test differs in that one object serves its whole table, so there
 * the order of the entries is part of the check.
 */
#include "TestSupport.h"

#include "core/scene/PictureNames.h"
#include "core/scene/RowPicturePaths.h"
#include "core/scene/StepRecordBuilder.h"

#include <gtest/gtest.h>

using namespace ket::scene;

TEST(PictureNames, ChromeOfAStep) {
    EXPECT_EQ(menuBarPicture(u"C"), "C00000");
    // The toolbar code is case-sensitive: "W" gives the name ending in 2, while "w" gives the same
    // name as "3".
    EXPECT_EQ(toolbarPicture(u"3"), "1100W1");
    EXPECT_EQ(toolbarPicture(u"W"), "1100W2");
    EXPECT_EQ(toolbarPicture(u"w"), "1100W1");
    // Integer division makes this 2, hence the 002 at the end of the name.
    EXPECT_EQ(taskPanePicture(5 / 2), "41A002");
    EXPECT_EQ(controlPanelPicture(u"0"), "NN0000");
    EXPECT_EQ(controlPanelPicture(u"1"), "NN0001");
    // This path gets its ".rar" from the helper, while bankPicturePath takes the extension from
    // the caller. Both folders are passed with their closing slash.
    EXPECT_EQ(interfacePicturePath("/prog/examdata/", u"C00000"), "/prog/examdata/C00000.rar");
    EXPECT_EQ(bankPicturePath("/bank/", u"610197", ".rar"), "/bank/610197.rar");
}

TEST(PictureNames, HighlightsAndDrives) {
    EXPECT_EQ(hoverPicture(u"A3"), "A30088");
    EXPECT_EQ(hoverPicture(u"12"), "120088");
    EXPECT_EQ(pressedPicture(u"Z1"), "Z10099");
    // Only the capitals A and C to F have a picture here. "B", the empty text and the lower-case
    // "c" give an empty name, not a default drive.
    struct Drive { const char *letter; const char *picture; } drives[] = {
        {"C", "950099"}, {"D", "960099"}, {"E", "970099"}, {"F", "980099"}, {"A", "990099"},
        {"B", ""}, {"", ""}, {"c", ""},
    };
    for (const Drive &d : drives) EXPECT_EQ(drivePicture(QString::fromLatin1(d.letter)), d.picture) << d.letter;
}

TEST(PictureNames, FirstLevelMenus) {
    // Neighbouring spots can share one menu: 92 and 94 both open S20077, and 95, 97 and 100 all
    // open 950077. Spots from 100 on have a lettered id, so 100 is "Z0" and 101 is "Z1".
    struct Spot { int n; const char *id; const char *menu; } spots[] = {
        {3, "A3", "A30077"}, {10, "10", "100077"}, {23, "23", "230077"}, {84, "84", "840077"},
        {61, "61", "610077"}, {63, "63", "620077"}, {92, "92", "S20077"}, {94, "94", "S20077"},
        {95, "95", "950077"}, {97, "97", "950077"}, {100, "Z0", "950077"}, {101, "Z1", "Z10077"},
    };
    for (const Spot &s : spots)
        EXPECT_EQ(firstLevelMenuPicture(menuKeyOfSpot(s.n, QString::fromLatin1(s.id))), s.menu) << s.n;
    EXPECT_EQ(preMarkedRowPicture(u"SX01"), "SX0177");
}

TEST(PictureNames, FirstLevelRows) {
    // Ten "0" are a slot that marks no row, so the names below come from key, row and window type
    // alone.
    const QString noSlot(10, u'0');
    // The plain form is the key, the row in two digits and "00": "A1" with row 12 gives A11200.
    // Exceptions are covered beside it: rows 3 and 7 of "Z3" move to 69 but row 9 does not, and in
    // "03" and "09" the window type replaces the leading 0, which "00" keeps.
    struct Row { const char *key; int row; const char *window; const char *picture; } rows[] = {
        {"Z3", 3, "A", "690300"}, {"Z3", 7, "A", "690700"}, {"Z3", 9, "A", "Z30900"},
        {"03", 2, "C", "C30200"}, {"09", 1, "B", "B90100"}, {"00", 1, "B", "000100"},
        {"63", 1, "A", "620100"}, {"93", 4, "A", "S20400"}, {"96", 2, "A", "950200"},
        {"Z0", 2, "A", "950200"}, {"S6", 1, "A", "S50100"}, {"A1", 12, "A", "A11200"},
        {"84", 10, "A", "841000"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(firstLevelRowPicture(QString::fromLatin1(r.key), r.row, QString::fromLatin1(r.window), noSlot),
                  r.picture) << r.key << " " << r.row;

    // The row that slot C pre-marks in the open menu uses the slot's picture.
    const QString slotC = preMarkSlotText(u"84", 2, u"SX01");
    // A mark needs both its menu and its row to match. Row 3 of the same menu and row 2 of menu 80
    // keep their ordinary names.
    EXPECT_EQ(firstLevelRowPicture(u"84", 2, u"A", slotC), "SX0100");
    EXPECT_EQ(firstLevelRowPicture(u"84", 3, u"A", slotC), "840300");
    EXPECT_EQ(firstLevelRowPicture(u"80", 2, u"A", slotC), "800200");

    // The demonstration does not remap, and its slot names the menu as
    // text: a lettered menu's mark never lands on another menu's row.
    EXPECT_EQ(demoFirstLevelRowPicture(u"84", 2, slotC), "SX0100");
    // The same key and row give 690300 in firstLevelRowPicture.
    EXPECT_EQ(demoFirstLevelRowPicture(u"Z3", 3, noSlot), "Z30300");
    const QString markA1 = preMarkSlotText(u"A1", 1, u"XY01");
    struct Demo { const char *menu; int row; const QString &slot; const char *picture; } demo[] = {
        {"A1", 1, markA1, "XY0100"}, {"A1", 2, markA1, "A10200"}, {"A2", 1, markA1, "A20100"},
        {"Z3", 1, markA1, "Z30100"}, {"B1", 1, markA1, "B10100"}, {"01", 1, markA1, "010100"},
        {"84", 2, slotC, "SX0100"},
    };
    for (const Demo &d : demo)
        EXPECT_EQ(demoFirstLevelRowPicture(QString::fromLatin1(d.menu), d.row, d.slot), d.picture)
            << d.menu << " " << d.row;
}

TEST(PictureNames, SecondAndThirdLevels) {
    // The key is the first-level key followed by its row in two digits, so "A104" is row 4 of
    // "A1". A row name normally puts the row where the menu name has 77: A11177 with row 2 gives
    // A11102. "Z308" leads to a menu named like a first-level one, so its row goes in the middle:
    // 230400.
    struct Sub { const char *key; const char *menu; int row; const char *rowPicture; } subs[] = {
        {"6906", "A11177", 2, "A11102"}, {"Z306", "A11177", 1, "A11101"}, {"Z301", "A30977", 3, "A30903"},
        {"Z308", "230077", 4, "230400"}, {"S105", "A10477", 1, "A10401"}, {"S107", "A11077", 1, "A11001"},
        {"S206", "A11077", 1, "A11001"}, {"9206", "A11077", 2, "A11002"}, {"9306", "A11077", 2, "A11002"},
        {"9406", "A11077", 2, "A11002"}, {"A104", "A10477", 12, "A10412"}, {"8410", "841077", 3, "841003"},
    };
    for (const Sub &s : subs) {
        EXPECT_EQ(secondLevelMenuPicture(QString::fromLatin1(s.key)), s.menu) << s.key;
        EXPECT_EQ(secondLevelRowPicture(QString::fromLatin1(s.key), s.row), s.rowPicture) << s.key;
    }
    // Here the menu is a number: 2 becomes SS02, followed by 77 for the menu itself or by the row,
    // 05, for a row.
    EXPECT_EQ(thirdLevelMenuPicture(2), "SS0277");
    EXPECT_EQ(thirdLevelRowPicture(2, 5), "SS0205");
    EXPECT_EQ(nn(3), "03");
    EXPECT_EQ(nn(23), "23");
}

// The hover keeps each row's file: every thing the name is made of, when it
// changes between two moves, names the row afresh.
TEST(PictureNames, FirstLevelRowPathsKeptPerRow) {
    const QString noSlot(10, u'0');
    const QString preMark = preMarkSlotText(u"84", 2, u"SX01");
    struct Move { const char *folder; const char *key; int row; const char *window; QString slotC; const char *path; } moves[] = {
        {"/p/", "84", 2, "A", noSlot, "/p/840200.rar"},
        {"/p/", "84", 3, "A", noSlot, "/p/840300.rar"},
        {"/p/", "84", 2, "A", noSlot, "/p/840200.rar"},
        {"/p/", "84", 2, "A", preMark, "/p/SX0100.rar"},     // the step pre-marks the row
        {"/p/", "84", 3, "A", preMark, "/p/840300.rar"},
        {"/p/", "80", 2, "A", preMark, "/p/800200.rar"},     // another menu
        {"/p/", "09", 1, "B", noSlot, "/p/B90100.rar"},
        {"/p/", "09", 1, "C", noSlot, "/p/C90100.rar"},      // another window type
        {"/q/", "09", 1, "C", noSlot, "/q/C90100.rar"},      // another data folder
        {"/q/", "84", 2, "A", noSlot, "/q/840200.rar"},
        {"/q/", "84", 44, "A", noSlot, "/q/844400.rar"},
    };
    // One object for the whole table, so each answer is given with the earlier rows already kept.
    // A new object per move could not show a stale name.
    FirstLevelRowPicturePaths paths;
    for (const Move &m : moves)
        EXPECT_EQ(paths.path(QString::fromLatin1(m.folder), QString::fromLatin1(m.key), m.row,
                             QString::fromLatin1(m.window), m.slotC),
                  m.path)
            << m.folder << m.key << " " << m.row << m.window;
}
