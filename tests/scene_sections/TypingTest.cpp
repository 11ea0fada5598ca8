/*
 * Exercises the steps in which the examinee types or selects text, from the build of the box to
 * the completion of the step. A scene test writes a bank table and step records, builds with
 * setData, then changes a box or raises its key or mouse handler and reads ModData.StepNo: 2 means
 * completed, 1 means still waiting. The action code decides which of Text1, Text2 and Text3 is
 * shown and which rule judges the text. The last test calls the matching functions directly,
 * without a form.
 */
#include "SectionFixture.h"

#include "core/desktop/TypingChecks.h"
#include "core/scene/CurrentStep.h"
#include "desktop/FrmMain.h"
#include "forms/Colors.h"
#include "scene/SceneBuild.h"

namespace {
namespace Field = ket::scene::Field;
using ket::layout::Rect;

// Bank lines start with a three-digit number, by which InitTextLine, AnswerLine and HintLine refer
// to them; the rest is the text. The number 000 names no line here, so tests use it for a box
// without a prepared text.
class Typing : public SectionFixture {
protected:
    void SetUp() override {
        SectionFixture::SetUp();
        // Set after the base SetUp, so nothing the base does to ModData can replace it.
        ModData.RunMode = 1;
        writeBankTable({QStringLiteral("001abc"), QStringLiteral("002Ab c|xyz|more"), QStringLiteral("003second|line")});
    }
    // The box and the target have fixed places, so tests differ only in action code, lines and
    // style. MultiLineBoxTakesTextOnesStyleAndHidesTheFrame repeats the box's numbers and must
    // change with them.
    static QString typing(QStringView code, QStringView init, QStringView answer, QStringView style = u"0000000000") {
        // The builder needs a name: the chain below fills it in place and record() is then read
        // from the same object.
        auto b = step(code);
        withInputBox(b, 1500, 3000, 2400, 600)
            .set(Field::InitTextLine, init)
            .set(Field::AnswerLine, answer)
            .set(Field::InputStyle, style)
            .setNumber(Field::TargetX, 3000).setNumber(Field::TargetY, 2000)
            .setNumber(Field::TargetWidth, 600).setNumber(Field::TargetHeight, 300);
        return b.record();
    }
    static QString plainStep() {
        return step(u"0001")
            .setNumber(Field::TargetX, 3000).setNumber(Field::TargetY, 2000)
            .setNumber(Field::TargetWidth, 600).setNumber(Field::TargetHeight, 300)
            .setNumber(Field::HintX, 600).set(Field::HintLine, u"003")
            .set(Field::CursorSlot, ket::scene::cursorSlotText(u'S', u'0', 3))
            .record();
    }
};

TEST_F(Typing, MaskedBoxTakesTextOnesPlaceAndText) {
    writeSteps({typing(u"0021", u"001", u"002"), plainStep()});
    FrmMain &w = *FrmMain_;
    w.setData();
    EXPECT_TRUE(w.Text2.Visible());
    EXPECT_FALSE(w.Text1.Visible());
    EXPECT_EQ(w.Text2.Text(), u"abc");
    // Text1 is hidden but is still given the box's place, which Text2 then shares.
    EXPECT_EQ(rectOf(w.Text2), rectOf(w.Text1));
    EXPECT_EQ(ModData.StepNo, 1);
    // The step is changed by hand, because "abc" is not the answer and the first build left the
    // step open.
    ModData.StepNo = 2;
    w.setData();
    EXPECT_FALSE(w.Text2.Visible());
    EXPECT_FALSE(w.Text1.Visible()) << "a step without input box shows neither";
}

TEST_F(Typing, MultiLineBoxTakesTextOnesStyleAndHidesTheFrame) {
    writeSteps({typing(u"0027", u"001", u"002", ket::scene::inputStyleText(120, u'L', 1, 2, 1, 9))});
    FrmMain &w = *FrmMain_;
    w.setData();
    EXPECT_TRUE(w.Text3.Visible());
    EXPECT_FALSE(w.Text1.Visible());
    EXPECT_EQ(w.Text3.Text(), u"abc");
    EXPECT_EQ(rectOf(w.Text3), (Rect{1500, 3000, 2400, 600}));
    // The style text carries the size in tenths: 120 gives 12.
    EXPECT_DOUBLE_EQ(w.Text3.FontSize(), 12);
    EXPECT_EQ(w.Text3.FontName(), u"黑体");
    EXPECT_TRUE(w.Text3.FontBold());
    EXPECT_EQ(w.Text3.ForeColor(), forms::RGB(0, 0, 255));
    EXPECT_EQ(w.Text3.BackColor(), forms::RGB(255, 255, 225));
    EXPECT_FALSE(w.Shape1.Visible());
}

// The checks each box runs when its text changes, also when a build sets it.
TEST_F(Typing, ChangeChecksCompleteTheStepByTheirOwnRule) {
    struct Case {
        const char *what;
        const char16_t *code;
        const char16_t *box; // which box the examinee types into
        const char16_t *typed;
        bool completes;
    } cases[] = {
        {"TypeAnswer: either answer, case and blanks aside", u"0020", u"Text1", u"  XYZ|MORE ", true},
        {"TypeAnswer: the first answer", u"0020", u"Text1", u"ab C", true},
        {"TypeExact: case counts", u"0025", u"Text1", u"ab c", false},
        {"TypeExact: blanks do not", u"0025", u"Text1", u" Ab c ", true},
        {"TypeEnter waits for Enter", u"0024", u"Text1", u"Ab c", false},
        {"masked: the whole text", u"0021", u"Text2", u"Ab c|xyz|more", true},
        {"masked: one answer is not enough", u"0021", u"Text2", u"Ab c", false},
        {"multi-line: either answer", u"0027", u"Text3", u"xyz|MORE", true},
    };
    for (const Case &c : cases) {
        writeSteps({typing(c.code, u"000", u"002"), plainStep()});
        // A completing case leaves StepNo at 2, so each case has to go back to step 1 before it
        // builds.
        ModData.StepNo = 1;
        FrmMain &w = *FrmMain_;
        w.setData();
        // The box must be the one its action code shows: Text2 for 0021, Text3 for 0027, Text1 for
        // the other codes in the table.
        forms::TextBox &box = QStringView(c.box) == u"Text1" ? w.Text1 : QStringView(c.box) == u"Text2" ? w.Text2 : w.Text3;
        // setText runs the change check before it returns, so StepNo can be read on the next line
        // without advancing any clock.
        box.setText(QString::fromUtf16(c.typed));
        EXPECT_EQ(ModData.StepNo, c.completes ? 2 : 1) << c.what;
    }
}

// Under code 0022 typing alone decides nothing; the text is judged when key 13, Enter, is
// released. A wrong text is cleared and the step stays, a right one moves on.
TEST_F(Typing, EnterCompletesOrEmptiesTheBox) {
    writeSteps({typing(u"0022", u"000", u"002"), plainStep()});
    FrmMain &w = *FrmMain_;
    w.setData();
    w.Text1.setText(QStringLiteral("nope"));
    w.Text1.raiseKeyUp(13, 0);
    EXPECT_EQ(w.Text1.Text(), QString());
    EXPECT_EQ(ModData.StepNo, 1);
    w.Text1.setText(QStringLiteral("x\ty\tz|more"));
    // Key 65 is the letter A. The right text is already in the box, so only the key can be what
    // keeps the step open.
    w.Text1.raiseKeyUp(65, 0);
    EXPECT_EQ(ModData.StepNo, 1) << "only Enter";
    w.Text1.raiseKeyUp(13, 0);
    EXPECT_EQ(ModData.StepNo, 2) << "the box reduced to printable characters";
}

TEST_F(Typing, SelectTextCompletesOnTheMouseUpWithTheHintSelected) {
    // Replaces the fixture's table. The text to select comes from the hint line here, not from
    // AnswerLine, which this step leaves unset.
    writeBankTable({QStringLiteral("001the whole text"), QStringLiteral("002whole")});
    writeSteps({step(u"0023").set(Field::InitTextLine, u"001").set(Field::HintLine, u"002").setNumber(Field::HintX, 10)
                    .setNumber(Field::InputX, 1500).setNumber(Field::InputY, 3000).setNumber(Field::InputWidth, 2400)
                    .setNumber(Field::InputHeight, 300).record(),
                plainStep()});
    FrmMain &w = *FrmMain_;
    w.setData();
    w.Text1.setSelStart(4);
    // Counting from 0, "whole" starts at 4 in "the whole text". Length 4 selects "whol" and fails;
    // length 5 selects the full word.
    w.Text1.setSelLength(4);
    w.Text1.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(ModData.StepNo, 1);
    w.Text1.setSelLength(5);
    w.Text1.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(ModData.StepNo, 2);
}

// A TypeAnswer step whose initial text is already an answer: setting the
// text completes it, the next step is built inside, and the rest of the
// outer build works over the next step's record.
TEST_F(Typing, StepSatisfiedByItsInitialTextBuildsTheNextInsideItsBuild) {
    writeSteps({typing(u"0020", u"001", u"001", ket::scene::inputStyleText(150, u'R', 1, 0, 0, 0)), plainStep(),
                step(u"9999").record()});
    FrmMain &w = *FrmMain_;
    QStringList log;
    struct LogPanel : ket::scene::QuestionPanel {
        QStringList *log;
        // Each entry reads step number/running builds, so "2/2" is step 2 while the outer build is
        // still open.
        void raise() override {
            *log << QStringLiteral("raise %1/%2").arg(ModData.StepNo).arg(ket::scene::runningBuilds());
        }
        void dock() override {}
        void setTitle(const QString &) override {}
        void setUnfinished(const QString &) override {}
    } panel;
    panel.log = &log;
    // The panel lives on this test's stack, so the previous one has to be put back before the test
    // returns.
    ket::scene::QuestionPanel *previous = ket::scene::setQuestionPanel(&panel);
    // The original handler is kept and called from the replacement; without it the text would be
    // logged but the step never completed.
    const forms::Handler check = w.Text1.Change;
    w.Text1.Change = [&] {
        // Logged before check(), because check() moves StepNo and the entry would then read 2.
        log << QStringLiteral("Text1 change %1/%2 %3").arg(ModData.StepNo).arg(ket::scene::runningBuilds()).arg(w.Text1.Text());
        check();
    };
    w.setData();
    ket::scene::setQuestionPanel(previous);
    EXPECT_EQ(log, QStringList({
                       "raise 1/1",           // opening of step 1
                       "Text1 change 1/1 abc", // the initial text: the answer
                       "raise 2/2",           // step 2 built inside
                       "raise 2/2",
                       "raise 2/1",           // doNext's own raise
                       "raise 2/1",           // closing of the outer build
                   }));
    EXPECT_EQ(ModData.StepNo, 2);
    EXPECT_FALSE(w.Text1.Visible()) << "step 2 has no input box";
    EXPECT_EQ(w.Text1.Text(), u"abc");
    EXPECT_DOUBLE_EQ(w.Text1.FontSize(), 9) << "the outer build styled Text1 from step 2's record";
    EXPECT_FALSE(w.Text1.FontBold());
    EXPECT_EQ(w.Text1.Alignment(), forms::vbLeftJustify);
    // The bar in the hint line becomes a line break on the label.
    EXPECT_EQ(w.LHelp.Caption(), u"second\r\nline");
    EXPECT_EQ(w.Label1.MousePointer(), 3);
    EXPECT_EQ(ket::scene::currentStep().ActionCode(), u"0001");
}

TEST(TypingChecks, TrimmingCaseAndPrintableCharacters) {
    using namespace ket::desktop;
    const ket::scene::AcceptedAnswers answers{QStringLiteral("Ab c"), QStringLiteral("x|y")};
    // The space behind the tab goes, then the tab stops the trimming.
    EXPECT_EQ(trimBlanks(u"  a b \t "), u"a b \t") << "blanks only";
    EXPECT_TRUE(matchesAnswer(u" aB C ", answers));
    EXPECT_TRUE(matchesAnswer(u"X|Y", answers));
    // A leading tab is not trimmed, so it counts as a typed character and spoils the match.
    EXPECT_FALSE(matchesAnswer(u"\tab c", answers));
    EXPECT_TRUE(matchesAnswerExactly(u" Ab c", answers));
    EXPECT_FALSE(matchesAnswerExactly(u"ab c", answers));
    // The whole-answer rule compares with the unsplit line, bars included, so one answer out of it
    // fails in the next check.
    EXPECT_TRUE(matchesWholeAnswer(u" Ab c|x|y ", u"Ab c|x|y"));
    EXPECT_FALSE(matchesWholeAnswer(u"Ab c", u"Ab c|x|y"));
    // Tab and line end are dropped before comparing, which leaves "x|y".
    EXPECT_TRUE(matchesOnEnter(u"\tx|y\r\n", answers));
    // Dropping the tab leaves "Abc", which lacks the space of "Ab c".
    EXPECT_FALSE(matchesOnEnter(u"Ab\tc", answers)) << "the blank inside is dropped too";
    EXPECT_TRUE(matchesOnEnter(u"Abc", {QStringLiteral("abc"), QStringLiteral("abc")}));
}

} // namespace
