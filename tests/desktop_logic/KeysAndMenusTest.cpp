/*
 * Runs the desktop's rules for shortcuts, key slots, menu text, hint frames, cascade placement and
 * typed answers over tables of inputs and expected results, with no window or clock. Most cases go
 * straight into a function and compare what it returns. Key slots are first written into a step
 * record and read back from it, and menu blocks are read from a numbered file in a temporary
 * directory, so a wrong offset shows up as a wrong line number.
 */
#include "core/desktop/HintFrames.h"
#include "core/desktop/MenuPlacement.h"
#include "core/desktop/MenuText.h"
#include "core/desktop/Shortcuts.h"
#include "common/RuntimeError.h"
#include "common/TextFile.h"
#include "core/desktop/TypingChecks.h"
#include "core/scene/KeySlot.h"
#include "core/scene/StepRecord.h"
#include "core/scene/StepRecordBuilder.h"

#include "common/InputCodes.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>

using namespace ket::desktop;
using namespace ket::keys;

namespace {


TEST(Shortcuts, FiftyPathsEachWithItsKeyAndMask) {
    // Collecting the codes in a set counts a path entered twice only once, so 50 means fifty
    // different paths.
    QSet<QString> paths;
    for (const Shortcut &s : shortcuts()) paths.insert(s.pathCode.toString());
    EXPECT_EQ(paths.size(), 50);
    struct Case { const char16_t *path; int key; int shift; } cases[] = {
        {u"A201", 'Z', vbCtrlMask}, {u"D114", vbKeyF4, vbAltMask}, {u"0608", 'E', vbCtrlMask | vbShiftMask}, {u"0601", vbKeyF7, 0},
        {u"0517", vbKeyF1, vbShiftMask}, {u"0901", vbKeyF1, 0}, {u"D202", 'Y', vbCtrlMask}, {u"B210", 'A', vbCtrlMask},
    };
    for (const Case &c : cases) {
        const Shortcut *s = findShortcut(QStringView(c.path));
        ASSERT_NE(s, nullptr) << QString::fromUtf16(c.path).toStdString();
        EXPECT_EQ(s->keyCode, c.key);
        EXPECT_EQ(s->shift, c.shift);
    }
    // Lookup is exact in case and length: "a201" differs from "A201" only in case, "A20" is one
    // character short and "A2010" one too long. A path without a shortcut gives a null pointer.
    for (const char16_t *none : {u"C101", u"F201", u"a201", u"A20", u"A2010", u""})
        EXPECT_EQ(findShortcut(QStringView(none)), nullptr) << QString::fromUtf16(none).toStdString();
    // The path is the four characters after the "H"; a slot that starts with "S" yields an empty
    // path even when the same four characters follow.
    EXPECT_EQ(shortcutPathOf(u"HA20100000"), u"A201");
    EXPECT_TRUE(shortcutPathOf(u"SA20100000").isEmpty());
}

// Key slots apply only to a "P" followed by a KeyStroke code; the place of
// the slot decides how its key number reads.
TEST(KeySlots, ApplyOnlyToKeyStrokeCodesAndReadByPosition) {
    using namespace ket::scene;
    // Builds a record holding nothing but slot i and reads that slot back, so the position given
    // for writing is also the one used for reading.
    const auto slotOf = [](int i, const char16_t *text) {
        StepRecordBuilder b;
        b.set(Field::KeySlot(i), QString::fromUtf16(text));
        return keySlot(StepRecord(b.record()), i);
    };
    // In "6013" the digit after the 6 is the Shift state and the last two are the key. With state
    // 0, slots 1 and 3 add 100, giving 113 and 105, while slot 2 keeps 13. With a state set
    // nothing is added: "6121" reads as state 1, key 21.
    EXPECT_EQ(slotOf(1, u"P6013"), (KeyStroke{0, 113}));
    EXPECT_EQ(slotOf(2, u"P6013"), (KeyStroke{0, 13}));
    EXPECT_EQ(slotOf(3, u"P6005"), (KeyStroke{0, 105}));
    EXPECT_EQ(slotOf(1, u"P6121"), (KeyStroke{1, 21}));
    EXPECT_FALSE(slotOf(1, u"P7013").has_value());
    EXPECT_FALSE(slotOf(1, u"P0300").has_value()); // an input box's number after a "P"
    EXPECT_FALSE(slotOf(2, u"H6013").has_value());
    EXPECT_EQ(keyStrokeOfCode(u"6013"), (KeyStroke{0, 113})); // F2, never Enter
    // State 2 is Ctrl and 90 is the code of Z, so this action code means Ctrl+Z.
    EXPECT_EQ(keyStrokeOfCode(u"6290"), (KeyStroke{vbCtrlMask, 90}));
}

// Each test gets its own directory, which is deleted with the fixture, so no test sees a file
// written by another.
class MenuFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("sMenu.sys")); }
    // Line n of the file reads "Ln".
    void writeNumberedLines(int count) {
        QStringList lines;
        for (int n = 1; n <= count; ++n) lines << QStringLiteral("L%1").arg(n);
        ket::writeLines(path(), lines);
    }
};

TEST_F(MenuFile, BlocksOfFifteenLinesBySetAndMenu) {
    writeNumberedLines(540);
    struct Case { int set, menu, first; } cases[] = {
        {1, 1, 1}, {2, 3, 166}, {4, 9, 526}, {4, 1, 406},
        {0, 5, 1},   // set 0: a negative count reads from the first line
        {1, 0, 1},   // menu 0 of set 1: the first 15 lines
        {2, 0, 121}, // menu 0 of set 2: the 15 lines before its first block
    };
    for (const Case &c : cases) {
        const MenuBlock block = readMenuBlock(path(), c.set, c.menu);
        ASSERT_EQ(block.lines.size(), 15);
        EXPECT_EQ(block.lines.first(), QStringLiteral("L%1").arg(c.first)) << c.set << "/" << c.menu;
        EXPECT_EQ(block.lines.last(), QStringLiteral("L%1").arg(c.first + 14));
    }
    // The thousands digit chooses the set: 3 gives 1, while 6 and 8 both give 4. Digits such as 2
    // and 7 name no set and give 0.
    EXPECT_EQ(menuSetOfCode(6123), 4);
    EXPECT_EQ(menuSetOfCode(8123), 4);
    EXPECT_EQ(menuSetOfCode(3999), 1);
    EXPECT_EQ(menuSetOfCode(7123), 0);
    EXPECT_EQ(menuSetOfCode(2999), 0);
}

TEST_F(MenuFile, MissingLinesAreEmptyAndAMissingFileThrows) {
    writeNumberedLines(410);
    const MenuBlock block = readMenuBlock(path(), 4, 1); // lines 406-420
    ASSERT_EQ(block.lines.size(), 15);
    EXPECT_EQ(block.lines[4], u"L410");
    EXPECT_TRUE(block.lines[5].isEmpty());
    EXPECT_FALSE(menuRowAbsent(block.lines[5])); // an empty line is not "0"
    EXPECT_TRUE(readMenuBlock(path(), 4, 32767).lines.join(QString()).isEmpty());
    EXPECT_THROW(readMenuBlock(dir.filePath(QStringLiteral("none.sys")), 1, 1), ket::RuntimeError);
}

// An empty line gives one empty entry rather than none, and a closing bar adds an empty entry. The
// limit comes first: after ten entries the rest is dropped, including the empty one behind a tenth
// bar.
TEST(MenuText, EntriesSplitAtBarsAtMostTen) {
    struct Case { const char16_t *line; QStringList entries; } cases[] = {
        {u"a|b|c", {"a", "b", "c"}},
        {u"a|-|c", {"a", "-", "c"}}, // the separator keeps its number: c is item 2
        {u"a|", {"a", ""}},
        {u"", {""}},
        {u"one", {"one"}},
        {u"1|2|3|4|5|6|7|8|9|10|11|12", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {u"1|2|3|4|5|6|7|8|9|10|", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {u"打开|资源管理器", {"打开", "资源管理器"}},
    };
    for (const Case &c : cases) EXPECT_EQ(menuEntries(QString::fromUtf16(c.line)), c.entries);
    // Only the exact text "0" marks a row as absent; a blank after it or a second zero makes it an
    // ordinary entry.
    EXPECT_TRUE(menuRowAbsent(QStringLiteral("0")));
    EXPECT_FALSE(menuRowAbsent(QStringLiteral("0 ")));
    EXPECT_FALSE(menuRowAbsent(QStringLiteral("00")));
}

TEST(HintFrames, FrameNumbersAndWhereTheyGo) {
    struct Case { const char16_t *id; int n; HintFrame frame; FrameFit fit; } cases[] = {
        {u"A3", 3, HintFrame::ShapeMenu, FrameFit::Spot},
        {u"10", 10, HintFrame::ShapeMenu, FrameFit::Spot},
        {u"23", 23, HintFrame::ShapeTool, FrameFit::Spot},
        {u"25", 25, HintFrame::ShapeTool, FrameFit::WholePanel},
        {u"30", 30, HintFrame::ShapeHui, FrameFit::Spot},
        {u"45", 45, HintFrame::ShapeCtrl, FrameFit::Spot},
        {u"61", 61, HintFrame::ShapeTable, FrameFit::Spot},
        {u"67", 67, HintFrame::None, FrameFit::Spot},
        {u"68", 68, HintFrame::None, FrameFit::Spot},
        {u"69", 69, HintFrame::ShapeTable, FrameFit::WholePanel},
        {u"70", 70, HintFrame::ShapeStart, FrameFit::StartButton},
        {u"84", 84, HintFrame::ShapeStart, FrameFit::StartButton},
        {u"95", 95, HintFrame::ShapeMyPc, FrameFit::Spot},
        {u"Z0", 100, HintFrame::ShapeMyPc, FrameFit::Spot},
        {u"Z3", 103, HintFrame::ShapeMyPc, FrameFit::WholePanel},
        {u"S1", 0, HintFrame::None, FrameFit::Spot},
        {u"Z9", 109, HintFrame::None, FrameFit::Spot},
    };
    for (const Case &c : cases) {
        // With a letter in front the digit alone counts, "A3" giving 3, except that "Z" adds 100,
        // so "Z3" is 103. "S1" gives 0, which has no frame. A number does not guarantee a frame
        // either: 67, 68 and 109 have none.
        const int n = frameNumber(QStringView(c.id));
        EXPECT_EQ(n, c.n) << QString::fromUtf16(c.id).toStdString();
        EXPECT_EQ(framePlacement(n).frame, c.frame) << n;
        // The fit means something only when there is a frame, so it is not compared for None.
        if (c.frame != HintFrame::None) {
            EXPECT_EQ(framePlacement(n).fit, c.fit) << n;
        }
    }
    EXPECT_TRUE(slotLaysFrame(u"DA105", true));
    EXPECT_FALSE(slotLaysFrame(u"DA105", false)); // slot A frames "H" paths only
    EXPECT_FALSE(slotLaysFrame(u"P6013", true));
}

TEST(MenuPlacement, CascadeBesideItsRowKeptOnTheDesktop) {
    const MenuBox pic1J{1000, 2000, 3000, 4000};
    // The submenu overlaps the menu by 75: left is 1000 + 3000 - 75 = 3925, and top is the menu's
    // 2000 plus the row's 300.
    const Place opened = cascadeOpening(pic1J, 300, 75, 1.0);
    EXPECT_DOUBLE_EQ(opened.left, 3925);
    EXPECT_DOUBLE_EQ(opened.top, 2300);
    struct Case { const char16_t *key; MenuBox pic2J; double left, top; } cases[] = {
        {u"A104", {3925, 2300, 2000, 1000}, 3925, 2300},
        {u"8408", {3925, 2300, 2000, 1000}, 3925, 2000 + 300 + 250 - 1000}, // bottom level with the row
        {u"8410", {3925, 2300, 2000, 1000}, 3925, 2000},                    // top level with the menu
        {u"A104", {3925, 8000, 2000, 1000}, 3925, 7820},                    // pushed up from 8820
        {u"A104", {10000, 2300, 2000, 1000}, 1000 - 2000 + 15, 2300},       // opens on the left
    };
    for (const Case &c : cases) {
        // The key picks the vertical rule and the edges are applied as well. For "8408" the
        // bottoms line up: 2000 + 300 + 250 - 1000 = 1550. In the last case the submenu would
        // reach 12000, so it flips to 1000 - 2000 + 15 = -985, which is left negative.
        const Place p = cascadeCorrected(QStringView(c.key), pic1J, 300, 250, c.pic2J, 1.0, 1.0);
        EXPECT_DOUBLE_EQ(p.left, c.left) << QString::fromUtf16(c.key).toStdString();
        EXPECT_DOUBLE_EQ(p.top, c.top) << QString::fromUtf16(c.key).toStdString();
    }
    // Ending exactly at the edge moves only the menus that count the edge.
    EXPECT_DOUBLE_EQ(keptInside(9000, 3000, 12000, EdgeRule::PastEdge), 9000);
    // A box that has to move goes back by its whole size instead of just touching the edge: 9000 -
    // 3000 = 6000, and 9001 gives 6001.
    EXPECT_DOUBLE_EQ(keptInside(9000, 3000, 12000, EdgeRule::AtEdge), 6000);
    EXPECT_DOUBLE_EQ(keptInside(9001, 3000, 12000, EdgeRule::PastEdge), 6001);
}

// Typed answers: trimming removes the space character only, and an empty
// alternative of a line ending in "|" does not accept an empty box.
TEST(TypedAnswers, BlanksOnlyAndNoEmptyAlternative) {
    using ket::scene::acceptedAnswers;
    // The first three characters are the line's number and not part of the answer. Only the first
    // bar separates alternatives, so "abc|def|ghi" accepts "abc" or "def|ghi" but not "def". The
    // loose match ignores case and the exact one does not, which is why "ABC" passes only the
    // first.
    struct Case { const char16_t *line; const char16_t *typed; bool loose; bool exact; } cases[] = {
        {u"001abc|", u"", false, false},
        {u"001abc|", u"  ", false, false},
        {u"001abc|", u"ABC", true, false},
        {u"001|abc", u"", false, false},
        {u"001abc| ", u"", false, false}, // a blank alternative is empty too
        {u"001|", u"", true, true},        // both empty: the empty box is the answer
        {u"001", u" ", true, true},       // no text at all
        {u"001abc", u"\tabc", false, false},
        {u"001abc", u"abc\u3000", false, false},
        {u"001abc|def|ghi", u"def", false, false},
        {u"001abc|def|ghi", u"DEF|GHI", true, false},
    };
    for (const Case &c : cases) {
        const auto answers = acceptedAnswers(QString::fromUtf16(c.line));
        const QString typed = QString::fromUtf16(c.typed);
        EXPECT_EQ(matchesAnswer(typed, answers), c.loose) << QString::fromUtf16(c.line).toStdString();
        EXPECT_EQ(matchesAnswerExactly(typed, answers), c.exact) << QString::fromUtf16(c.line).toStdString();
    }
    // Enter also tries the box cleaned to printable ASCII without blanks.
    EXPECT_TRUE(matchesOnEnter(u"a b", acceptedAnswers(u"001ab")));
    // Cleaning "a c" gives "ac", which is still not "ab"; it removes characters but does not make
    // the comparison looser.
    EXPECT_FALSE(matchesOnEnter(u"a c", acceptedAnswers(u"001ab")));
    EXPECT_TRUE(matchesOnEnter(u"ab文件", acceptedAnswers(u"001ab")));
    // An empty box stays empty after cleaning, so the rule against empty alternatives holds for
    // Enter too.
    EXPECT_FALSE(matchesOnEnter(u"", acceptedAnswers(u"001ab|")));
}

} // namespace
