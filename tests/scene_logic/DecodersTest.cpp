/*
 * Pins down how the coded fields of a step record turn into kinds, steps, keys, menu entries and
 * pointers. Most tests run a table of texts through one decoder and print the offending text on
 * failure. Where a decoder needs a whole record, StepRecordBuilder writes the fields, record()
 * yields the text and StepRecord reads it back. Short, lower-case and malformed texts stand beside
 * the good ones, because a decoder has to answer them with a fixed fallback or an empty optional.
 */
#include "TestSupport.h"

#include "common/RuntimeError.h"
#include "core/scene/ActionCode.h"
#include "core/scene/ActionSlot.h"
#include "core/scene/BranchCode.h"
#include "core/scene/CursorSlot.h"
#include "core/scene/KeySlot.h"
#include "core/scene/PopupCode.h"
#include "core/scene/StepRecord.h"
#include "core/scene/StepRecordBuilder.h"

#include <gtest/gtest.h>

using namespace ket;
using namespace ket::scene;

// The ranges have holes and exceptions, so the cases sit on their edges: 6000 is still a popup and
// 6001 already a key; 8001 and 8009 drag a picture but 8005 between them is Unknown; 8888 lies
// inside the popup range 8100 to 8999 yet means AutoNext. A capital "L" decides by itself,
// whatever follows. "9E99" must not be read as a number with an exponent.
TEST(ActionCode, KindsByTextPrefixAndRange) {
    struct Case { const char *code; ActionKind kind; } cases[] = {
        {"0001", ActionKind::LeftClick}, {"0002", ActionKind::DoubleClick}, {"0003", ActionKind::RightClick},
        {"0004", ActionKind::PlainClick}, {"0020", ActionKind::TypeAnswer}, {"0021", ActionKind::TypeMasked},
        {"0022", ActionKind::TypeEnterOrClick}, {"0023", ActionKind::SelectText}, {"0024", ActionKind::TypeEnter},
        {"0025", ActionKind::TypeExact}, {"0026", ActionKind::TypeThenClick}, {"0027", ActionKind::TypeMultiLine},
        {"0028", ActionKind::TypeCell}, {"0030", ActionKind::Hover},
        {"0040", ActionKind::RubberBand}, {"0043", ActionKind::RubberBand}, {"0051", ActionKind::DragDrop},
        {"3000", ActionKind::PopupStep}, {"4123", ActionKind::PopupStep}, {"6000", ActionKind::PopupStep},
        {"6001", ActionKind::KeyStroke}, {"6212", ActionKind::KeyStroke}, {"6999", ActionKind::KeyStroke},
        {"7000", ActionKind::PathClick},
        {"8001", ActionKind::PictureDrag}, {"8009", ActionKind::PictureDrag}, {"8005", ActionKind::Unknown},
        {"8000", ActionKind::Unknown}, {"8010", ActionKind::Unknown},
        {"8100", ActionKind::PopupStep}, {"8999", ActionKind::PopupStep}, {"8888", ActionKind::AutoNext},
        {"9000", ActionKind::ButtonClick}, {"9102", ActionKind::ButtonClick}, {"9998", ActionKind::ButtonClick},
        {"9999", ActionKind::QuestionEnd},
        {"L012", ActionKind::ListPick}, {"L", ActionKind::ListPick},
        // Codes outside the table, and the short forms of a cut record.
        {"0005", ActionKind::Unknown}, {"1", ActionKind::Unknown}, {"", ActionKind::Unknown},
        {"2999", ActionKind::Unknown}, {"7001", ActionKind::Unknown}, {"l012", ActionKind::Unknown},
        {"9E99", ActionKind::Unknown}, {"ABCD", ActionKind::Unknown},
    };
    // Kinds are compared by name, so a failure can show the name rather than a bare enum value.
    for (const Case &c : cases)
        EXPECT_EQ(actionKindName(actionKind(QString::fromLatin1(c.code))), actionKindName(c.kind)) << c.code;

    // These predicates group codes differently from actionKind and can't be derived from it: 8005
    // is Unknown as a kind, yet it shrinks the boxes.
    EXPECT_TRUE(isTypingCode(u"0029"));
    EXPECT_FALSE(isTypingCode(u"0030"));
    EXPECT_TRUE(shrinksBoxes(u"8005"));
    EXPECT_FALSE(shrinksBoxes(u"8100"));
    EXPECT_TRUE(isDragCode(u"0052"));
    EXPECT_FALSE(isDragCode(u"0030"));
}

// For letters the results fit a 1-based place in the alphabet plus 9: "A" gives 1 + 9 = 10, "Z" 26
// + 9 = 35, and "BC" counts from its "B", 2 + 9 = 11. A character not found counts as place 0 and
// gives 9, while the empty text gives 10. Numbers round halves to the even side, so "1.5" and
// "2.5" both give 2. 99999 doesn't fit 16 bits and ends at 9 as well.
TEST(BranchCode, GoStepDecoding) {
    struct Case { QString code; int step; } cases[] = {
        {"1", 1}, {"7", 7}, {"9", 9}, {"A", 10}, {"B", 11}, {"Z", 35},
        {"a", 9}, {"#", 9}, {" ", 9}, {"-", 9}, {"", 10},
        // Longer texts as GoStep reads them: a number first, else the letters.
        {"12", 12}, {"1.5", 2}, {"2.5", 2}, {"BC", 11}, {"99999", 9},
    };
    // ASSERT rather than EXPECT, since the next check dereferences the optional.
    for (const Case &c : cases) {
        const auto s = branchStep(c.code);
        ASSERT_TRUE(s.has_value()) << c.code.toStdString();
        EXPECT_EQ(*s, c.step) << "'" << c.code.toStdString() << "'";
    }
    EXPECT_FALSE(branchStep(u"0").has_value());
    EXPECT_TRUE(branchStep(u"00").has_value()); // only "0" itself is no jump
    // Empty text is a jump, to step 10 as above; it must not be lumped together with "0".
    EXPECT_TRUE(isNoJump(u"0"));
    EXPECT_FALSE(isNoJump(u""));
}

// A click path is ten characters: the letter, a two-character spot, three two-digit indexes and
// the jump step. "HA1040200B" splits into H, A1, 04, 02, 00 and B.
TEST(ActionSlot, FieldsAndPathDepth) {
    const ActionSlot h(actionSlotText(u'H', u"A1", 4, 2, 0, u'B'));
    EXPECT_EQ(h.text(), "HA1040200B");
    EXPECT_TRUE(h.isClickPath());
    EXPECT_EQ(h.HotSpotId(), "A1");
    EXPECT_EQ(h.Idx1J(), 4);
    EXPECT_EQ(h.Idx2J(), 2);
    EXPECT_EQ(h.Idx3J(), 0);
    EXPECT_EQ(h.JumpStep(), "B");
    EXPECT_EQ(h.pathDepth(), 2);

    // Depth is the place of the last index that isn't zero, not the number of such indexes:
    // "H840000030" holds 00, 00, 03 and is still 3 deep.
    struct Depth { const char *slot; int depth; } depths[] = {
        {"HZ30000000", 0}, {"H690600000", 1}, {"H841002050", 3}, {"H840000030", 3},
    };
    for (const Depth &d : depths) EXPECT_EQ(ActionSlot(QString::fromLatin1(d.slot)).pathDepth(), d.depth) << d.slot;

    // A pre-mark shares the ten characters but ends in a four-character picture code: D, 84, 01, a
    // 0, then SX01.
    const ActionSlot d(preMarkSlotText(u"84", 1, u"SX01"));
    EXPECT_EQ(d.text(), "D84010SX01");
    EXPECT_TRUE(d.isPreMark());
    EXPECT_EQ(d.PictureCode(), "SX01");
    EXPECT_TRUE(ActionSlot("S610000002").isDoubleClick());
    EXPECT_FALSE(ActionSlot("0000000000").isActionSlot());
    EXPECT_FALSE(ActionSlot("h610000002").isActionSlot());

    // A slot cut short gives what is left of each field: one character of the spot, 0 for an
    // index, empty text for the jump.
    const ActionSlot cut("HA");
    EXPECT_EQ(cut.HotSpotId(), "A");
    EXPECT_EQ(cut.Idx1J(), 0);
    EXPECT_EQ(cut.JumpStep(), "");
}

// Slot B serves only while slot A holds no path. The builder is reused, so B is still filled when
// A is added and A has to win.
TEST(ActionSlot, DemoPathFollowsSlotAWhenItIsAPath) {
    StepRecordBuilder b;
    b.set(Field::ActionCode, u"7000").set(Field::SlotB, actionSlotText(u'H', u"69", 6, 0, 0, u'0'));
    EXPECT_EQ(demoPathSlot(StepRecord(b.record())).HotSpotId(), "69");
    b.set(Field::SlotA, actionSlotText(u'H', u"A2", 3, 0, 0, u'4'));
    EXPECT_EQ(demoPathSlot(StepRecord(b.record())).HotSpotId(), "A2");
}

// A slot starting with "R" overrides the action code; any other start, even "P6212", leaves the
// action code to supply the number. "8" or "A" after the "R" stands for 6, so R8123 and RA123 both
// give 6123.
TEST(PopupCode, MenuSlotFormsAndDecomposition) {
    struct Case { const char *slot; const char *action; int code; } cases[] = {
        {"R5123", "0003", 5123}, {"R8123", "0003", 6123}, {"RA123", "0003", 6123},
        {"R6412", "6212", 6412}, {"00000", "4312", 4312}, {"P6212", "3111", 3111},
        {"R", "3111", 0}, {"R8", "3111", 6000},
    };
    for (const Case &c : cases) {
        StepRecordBuilder b;
        b.set(Field::MenuSlot, QString::fromLatin1(c.slot)).set(Field::ActionCode, QString::fromLatin1(c.action));
        EXPECT_EQ(popupCodeOf(StepRecord(b.record())), c.code) << c.slot;
    }
    // The thousands digit picks the set and the other three are the levels: 6123 is set 4 with 1,
    // 2, 3. 8 shares set 4 with 6, and 7 has no set, hence 0.
    EXPECT_EQ(decodePopupCode(6123), (PopupCode{6123, 4, 1, 2, 3}));
    EXPECT_EQ(decodePopupCode(8123).set, 4);
    EXPECT_EQ(decodePopupCode(3450), (PopupCode{3450, 1, 4, 5, 0}));
    EXPECT_EQ(decodePopupCode(7123).set, 0);
    EXPECT_EQ(menuSlotText(5123), "R5123");
}

// In a 6xxx code the hundreds digit is the shift state and the last two digits the key, where low
// numbers gain 100: 6212 gives shift 2 and key 112, while 65 in 6165 stays 65.
TEST(KeySlot, CodesAndTheThreeSlots) {
    EXPECT_EQ(keyStrokeOfCode(u"6212"), (KeyStroke{2, 112}));
    EXPECT_EQ(keyStrokeOfCode(u"6013"), (KeyStroke{0, 113}));
    EXPECT_EQ(keyStrokeOfCode(u"6165"), (KeyStroke{1, 65}));
    EXPECT_FALSE(keyStrokeOfCode(u"0001").has_value());

    // The same five characters mean another key at 91 than at 86 and 96.
    StepRecordBuilder b;
    b.set(Field::KeySlot(1), keySlotText(2, 12)).set(Field::KeySlot(2), keySlotText(2, 12));
    b.set(Field::KeySlot(3), keySlotText(4, 21));
    const StepRecord r(b.record());
    EXPECT_EQ(keySlot(r, 1), (KeyStroke{2, 112}));
    EXPECT_EQ(keySlot(r, 2), (KeyStroke{2, 12}));
    EXPECT_EQ(keySlot(r, 3), (KeyStroke{4, 21}));
    b.set(Field::KeySlot(3), keySlotText(0, 20));
    EXPECT_EQ(keySlot(StepRecord(b.record()), 3), (KeyStroke{0, 120}));
    // The digits alone would make a valid key; the leading "R" is what rules the slot out.
    b.set(Field::KeySlot(2), u"R6212");
    EXPECT_FALSE(keySlot(StepRecord(b.record()), 2).has_value());
    EXPECT_FALSE(keySlot(StepRecord(QString(90, u'0')), 3).has_value());

    // Exponent forms read past any integer: no key, however they begin.
    for (const char16_t *slot : {u"P9D99", u"P6E99", u"P6D9 ", u"P-9D9", u"P1D10"}) {
        b.set(Field::KeySlot(1), QStringView(slot));
        EXPECT_FALSE(keySlot(StepRecord(b.record()), 1).has_value()) << QString::fromUtf16(slot).toStdString();
    }
    // The text reads as 6000, which this decoder accepts though actionKind calls 6000 a popup. Key
    // 103 matches the last two characters, "3 ", plus 100.
    b.set(Field::KeySlot(1), u"P6D3 ");
    EXPECT_EQ(keySlot(StepRecord(b.record()), 1), (KeyStroke{0, 103})) << "6000 is a KeyStroke code";
}

// Only capital "S" and "M" give a target pointer, but a drag falls back to a cursor file for every
// other start. The file name takes the slot's last two characters unchecked, so "M00a " yields
// "icoa .CUR". A stock slot has no file of its own, and the demo shows ico00 for it.
TEST(CursorSlot, TargetDragAndDemoPointers) {
    struct Case { const char *slot; PointerChoice target; PointerChoice drag; const char *demo; } cases[] = {
        {"S0003", {PointerKind::Stock, 3, {}}, {PointerKind::Stock, 3, {}}, "ico00.CUR"},
        {"M0012", {PointerKind::CursorFile, 0, "ico12.CUR"}, {PointerKind::CursorFile, 0, "ico12.CUR"}, "ico12.CUR"},
        {"00300", {}, {PointerKind::CursorFile, 0, "ico00.CUR"}, "ico00.CUR"},
        {"X1007", {}, {PointerKind::CursorFile, 0, "ico07.CUR"}, "ico07.CUR"},
        {"m0012", {}, {PointerKind::CursorFile, 0, "ico12.CUR"}, "ico12.CUR"},
        {"M00a ", {PointerKind::CursorFile, 0, "icoa .CUR"}, {PointerKind::CursorFile, 0, "icoa .CUR"}, "icoa .CUR"},
        {"S", {PointerKind::Stock, 0, {}}, {PointerKind::Stock, 0, {}}, "ico00.CUR"},
        {"", {}, {PointerKind::CursorFile, 0, "ico.CUR"}, "ico.CUR"},
    };
    for (const Case &c : cases) {
        const QString slot = QString::fromLatin1(c.slot);
        EXPECT_EQ(targetPointer(slot), c.target) << c.slot;
        EXPECT_EQ(dragPointer(slot), c.drag) << c.slot;
        EXPECT_EQ(demoDragPictureFile(slot), c.demo) << c.slot;
    }
    // A number without a shape gives an empty optional, on either side of the range, rather than
    // some default pointer.
    EXPECT_EQ(stockPointerShape(3), Qt::IBeamCursor);
    EXPECT_EQ(stockPointerShape(11), Qt::WaitCursor);
    EXPECT_FALSE(stockPointerShape(16).has_value());
    EXPECT_FALSE(stockPointerShape(99).has_value());
    EXPECT_FALSE(stockPointerShape(-1).has_value());
}
