/*
 * Builds steps from records and checks the hint they leave: its text, its place, and whether the
 * label and the frame Shape1 show. The text comes from a numbered table line, and the action code
 * decides how its | pieces are joined and which words go round them. Some tests build a second
 * step over the first, because label and HelpText carry over when a record brings no hint of its
 * own. The last test loads the demonstration window, which words a cell step differently from the
 * desktop.
 */
#include "SectionFixture.h"

#include "demo/FrmYanShi.h"
#include "desktop/FrmMain.h"

namespace {
namespace Field = ket::scene::Field;

class Hint : public SectionFixture {
protected:
    void SetUp() override {
        SectionFixture::SetUp();
        ModData.RunMode = 1;
        writeBankTable({QStringLiteral("001a|b"), QStringLiteral("002abc|abd"), QStringLiteral("003xyz")});
    }
    // A step with a target box, an input box and a hint at (600, 750).
    static QString hinted(QStringView code, QStringView hintLine) {
        auto b = step(code);
        b.setNumber(Field::TargetX, 3000).setNumber(Field::TargetY, 2000).setNumber(Field::TargetWidth, 600).setNumber(
            Field::TargetHeight, 300);
        withInputBox(b, 1500, 3000, 2400, 300).set(Field::InitTextLine, u"000").set(Field::AnswerLine, u"003");
        return b.setNumber(Field::HintX, 600).setNumber(Field::HintY, 750).set(Field::HintLine, hintLine).record();
    }
};

TEST_F(Hint, CaptionByActionCodeWithLineBreaksAndFrame) {
    struct Case {
        const char16_t *code;
        const char16_t *line;
        const char16_t *caption;
        bool frame;
    } cases[] = {
        {u"0001", u"001", u"a\r\nb", true},
        {u"0024", u"002", u"输入 abc或  abd 并按回车键", false},
        {u"0023", u"003", u"请选中 xyz", false},
        {u"0022", u"003", u"输入 xyz 并按回车键或点红色方框处", true},
        {u"0026", u"003", u"输入 xyz 并点击红色方框处", true},
        {u"0025", u"002", u"输入 abc或  abd", false},
        {u"0028", u"002", u"abc或  abd", false},
        {u"0001", u"000", u"", true},
    };
    stepThrough(cases, [](const Case &c) { return hinted(c.code, c.line); }, [](FrmMain &w, const Case &c) {
        const std::string code = QString::fromUtf16(c.code).toStdString();
        EXPECT_EQ(w.LHelp.Caption(), QString::fromUtf16(c.caption)) << code;
        EXPECT_EQ(rectOf(w.LHelp).left, 600) << code;
        EXPECT_EQ(rectOf(w.LHelp).top, 750) << code;
        EXPECT_TRUE(w.LHelp.Visible()) << code;
        EXPECT_EQ(w.Shape1.Visible(), c.frame) << code;
    });
    EXPECT_EQ(FrmMain_->HelpText, u"abc|abd") << "a step without hint text keeps the earlier HelpText";
}

// Step 2 has no hint place, so the typing phrase is put round the caption already on the label.
// Composed from HelpText instead, the | would have become "或  " and not a line break.
TEST_F(Hint, AllZeroPlaceKeepsTheHintAndATypingStepWrapsItAgain) {
    writeSteps({hinted(u"0001", u"002"), step(u"0024").set(Field::InitTextLine, u"000").record()});
    FrmMain &w = *FrmMain_;
    w.setData();
    ModData.StepNo = 2;
    w.setData();
    EXPECT_EQ(w.LHelp.Caption(), u"输入 abc\r\nabd 并按回车键") << "the kept caption had its line break already";
    EXPECT_EQ(rectOf(w.LHelp).left, 600);
    EXPECT_EQ(w.HelpText, u"abc|abd");
}

TEST_F(Hint, OutsideHandHoldingTheHintIsComposedButHidden) {
    ModData.RunMode = 2;
    writeSteps({step(u"0041")
                    .setNumber(Field::SourceX, 100).setNumber(Field::SourceWidth, 200).setNumber(Field::SourceHeight, 200)
                    .setNumber(Field::TargetX, 3000).setNumber(Field::TargetWidth, 600).setNumber(Field::TargetHeight, 300)
                    .setNumber(Field::HintX, 600).set(Field::HintLine, u"001")
                    .record()});
    FrmMain &w = *FrmMain_;
    w.setData();
    EXPECT_EQ(w.LHelp.Caption(), u"a\r\nb");
    EXPECT_FALSE(w.LHelp.Visible());
    EXPECT_FALSE(w.Shape1.Visible());
    EXPECT_FALSE(w.Shape4.Visible());
}

TEST_F(Hint, ShortRecordMovesTheHintToTheCornerWithTheTablesLastLine) {
    // Field positions count from 1, so left(pos - 1) ends the record just before HintX. The
    // missing place reads as 0, 0, whereas an all-zero place in a full record leaves the label
    // where it was.
    writeSteps({hinted(u"0001", u"001"), hinted(u"0001", u"001").left(Field::HintX.pos - 1)});
    FrmMain &w = *FrmMain_;
    w.setData();
    ModData.StepNo = 2;
    w.setData();
    EXPECT_EQ(rectOf(w.LHelp).left, 0);
    EXPECT_EQ(rectOf(w.LHelp).top, 0);
    EXPECT_EQ(w.LHelp.Caption(), u"xyz");
}

TEST_F(Hint, DemonstrationCellStepShowsTheStripAndItsPhraseOnce) {
    writeSteps({hinted(u"0028", u"002")});
    // Must precede the first use of FrmYanShi_, because loading that window already builds step 1.
    ModData.DemoRunning = kFalse;
    FrmYanShi &demo = *FrmYanShi_;
    // The same record gives just "abc或  abd" on the desktop.
    EXPECT_EQ(demo.LHelp.Caption(), u"在单元格或编辑栏中输入 abc或  abd 并按回车键或点编辑区或点“√”");
    EXPECT_TRUE(demo.Text4.Visible());
    EXPECT_EQ(rectOf(demo.Text4), (ket::layout::Rect{2880, 1560, 8865, 225}));
    EXPECT_TRUE(demo.Text1.Visible()) << "the demonstration types into Text1";
    EXPECT_TRUE(demo.Shape1.Visible()) << "with the hint, in the demonstration's hand-holding";
}

} // namespace
