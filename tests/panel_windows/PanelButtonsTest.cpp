// The panel's buttons pressed with the mouse: moving between questions, the
// mark and the grid, hand-holding or the examinee data, the demonstration
// start or the tips dialog.
#include "PanelFixture.h"

#include "demo/FrmYanShi.h"
#include "panel/FrmCZTS.h"

using namespace ket;
using namespace ket::test;
using namespace forms;
namespace input = ket::testsupport::input;

namespace {

// The tests share one panel from the fixture and reach its state through ModData. They plant a
// value there, press a button and look for what a load puts back. Run mode 1 stands for
// hand-holding, 2 for a question loaded in unit study and 3 for the exam.
class PanelButtons : public PanelFixture {
protected:
    // A list line carries six characters before its text, so "000102a" gives "a". `n` is the
    // question number, counted from 1.
    static QString questionText(int n) { return readTextLine(ModData.QuestionListPath, n).mid(6); }
};

TEST_F(PanelButtons, NavigationMovesLoadsAndEnablesAtTheBounds) {
    FrmTm &tm = startUnit();
    ASSERT_EQ(ModData.QuestionCount, 8);
    EXPECT_FALSE(tm.CmdPre.Enabled());
    struct Case {
        CommandButton &button;
        int question;
        bool previous, next;
    } cases[] = {
        {tm.CmdNext, 2, true, true},
        {tm.CmdPre, 1, false, true},
    };
    // The rows run in order on the same panel: Next goes from question 1 to 2, then Previous comes
    // back to 1. Each row needs the position the one before it left.
    for (const Case &c : cases) {
        // A load sets the step back to 1; starting from 3 tells a real load from a mere change of
        // number.
        ModData.StepNo = 3;
        click(c.button);
        EXPECT_EQ(ModData.QuestionNo, c.question);
        EXPECT_EQ(tm.RtbTM.Text(), questionText(c.question));
        EXPECT_EQ(tm.CmdPre.Enabled(), c.previous);
        EXPECT_EQ(tm.CmdNext.Enabled(), c.next);
        EXPECT_EQ(ModData.StepNo, 1);
    }
    // The table ended on question 1, so seven presses reach question 8, the last.
    for (int q = 2; q <= 8; ++q) click(tm.CmdNext);
    EXPECT_EQ(ModData.QuestionNo, 8);
    EXPECT_FALSE(tm.CmdNext.Enabled());
    click(tm.CmdNext);  // disabled: nothing
    EXPECT_EQ(ModData.QuestionNo, 8);
    // Pressed at a bound all the same, each keeps the question and loads it again.
    ModData.StepNo = 4;
    // The handler is called directly, because a mouse click on the disabled button does not get
    // this far.
    tm.CmdNext.Click();
    EXPECT_EQ(ModData.QuestionNo, 8);
    EXPECT_EQ(ModData.StepNo, 1);
    ModData.QuestionNo = 1;
    ModData.StepNo = 4;
    tm.CmdPre.Click();
    EXPECT_EQ(ModData.QuestionNo, 1);
    EXPECT_EQ(ModData.StepNo, 1);
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(PanelButtons, MarkShowsRedUntilTheQuestionLoadsAndKeepsCompletion) {
    FrmTm &tm = startUnit();
    click(tm.CmdNext);  // question 2, visited
    // Status 9 is a completed question and 1 a visited one. Question 3 is planted as completed
    // without being opened, so the grid has to colour it from the status alone.
    ModData.QuestionStatus[3] = 9;
    ModData.QuestionStatus[4] = 5;  // no status the grid knows: left as it was
    // A colour the grid does not use for a status: if it is still there after the grid opens, the
    // button was skipped and not repainted.
    tm.CmTNO(4).setBackColor(vbBlue);

    click(tm.CmdBZBT);
    EXPECT_TRUE(ModData.Marked[2]);
    EXPECT_EQ(ModData.QuestionStatus[2], 1) << "the mark leaves the status";
    EXPECT_FALSE(tm.FrmSelect.Visible()) << "nothing changes at once";
    click(tm.CmdSelect);
    EXPECT_TRUE(tm.FrmSelect.Visible());
    // In order: question 1 visited, 2 marked, 3 completed, 4 with the unknown status 5, and 5 not
    // opened yet. The mark outranks the visited colour.
    const OleColor expected[] = {vbGreen, vbRed, vbGreen, vbBlue, vbButtonFace};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(tm.CmTNO(i).BackColor(), expected[i - 1]) << i;
    // The grid has 40 buttons but the unit 8 questions, so the rest are hidden.
    for (int i = 9; i <= 40; ++i) EXPECT_FALSE(tm.CmTNO(i).Visible()) << i;

    // A grid button loads its question: the mark of question 2 stays.
    click(tm.CmTNO(3));
    EXPECT_FALSE(tm.FrmSelect.Visible());
    EXPECT_EQ(ModData.QuestionNo, 3);
    EXPECT_EQ(tm.RtbTM.Text(), questionText(3));
    // A completed question marked stays completed; redo takes the mark away.
    click(tm.CmdBZBT);
    EXPECT_EQ(ModData.QuestionStatus[3], 9);
    click(tm.CmdSelect);
    EXPECT_EQ(tm.CmTNO(3).BackColor(), vbRed);
    click(tm.CmdSelFH);
    EXPECT_FALSE(tm.FrmSelect.Visible());
    EXPECT_EQ(ModData.QuestionNo, 3) << "return loads nothing";
    // Redo loads question 3 again, and loading a question drops that question's own mark. Question
    // 2 keeps its mark until Previous loads it below.
    click(tm.CmdRedo);
    EXPECT_FALSE(ModData.Marked[3]);
    EXPECT_EQ(ModData.QuestionStatus[3], 9);
    EXPECT_TRUE(ModData.Marked[2]);
    click(tm.CmdPre);
    EXPECT_FALSE(ModData.Marked[2]);
    EXPECT_EQ(ModData.QuestionStatus[2], 1);
    click(tm.CmdSelect);
    // With the marks gone, the colours fall back to the statuses: 1 and 9 both show green.
    EXPECT_EQ(tm.CmTNO(2).BackColor(), vbGreen);
    EXPECT_EQ(tm.CmTNO(3).BackColor(), vbGreen);
}

TEST_F(PanelButtons, ExamShowsTheExamineePageUnitHoldsTheHand) {
    {
        FrmTm &tm = startExam();
        click(tm.CmdCZTS);
        EXPECT_TRUE(tm.FrmKSXX.Visible());
        EXPECT_EQ(ModData.RunMode, 3);
        EXPECT_FALSE(FrmMain_->LHelp.Visible());
        click(tm.CmdKSFH);
        EXPECT_FALSE(tm.FrmKSXX.Visible());
        // The panel refuses to unload while the exercise runs, so the flag has to be set before
        // the two windows go and the unit can start.
        ModData.ExerciseEnded = kTrue;
        FrmTm_.Unload();
        FrmMain_.Unload();
    }
    FrmTm &tm = startUnit();
    FrmMain &desk = *FrmMain_;
    EXPECT_FALSE(desk.LHelp.Visible());
    // Minimised first, so that the normal state further down shows that the button brought the
    // desktop forward.
    desk.setWindowState(vbMinimized);
    click(tm.CmdCZTS);
    EXPECT_FALSE(tm.FrmKSXX.Visible());
    EXPECT_EQ(ModData.RunMode, 1);
    EXPECT_TRUE(desk.LHelp.Visible());
    EXPECT_TRUE(desk.Shape1.Visible());
    EXPECT_TRUE(desk.Shape4.Visible());
    EXPECT_EQ(desk.WindowState(), vbNormal);
    EXPECT_TRUE(desk.Visible());
    EXPECT_TRUE(desk.TimerDisFK.Enabled());
    // The next question loads without them.
    click(tm.CmdNext);
    rig.clock.advance(100);
    EXPECT_EQ(ModData.RunMode, 2);
    EXPECT_FALSE(desk.LHelp.Visible());
    EXPECT_FALSE(desk.Shape1.Visible());
}

TEST_F(PanelButtons, TipsInTheExamStartNothing) {
    FrmTm &tm = startExam();
    // The queued handler just records the dialog's type. The dialog then returns with nothing
    // pressed in it, so no demonstration may be under way.
    recordModals(1);
    click(tm.Command1);
    EXPECT_EQ(shownModal<FrmCZTS>(), 1);
    EXPECT_FALSE(tm.TimStartYS.Enabled());
    EXPECT_EQ(ModData.DemoRunning, 0);
    EXPECT_EQ(ModData.RunMode, 3);
}

TEST_F(PanelButtons, DemonstrationTakesOverOnTheSecondTickAndHandsBack) {
    FrmTm &tm = startUnit();
    click(tm.CmdNext);
    tm.RtbTM.setText("stale");
    // An ordinary load would put the mode back to 2. Keeping 1 shows that the button displays the
    // question again by another route.
    ModData.RunMode = 1;
    ModData.StepNo = 3;
    click(tm.Command1);
    EXPECT_EQ(tm.RtbTM.Text(), questionText(2)) << "the question shown again";
    EXPECT_EQ(ModData.RunMode, 1) << "the re-display keeps hand-holding";
    EXPECT_EQ(ModData.StepNo, 1);
    EXPECT_EQ(ModData.DemoRunning, kTrue);
    EXPECT_TRUE(tm.TimStartYS.Enabled());

    // The start timer ticks once per 100 ms. The first tick is only counted, with both windows
    // still up; the second hides them, opens the demonstration and resets the count.
    rig.clock.advance(100);
    EXPECT_EQ(tm.StartTicks, 1);
    EXPECT_TRUE(tm.Visible());
    EXPECT_TRUE(FrmMain_->Visible());
    EXPECT_FALSE(FrmYanShi_.exists());
    rig.clock.advance(100);
    EXPECT_EQ(tm.StartTicks, 0);
    EXPECT_FALSE(tm.TimStartYS.Enabled());
    EXPECT_FALSE(tm.Visible());
    EXPECT_FALSE(FrmMain_->Visible());
    ASSERT_TRUE(FrmYanShi_.exists());
    EXPECT_TRUE(FrmYanShi_->Visible());
    EXPECT_EQ(ModData.DemoRunning, kTrue);

    // Ended by the viewer: the desktop and the panel come back and the
    // question loads again.
    input::key(Qt::Key_Escape);
    // The demonstration needs some virtual time to close after Escape. The limit of 5000 ms makes
    // one that stays open fail the next check instead of looping forever.
    for (int ms = 0; FrmYanShi_.exists() && ms < 5000; ms += 100) rig.clock.advance(100);
    EXPECT_FALSE(FrmYanShi_.exists());
    EXPECT_TRUE(tm.Visible());
    EXPECT_TRUE(FrmMain_->Visible());
    // The panel is visible again before its question is loaded. The text planted here is replaced
    // on the next 100 ms, which proves that the load comes after the return.
    tm.RtbTM.setText("stale");
    rig.clock.advance(100);
    EXPECT_EQ(tm.RtbTM.Text(), questionText(2));
    EXPECT_EQ(ModData.RunMode, 2);
    EXPECT_EQ(ModData.QuestionNo, 2);
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(PanelButtons, DemonstrationShowsAPictureQuestionAgain) {
    FrmTm &tm = startUnit();
    ModData.QuestionListPath = ModData.BankPath + "288855.rar";
    writeLines(ModData.QuestionListPath, {"000102a", "000202picture200001"});
    writeBankPicture("200001", 40, 30);
    // The number is set without a load, so the picture can only come from the display that the
    // button triggers.
    ModData.QuestionNo = 2;
    click(tm.Command1);
    EXPECT_TRUE(tm.Image2.Visible());
    EXPECT_EQ(tm.RtbTM.Text(), "");
    EXPECT_EQ(tm.Image2.Picture().pixelSize(), QSize(40, 30));
}

} // namespace
