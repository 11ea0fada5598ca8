/*
 * Checks the step record, a text of fixed positions counted from 1, from both sides: StepRecord
 * reads it and StepRecordBuilder writes it. The hand-written literalRecord anchors both, so a
 * wrong position shared by reader and builder still shows. The later tests build a small record,
 * pass b.record() to StepRecord and ask about one rule: short records, overflow, shared positions
 * or the texts that mean "none". A builder keeps what was set before, so within such a test the
 * later checks rest on the earlier set calls.
 */
#include "TestSupport.h"

#include "common/RuntimeError.h"
#include "core/scene/ActionSlot.h"
#include "core/scene/StepRecord.h"
#include "core/scene/StepRecordBuilder.h"

#include <gtest/gtest.h>

using namespace ket;
using namespace ket::scene;

TEST(StepRecord, ReadsEveryFieldAtItsPosition) {
    const QString text = literalRecord();
    // Stops the test at once if the literal has the wrong length, since every position after the
    // slip would then be off.
    ASSERT_EQ(text.size(), kRecordLength);
    const StepRecord r(text);

    EXPECT_EQ(r.ObjectType(), "S");
    // Some accessors overlap: ObjectCode is type and variant together (positions 4 and 5), and
    // ChromeCode is window type and pane together (6 and 7).
    EXPECT_EQ(r.ObjectCode(), "S3");
    EXPECT_EQ(r.ObjectVariant(), "3");
    EXPECT_EQ(r.WindowType(), "A");
    EXPECT_EQ(r.ChromeCode(), "A5");
    EXPECT_EQ(r.PaneCode(), "5");
    EXPECT_EQ(r.paneNumber(), 5);
    // The text keeps its leading zeros and the number drops them: "0052" and 52.
    EXPECT_EQ(r.ActionCode(), "0052");
    EXPECT_EQ(r.actionNumber(), 52);
    EXPECT_EQ(r.DragShift(), "2");
    EXPECT_EQ(r.BackPicture(), "BG0001");

    struct Slot { int x; const char *branch; int y; const char *pic; };
    // The six slots do not lie side by side: 1 to 3 start at 18, 4 and 5 at 135, and 6 at 197.
    // Each slot has its own values, so reading a neighbour's position fails the test.
    const Slot images[] = {{150, "1", 300, "IM0001"}, {160, "2", 310, "IM0002"}, {170, "3", 320, "IM0003"},
                          {180, "5", 330, "IM0004"}, {190, "6", 340, "IM0005"}, {200, "8", 350, "IM0006"}};
    for (int k = 1; k <= 6; ++k) {
        const Slot &s = images[k - 1];
        EXPECT_EQ(r.ImageX(k), s.x) << k;
        EXPECT_EQ(r.ImageBranch(k), s.branch) << k;
        EXPECT_EQ(r.ImageY(k), s.y) << k;
        EXPECT_EQ(r.ImagePicture(k), s.pic) << k;
        EXPECT_FALSE(r.imageSlotHidden(k)) << k;
    }

    EXPECT_TRUE(r.hasTargetBox());
    EXPECT_EQ(r.TargetX(), 1000);
    EXPECT_EQ(r.TargetBranch(), "4");
    EXPECT_EQ(r.TargetY(), 2000);
    EXPECT_EQ(r.TargetWidth(), 500);
    EXPECT_EQ(r.TargetHeight(), 250);

    EXPECT_TRUE(r.hasInputBox());
    EXPECT_EQ(r.InputX(), 3000);
    EXPECT_EQ(r.InputY(), 4000);
    EXPECT_EQ(r.InputWidth(), 1200);
    EXPECT_EQ(r.InputHeight(), 300);
    // Positions 101 to 105 serve twice: the same "00300" is the input height, 300, and the cursor
    // slot's text.
    EXPECT_EQ(r.CursorSlot(), "00300");

    EXPECT_EQ(r.InitTextLine(), "012");
    EXPECT_EQ(r.AnswerLine(), "034");
    EXPECT_EQ(r.HintX(), 600);
    EXPECT_EQ(r.HintY(), 700);
    EXPECT_EQ(r.HintLine(), "056");
    EXPECT_FALSE(r.keepsHint());

    EXPECT_EQ(r.SlotA().text(), "HA10400005");
    // Same ten characters as slot A, under a second name.
    EXPECT_EQ(r.InputStyle(), "HA10400005");
    EXPECT_FALSE(r.hasBackButton());
    EXPECT_FALSE(r.isTabStep());

    EXPECT_EQ(r.DropX(), 1234);
    EXPECT_EQ(r.DropY(), 5678);
    EXPECT_FALSE(r.hasMenuBarPos());
    // Reads the first six characters of the drop position: "01234" and "05678" side by side start
    // with 012340.
    EXPECT_EQ(r.ExtraPicture(), "012340");

    EXPECT_TRUE(r.hasSourceBox());
    EXPECT_EQ(r.SourceX(), 800);
    EXPECT_EQ(r.SourceBranch(), "7");
    EXPECT_EQ(r.SourceY(), 900);
    EXPECT_EQ(r.SourceWidth(), 100);
    EXPECT_EQ(r.SourceHeight(), 50);
}

TEST(StepRecord, BuilderWritesWhereTheReaderReads) {
    // The sample generator's records must land on the literal layout.
    StepRecordBuilder b;
    b.set(Field::ObjectType, u"S").set(Field::ObjectVariant, u"3").set(Field::WindowType, u"A");
    b.set(Field::PaneCode, u"5").set(Field::ActionCode, u"0052").set(Field::BackPicture, u"BG0001");
    const int xs[] = {150, 160, 170, 180, 190, 200}, ys[] = {300, 310, 320, 330, 340, 350};
    const char *branches[] = {"1", "2", "3", "5", "6", "8"};
    // setNumber fills the field with leading zeros, so 150 lands as "00150" in the five-character
    // X and 300 as "0300" in the four-character Y.
    for (int k = 1; k <= 6; ++k) {
        b.setNumber(Field::ImageX(k), xs[k - 1]).set(Field::ImageBranch(k), QString::fromLatin1(branches[k - 1]));
        b.setNumber(Field::ImageY(k), ys[k - 1]).set(Field::ImagePicture(k), QStringLiteral("IM000%1").arg(k));
    }
    b.setNumber(Field::TargetX, 1000).set(Field::TargetBranch, u"4").setNumber(Field::TargetY, 2000);
    b.setNumber(Field::TargetWidth, 500).setNumber(Field::TargetHeight, 250);
    // Position 91 is not read, but the whole record is compared below, so the literal's "x" has to
    // be written there by position.
    b.setNumber(Field::InputX, 3000).set(FieldSpec{91, 1}, u"x").setNumber(Field::InputY, 4000);
    b.setNumber(Field::InputWidth, 1200).setNumber(Field::InputHeight, 300);
    b.set(Field::InitTextLine, u"012").set(Field::AnswerLine, u"034");
    b.setNumber(Field::HintX, 600).setNumber(Field::HintY, 700).set(Field::HintLine, u"056");
    // The arguments come out as H, A1, 04, 00, 00 and 5, which is the literal's HA10400005.
    b.set(Field::SlotA, actionSlotText(u'H', u"A1", 4, 0, 0, u'5'));
    b.setNumber(Field::DropX, 1234).setNumber(Field::DropY, 5678);
    b.setNumber(Field::SourceX, 800).set(Field::SourceBranch, u"7").setNumber(Field::SourceY, 900);
    b.setNumber(Field::SourceWidth, 100).setNumber(Field::SourceHeight, 50);

    QString expected = literalRecord();
    // Positions never set stay "0" in the builder, where the literal has "abc".
    expected.replace(0, 3, "000"); // positions 1-3 are nobody's
    EXPECT_EQ(b.record(), expected);
}

TEST(StepRecordBuilder, RefusesWhatWouldShiftOtherFields) {
    StepRecordBuilder b;
    // Five characters for a field of four. Likewise 12000 needs five digits where TargetY has
    // four, and a negative number is refused as well.
    EXPECT_THROW(b.set(Field::ActionCode, u"00011"), std::invalid_argument);
    EXPECT_THROW(b.setNumber(Field::TargetY, 12000), std::invalid_argument);
    EXPECT_THROW(b.setNumber(Field::TargetY, -1), std::invalid_argument);
    // A text that is too short is accepted and filled with blanks on the right, so the fields
    // after it stay in place.
    b.set(Field::ImagePicture(1), u"12");
    EXPECT_EQ(StepRecord(b.record()).ImagePicture(1), "12    ");
    EXPECT_EQ(b.record().size(), kRecordLength);
    // DropX starts at 167 and is five characters wide, so writing it brings the cut record to 171
    // characters, not back to full length.
    b.truncate(105).set(Field::DropX, u"W");
    EXPECT_EQ(b.record().size(), 171); // filled up to the field it writes
}

TEST(StepRecord, ShortRecordGivesEmptyFieldsThatAreNoNoneValues) {
    // 105 characters end exactly with the input box, so everything from InitTextLine on is
    // missing.
    const StepRecord r(literalRecord().left(105));
    EXPECT_EQ(r.InitTextLine(), "");
    EXPECT_EQ(r.HintLine(), "");
    EXPECT_EQ(r.HintPlace(), "");
    EXPECT_FALSE(r.keepsHint()); // empty is not ten "0": the hint moves to (0, 0)
    EXPECT_EQ(r.HintX(), 0);
    EXPECT_TRUE(r.imageSlotHidden(6));  // only slot 6 hides when it is missing
    EXPECT_FALSE(r.imageSlotHidden(4));
    EXPECT_EQ(r.ImagePicture(4), "");
    EXPECT_EQ(r.ImageX(5), 0);
    EXPECT_TRUE(r.hasSourceBox()); // an empty source size is not ten "0"
    EXPECT_EQ(r.SourceBranch(), "");
    EXPECT_EQ(r.DropX(), 0);

    // A record cut inside a field gives the characters present.
    const StepRecord cut(literalRecord().left(83));
    EXPECT_EQ(cut.TargetHeight(), 2);
    EXPECT_EQ(cut.TargetBox(), "010004200000500002");
    EXPECT_TRUE(cut.hasTargetBox());
    EXPECT_FALSE(cut.hasInputBox());

    const StepRecord empty;
    EXPECT_EQ(empty.ActionCode(), "");
    EXPECT_EQ(empty.actionNumber(), 0);
    EXPECT_FALSE(empty.hasWindowChrome());
}

TEST(StepRecord, OverflowFailsOnlyTheFieldThatOverflows) {
    StepRecordBuilder b;
    // 40000 fits the five characters, so the builder takes it and the failure comes only when the
    // field is read. 32767 is the largest signed 16-bit value and still reads; 32768 for HintX is
    // the first that does not.
    b.setNumber(Field::TargetX, 40000).setNumber(Field::TargetY, 1200).setNumber(Field::ImageX(1), 32767);
    b.setNumber(Field::HintX, 32768).set(Field::ActionCode, u"9E99");
    const StepRecord r(b.record());
    // Caught by hand because EXPECT_THROW checks only the type, and the error code matters here.
    try {
        (void)r.TargetX();
        FAIL() << "TargetX 40000 fits no 16-bit field";
    } catch (const RuntimeError &e) {
        EXPECT_EQ(e.code(), RuntimeError::kOverflow);
    }
    EXPECT_EQ(r.TargetY(), 1200);
    EXPECT_EQ(r.ImageX(1), 32767);
    EXPECT_THROW((void)r.HintX(), RuntimeError);
    // "9E99" read as a number with an exponent is far out of range, yet ActionCode below still
    // returns the plain text.
    EXPECT_THROW((void)r.actionNumber(), RuntimeError);
    EXPECT_EQ(r.ActionCode(), "9E99");
}

TEST(StepRecord, SharedPositionsDecidedByContext) {
    // The twenty positions from 86 hold either an input box or slot B, and the content decides.
    // Each text fills all twenty, so no "0" from the builder takes part in the decision. The key
    // slot is neither a box nor a click path.
    struct Case {
        const char *name;
        int pos;
        QString text;
        bool inputBox;
        bool slotB;
    } cases[] = {
        {"all zero: no box, no slot", 86, QString(20, u'0'), false, false},
        {"H then digits reads 0: a slot", 86, "H" + QString(19, u'1'), false, true},
        {"digits: an input box", 86, "00100000000000000000", true, false},
        {"blank start still a number", 86, "   12" + QString(15, u'0'), true, false},
        {"key slot", 86, "P6212P6009P6020S1003", false, false},
    };
    for (const Case &c : cases) {
        StepRecordBuilder b;
        b.set(FieldSpec{c.pos, 20}, c.text);
        const StepRecord r(b.record());
        EXPECT_EQ(r.hasInputBox(), c.inputBox) << c.name;
        EXPECT_EQ(r.SlotB().isClickPath(), c.slotB) << c.name;
    }

    StepRecordBuilder w;
    // Ten characters over DropX and DropY: the "W", four digits for X, one separator and four
    // digits for Y.
    w.set(Field::MenuBarPos, u"W1234x0567");
    const StepRecord menuBar(w.record());
    EXPECT_TRUE(menuBar.hasMenuBarPos());
    EXPECT_EQ(menuBar.DropX(), 0); // "W" at 167 reads as no number
    EXPECT_EQ(menuBar.MenuBarX(), 1234);
    EXPECT_EQ(menuBar.MenuBarY(), 567);

    StepRecordBuilder q;
    // Both codes go into one record and both are recognised, so neither overwrites the other. The
    // tab code's arguments are letter, shown tab, target tab and host.
    q.set(Field::BackCode, backCodeText(2)).set(Field::TabCode, tabCodeText(u'C', u'1', u'3', 2));
    const StepRecord both(q.record());
    EXPECT_TRUE(both.hasBackButton());
    EXPECT_TRUE(both.isTabStep());
    EXPECT_EQ(both.TabLetter(), "C");
    EXPECT_EQ(both.TabShown(), "1");
    EXPECT_EQ(both.TabTarget(), "3");
    EXPECT_EQ(both.TabHost(), "2");
    EXPECT_EQ(both.BackCode(), "Q0002");
}

TEST(StepRecord, NoneValuesAreExactTexts) {
    StepRecordBuilder b;
    // An untouched builder gives only "0", which is the "none" text of each box, of the hint and
    // of all six image slots.
    const StepRecord zero(b.record());
    EXPECT_FALSE(zero.hasTargetBox());
    EXPECT_FALSE(zero.hasSourceBox());
    EXPECT_TRUE(zero.keepsHint());
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(zero.imageSlotHidden(k)) << k;

    // Only the branch character set: still a (point) target.
    b.set(Field::TargetBranch, u"1");
    EXPECT_TRUE(StepRecord(b.record()).hasTargetBox());
    // The source box is absent by its size alone, wherever X and Y point.
    b.setNumber(Field::SourceX, 500).setNumber(Field::SourceY, 600);
    EXPECT_FALSE(StepRecord(b.record()).hasSourceBox());
    // A height alone is enough; the width is still 0.
    b.setNumber(Field::SourceHeight, 10);
    EXPECT_TRUE(StepRecord(b.record()).hasSourceBox());
    // Beyond position 212 nothing is read.
    const StepRecord longer(literalRecord() + "999999");
    EXPECT_EQ(longer.ImagePicture(6), "IM0006");
}

TEST(StepRecord, WindowChrome) {
    // A capital letter comes first: "a0" and "0A" give no chrome. The second character counts too,
    // since "E1" has chrome and "EE" has none, and "M0" and "H0" show that not every letter has
    // one.
    struct Case { const char *chrome; bool has; } cases[] = {
        {"A0", true}, {"G1", true}, {"O3", true}, {"EE", false}, {"E1", true},
        {"M0", false}, {"H0", false}, {"a0", false}, {"0A", false},
    };
    for (const Case &c : cases) {
        StepRecordBuilder b;
        b.set(Field::ChromeCode, QString::fromLatin1(c.chrome));
        EXPECT_EQ(StepRecord(b.record()).hasWindowChrome(), c.has) << c.chrome;
    }
}
