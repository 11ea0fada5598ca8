// The question panel's creation, its question load and its countdown, on
// the exercise state a starter leaves, and the texts it composes.
#include "SampleFixture.h"

#include "core/frontend/StartState.h"
#include "core/panel/PanelTexts.h"
#include "desktop/FrmMain.h"
#include "panel/FrmTm.h"

using namespace ket;
using namespace ket::test;
using namespace forms;

namespace {

// The fixture leaves the panel uncreated. Dereferencing FrmTm_ creates it and runs its load, so a
// test that wants the load to see certain values must write them to ModData before that.
class Panel : public SampleFixture {
protected:
    // The state of unit 0 started from the cover (8 questions).
    void SetUp() override {
        // The base has to run first: it supplies the copied module and the cover's state on which
        // the unit starter works.
        SampleFixture::SetUp();
        ASSERT_EQ(unitStarter(0, programDir()), UnitStart::Started);
    }
    // A question list of our own as the running exercise's.
    void questionList(const QStringList &lines) {
        // The lines go to a file of their own and the path is turned to it, so the unit's list
        // stays as it was. In each line the first six characters are a prefix and the text
        // follows, so "000102a" shows as "a".
        ModData.QuestionListPath = ModData.BankPath + "288855.rar";
        writeLines(ModData.QuestionListPath, lines);
    }
};

// Each case builds a new panel from scratch, because the captions and the visible buttons are
// taken from the state found at creation.
TEST_F(Panel, CreationFollowsTheExerciseState) {
    struct Case {
        int runMode;
        const char *cmdCZTS, *command1, *cmdEnd;
        bool picUnit;
    } cases[] = {
        {3, "考生信息", "操作提示", "结束考试", false},
        {2, "手把手教", "操作演示", "结束练习", true},
        {1, "手把手教", "操作演示", "结束练习", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.runMode);
        ModData.RunMode = static_cast<std::int16_t>(c.runMode);
        ModData.QuestionCount = 12;
        ModData.MinutesLeft = 25;
        ModData.SeatNo = "07";
        ModData.IdCardNo = "110101199001011237";
        // Cleared so that the 1 found afterwards must come from the question load that creation
        // performs.
        ModData.QuestionStatus[1] = 0;
        // This line creates the panel, so the assignments above have to stay above it.
        FrmTm &tm = *FrmTm_;
        EXPECT_EQ(tm.CmdCZTS.Caption(), c.cmdCZTS);
        EXPECT_EQ(tm.Command1.Caption(), c.command1);
        EXPECT_EQ(tm.CmdEnd.Caption(), c.cmdEnd);
        EXPECT_EQ(tm.PicUnit.Visible(), c.picUnit);
        // All 40 buttons exist whatever the count; those beyond the 12 questions are merely
        // hidden, and button 13 still has its caption.
        for (int i = 1; i <= 40; ++i) EXPECT_EQ(tm.CmTNO(i).Visible(), i <= 12) << i;
        EXPECT_EQ(tm.CmTNO(13).Caption(), "13");
        // The grid has ten buttons to a row, so button 11 sits directly below button 1.
        EXPECT_DOUBLE_EQ(tm.CmTNO(11).Left(), tm.CmTNO(1).Left());
        EXPECT_DOUBLE_EQ(tm.CmTNO(11).Top(), tm.CmTNO(1).Top() + tm.CmTNO(1).Height());
        // Dividing by 10.15 rather than 10 leaves a narrow margin beside the ten buttons of a row.
        EXPECT_DOUBLE_EQ(tm.CmTNO(1).Width(), tm.FrmSelect.Width() / 10.15);
        EXPECT_EQ(tm.KsZWH1.Caption(), "07");
        EXPECT_EQ(tm.KsSFZ1.Caption(), "110101199001011237");
        EXPECT_EQ(tm.KsName1.Caption(), "Qomv1");
        EXPECT_EQ(tm.KsKM1.Caption(), ModData.ModuleName);
        EXPECT_EQ(tm.LblName.Caption(), "Qomv1");
        EXPECT_EQ(tm.LblTime.Caption(), "剩余25分钟");
        // 25 of the 50 minutes are used up, hence half the bar.
        EXPECT_DOUBLE_EQ(tm.LblTimeJD.Width(), tm.PTime.Width() / 2);
        EXPECT_TRUE(tm.TopMost());
        EXPECT_FALSE(tm.FrmSelect.Visible());
        EXPECT_FALSE(tm.FrmKSXX.Visible());
        EXPECT_EQ(ModData.QuestionStatus[1], 1);
        EXPECT_EQ(ModData.RunMode, c.runMode == 1 ? 2 : c.runMode) << "the load ends hand-holding";
        EXPECT_DOUBLE_EQ(tm.Width(), 4980);
        EXPECT_DOUBLE_EQ(tm.Height(), 3630);
        // Its question load created the desktop, whose load docked the panel.
        EXPECT_DOUBLE_EQ(tm.Left(), FrmMain_->Left() + FrmMain_->Width() - tm.Width());
        EXPECT_DOUBLE_EQ(tm.Top(), FrmMain_->Top() + FrmMain_->Height() - tm.Height());
        EXPECT_TRUE(FrmMain_->Visible());
        // The panel refuses to unload while the exercise runs, so the end is marked first. The
        // desktop is unloaded as well, which makes the next case's load create it and dock the
        // panel again.
        ModData.ExerciseEnded = -1;
        FrmMain_.Unload();
        ASSERT_TRUE(FrmTm_.Unload());
    }
}

TEST_F(Panel, RefusesToCloseWhileTheExerciseRuns) {
    ModData.ExerciseEnded = 0;
    FrmTm &tm = *FrmTm_;
    tm.Show();
    // A marker: if the refused close had rebuilt or reloaded the panel, this caption would be
    // gone.
    tm.LblBiao.setCaption("x");
    EXPECT_FALSE(FrmTm_.Unload());
    ASSERT_TRUE(FrmTm_.exists());
    EXPECT_TRUE(tm.Visible());
    EXPECT_EQ(tm.LblBiao.Caption(), "x");
    // A refused close must leave the timer running too, not just the window.
    EXPECT_TRUE(tm.TimeKS.Enabled());
    ModData.ExerciseEnded = -1;
    EXPECT_TRUE(FrmTm_.Unload());
    EXPECT_FALSE(FrmTm_.exists());
}

TEST_F(Panel, QuestionLoadShowsTextOrPictureAndSetsTheButtons) {
    // The second and third lines differ in the case of one letter: lower-case "picture" marks a
    // picture, "Picture" is plain text. The fourth is shorter than the prefix and yields an empty
    // text.
    questionList({"000102在桌面上打开“我的电脑”。", "000202picture200001", "000302Picture200001", "0004"});
    ModData.QuestionCount = 4;
    struct Case {
        int question;
        const char *text;
        // Previous is off at question 1 and Next is off from the last question on, so number 7 of
        // 4 still allows going back.
        bool picture, previous, next;
    } cases[] = {
        {1, "在桌面上打开“我的电脑”。", false, false, true},
        {2, "", true, true, true},
        {3, "Picture200001", false, true, true},
        {4, "", false, true, false},
        {7, "", false, true, false},  // past the end: the last line
    };
    FrmTm &tm = *FrmTm_;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.question);
        ModData.QuestionNo = static_cast<std::int16_t>(c.question);
        // DqExam takes the question from ModData.QuestionNo, which is why the number is set first.
        tm.DqExam();
        EXPECT_EQ(tm.RtbTM.Text(), c.text);
        EXPECT_EQ(tm.Image2.Visible(), c.picture);
        EXPECT_EQ(tm.CmdPre.Enabled(), c.previous);
        EXPECT_EQ(tm.CmdNext.Enabled(), c.next);
        EXPECT_TRUE(FrmMain_->Timer2.Enabled());
    }
    ModData.QuestionNo = 2;
    tm.DqExam();
    EXPECT_FALSE(tm.Image2.Picture().isNull());
    EXPECT_EQ(tm.Image2.Width(), twipsX(tm.Image2.Picture().pixelSize().width())) << "sized to its picture";
    // A picture that cannot be read leaves the one shown before.
    QFile::remove(ModData.BankPath + "200001.rar");
    // The image is held by value, so it stays comparable whatever the next load does to the
    // control.
    const QImage before = tm.Image2.Picture().image();
    tm.DqExam();
    EXPECT_TRUE(tm.Image2.Visible());
    EXPECT_EQ(tm.Image2.Picture().image(), before);
    EXPECT_EQ(tm.RtbTM.Text(), "");
    // A list that cannot be read leaves the line read last.
    ModData.QuestionListPath += ".missing";
    // The number now asks for question 1, yet the line of question 2 has to survive, since it was
    // the last one read.
    ModData.QuestionNo = 1;
    tm.DqExam();
    EXPECT_EQ(ModData.QuestionLine, "000202picture200001");
    EXPECT_TRUE(rig.fatalErrors.empty());
}

// Statuses 0 and 2 both become 1 when the question is loaded, whereas 9 is kept. Mode 1 turns into
// 2, and modes 2 and 3 stay.
TEST_F(Panel, QuestionLoadMarksVisitedRestartsAndEndsHandHolding) {
    struct Case {
        int statusBefore, statusAfter, runModeBefore, runModeAfter;
    } cases[] = {{0, 1, 1, 2}, {2, 1, 2, 2}, {9, 9, 3, 3}};
    FrmTm &tm = *FrmTm_;
    for (const Case &c : cases) {
        ModData.QuestionNo = 5;
        ModData.QuestionStatus[5] = static_cast<std::int16_t>(c.statusBefore);
        ModData.RunMode = static_cast<std::int16_t>(c.runModeBefore);
        // Any value but 1 would do here; it shows that loading a question starts its steps afresh.
        ModData.StepNo = 4;
        tm.DqExam();
        EXPECT_EQ(ModData.QuestionStatus[5], c.statusAfter);
        EXPECT_EQ(ModData.RunMode, c.runModeAfter);
        EXPECT_EQ(ModData.StepNo, 1);
    }
}

// FileBase 0 gives a paper's title, and another base a unit's or, with SetIndex -1, a review's.
// Papers and reviews list the questions whose status is not 9; units go by DoneFlag instead, where
// F is listed and an empty flag counts as done. Set numbers are shown one higher, so SetIndex 4 is
// unit 5.
TEST_F(Panel, QuestionLoadWritesTheTitleAndListOfTheExercise) {
    questionList({"000102a", "000202b", "000302c"});
    struct Case {
        int fileBase, setIndex;
        const char *doneFlags;
        const char *title, *list;
    } cases[] = {
        {0, 1, "TFT", "{M}-第2套 第2题", "未完成的题目 1 2"},
        {20, 4, "TFT", "第5单元  第2/3题（未完成）", "未完成的题目 2"},
        {20, 4, "TTT", "第5单元  第2/3题（已完成）", "未完成的题目"},
        {20, 4, "T-T", "第5单元  第2/3题（已完成）", "未完成的题目"},  // - an empty flag
        {20, -1, "TFT", "错题复习  第2/3题", "未完成的题目 1 2"},
    };
    FrmTm &tm = *FrmTm_;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        ModData.FileBase = static_cast<std::int16_t>(c.fileBase);
        ModData.SetIndex = static_cast<std::int16_t>(c.setIndex);
        ModData.QuestionCount = 3;
        ModData.QuestionNo = 2;
        // DoneFlag counts from 1 and the flag string from 0, hence the i - 1.
        for (int i = 1; i <= 3; ++i)
            ModData.DoneFlag[i] = c.doneFlags[i - 1] == '-' ? QString() : QString(QChar(c.doneFlags[i - 1]));
        ModData.QuestionStatus[1] = 0;
        // With 0 for question 1, 9 for question 3 and the 1 that the load gives question 2, a list
        // by status reads "1 2".
        ModData.QuestionStatus[3] = 9;
        tm.DqExam();
        // The module's name comes from the sample, so the table holds a placeholder that is filled
        // in here.
        EXPECT_EQ(tm.LblBiao.Caption(), QString::fromUtf8(c.title).replace("{M}", ModData.ModuleName));
        EXPECT_EQ(tm.LblUnit.Caption(), c.list);
    }
}

TEST_F(Panel, CountdownRunsOnlyInAMockPaper) {
    FrmTm &tm = *FrmTm_;
    // In a unit exercise a whole minute passes without being counted, and the timer is off
    // afterwards.
    rig.clock.advance(60000);
    EXPECT_FALSE(tm.TimeKS.Enabled());
    EXPECT_EQ(tm.LblTime.Caption(), "剩余50分钟");
    EXPECT_EQ(ModData.MinutesLeft, 50);

    ModData.FileBase = 0;
    // Starting at 26, one tick reaches 25, where the bar stands at exactly half.
    ModData.MinutesLeft = 26;
    // The first part left the timer off, so it has to be switched on again for the mock paper.
    tm.TimeKS.setEnabled(true);
    rig.clock.advance(60000);
    EXPECT_EQ(ModData.MinutesLeft, 25);
    EXPECT_EQ(tm.LblTime.Caption(), "剩余25分钟");
    EXPECT_DOUBLE_EQ(tm.LblTimeJD.Width(), tm.PTime.Width() / 2);
}

// The icon has a fixed place, its right edge at 2700 and its bottom edge at 8550. Restoring
// computes the place from the desktop's current edges, as docking does.
TEST_F(Panel, MinimisedToItsIconAndRestoredAtTheDesktopsCorner) {
    FrmTm &tm = *FrmTm_;
    // The handler is called directly, so this checks what it does and not the mouse route to it.
    tm.LblZXH.Click();
    EXPECT_TRUE(tm.FrmZXH.Visible());
    EXPECT_DOUBLE_EQ(tm.Width(), tm.FrmZXH.Width());
    EXPECT_DOUBLE_EQ(tm.Left(), 2700 - tm.Width());
    EXPECT_DOUBLE_EQ(tm.Top(), 8550 - tm.Height());
    tm.Command2.Click();
    EXPECT_FALSE(tm.FrmZXH.Visible());
    EXPECT_DOUBLE_EQ(tm.Width(), 4980);
    EXPECT_DOUBLE_EQ(tm.Left(), FrmMain_->Left() + FrmMain_->Width() - tm.Width());
    EXPECT_DOUBLE_EQ(tm.Top(), FrmMain_->Top() + FrmMain_->Height() - tm.Height());
}

// These functions need neither a form nor a module folder, so the test does without the fixture.
TEST(PanelTexts, TitleQuestionAndCountdown) {
    EXPECT_EQ(panel::paperTitle("WindowsXP", 0, 3), "WindowsXP-第1套 第3题");
    struct Case {
        // Whatever follows "picture" is the id, without a check of its length, so "2000" is taken
        // as readily as "200001".
        const char *line, *text;
        bool picture;
        const char *id;
    } cases[] = {
        {"000102打开“我的电脑”", "打开“我的电脑”", false, ""},
        {"000202picture200001", "", true, "200001"},
        {"000202picture2000", "", true, "2000"},
        {"000202Picture200001", "Picture200001", false, ""},
        {"0002", "", false, ""},
    };
    for (const Case &c : cases) {
        const panel::QuestionContent q = panel::questionContent(QString::fromUtf8(c.line));
        EXPECT_EQ(q.text, QString::fromUtf8(c.text)) << c.line;
        EXPECT_EQ(q.isPicture, c.picture) << c.line;
        EXPECT_EQ(q.pictureId, c.id) << c.line;
    }
    EXPECT_EQ(panel::timeLeftCaption(49), "剩余49分钟");
    EXPECT_EQ(panel::timeLeftCaption(0), "剩余0分钟");
    EXPECT_DOUBLE_EQ(panel::timeBarWidth(50, 2055), 0);
    // The bar grows with the time used: (50 - 25) / 50 * 2055 = 1027.5, from nothing at 50 minutes
    // to the full width at 0.
    EXPECT_DOUBLE_EQ(panel::timeBarWidth(25, 2055), 1027.5);
    EXPECT_DOUBLE_EQ(panel::timeBarWidth(0, 2055), 2055);
}

} // namespace
