// When each form of the exercise start creates the question panel, and so
// what the panel's load sees.  The probes are values that a later step of
// the start changes: the panel shows which one its load found.
//   - QuestionNo 3 (the start sets 1 when it defers the question load): a
//     load before that shows question 3 and marks it visited;
//   - every status 9 (the start clears them in clearStatuses or
//     setReviewFlags): a load after the clearing leaves question 1 visited
//     and the others 0.
// One tick of TimerREDO later question 1 is loaded again with the whole
// state of the start.
#include "SampleFixture.h"

#include "core/frontend/ExerciseBuilder.h"
#include "core/frontend/LoginRules.h"
#include "core/frontend/StartState.h"
#include "desktop/FrmMain.h"
#include "frontend/StartExercise.h"
#include "panel/FrmTm.h"

#include <algorithm>

using namespace ket;
using namespace ket::test;
using namespace forms;

namespace {

class StartOrder : public SampleFixture {
protected:
    static void probe() {
        ModData.QuestionNo = 3;
        std::fill(ModData.QuestionStatus.begin() + 1, ModData.QuestionStatus.end(), 9);
    }
    static QString questionText(int n) { return readTextLine(ModData.QuestionListPath, n).mid(6); }
    static int firstHiddenGridButton() {
        for (int i = 1; i <= 40; ++i)
            if (!FrmTm_->CmTNO(i).Visible()) return i;
        return 41;
    }
    static int status(int q) { return ModData.QuestionStatus[q]; }
    // The paper and the login's state, as the login button leaves them.
    void builtPaper() {
        paperStarter(0);
        loginLoad();
        ket::logIn(QStringLiteral("5"), QString(), [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 0)); });
    }
};

TEST_F(StartOrder, ExamCreatesThePanelAtTheGridAfterTheStatusesAreCleared) {
    builtPaper();
    probe();
    ASSERT_FALSE(FrmTm_.exists());
    startExercise(StartForm::Exam);
    FrmTm &tm = *FrmTm_;
    // Loaded before the deferred question load, with the statuses already
    // cleared (clearStatuses).
    EXPECT_EQ(tm.RtbTM.Text(), questionText(3));
    EXPECT_EQ(tm.LblBiao.Caption(), ModData.ModuleName + "-第1套 第3题") << "the exam's captions leave the title";
    EXPECT_EQ(status(1), 1);
    EXPECT_EQ(status(3), 1);
    EXPECT_EQ(status(2), 0);
    EXPECT_EQ(firstHiddenGridButton(), 41);
    for (int i = 1; i <= 40; ++i) EXPECT_EQ(tm.CmTNO(i).BackColor(), vbButtonFace) << i;
    EXPECT_EQ(tm.CmdCZTS.Caption(), "考生信息");
    EXPECT_EQ(tm.Command1.Caption(), "操作提示");
    EXPECT_EQ(tm.CmdEnd.Caption(), "结束考试");
    EXPECT_FALSE(tm.PicUnit.Visible());
    EXPECT_EQ(ModData.QuestionNo, 1);
    EXPECT_EQ(ModData.ExamStartTime, "2024-03-05 09:30:00");
    EXPECT_TRUE(tm.TimerREDO.Enabled());
    // The desktop was shown first, so the panel is the active window.
    EXPECT_TRUE(FrmMain_->Visible());
    EXPECT_TRUE(tm.Visible());

    rig.clock.advance(100);
    EXPECT_EQ(tm.LblBiao.Caption(), ModData.ModuleName + "-第1套 第1题");
    EXPECT_EQ(tm.RtbTM.Text(), questionText(1));
    EXPECT_FALSE(tm.TimerREDO.Enabled());
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(StartOrder, UnitCreatesThePanelAtTheCaptionsWithQuestionOne) {
    ASSERT_EQ(unitStarter(1, programDir()), UnitStart::Started);
    probe();
    startExercise(StartForm::Unit);
    FrmTm &tm = *FrmTm_;
    // Loaded after QuestionNo 1 and the cleared statuses, before the captions.
    EXPECT_EQ(tm.RtbTM.Text(), questionText(1));
    EXPECT_EQ(status(1), 1);
    EXPECT_EQ(status(3), 0);
    EXPECT_EQ(tm.LblBiao.Caption(), "单元练习-");
    EXPECT_EQ(firstHiddenGridButton(), 11);
    EXPECT_EQ(tm.CmdEnd.Caption(), "结束练习");
    EXPECT_TRUE(tm.PicUnit.Visible());

    rig.clock.advance(100);
    EXPECT_EQ(tm.LblBiao.Caption(), "第2单元  第1/10题（已完成）");
    EXPECT_EQ(tm.LblUnit.Caption(), "未完成的题目 4 5 7 8 9 10");
}

TEST_F(StartOrder, CoverReviewCreatesThePanelAtTheGridBeforeQuestionOne) {
    reviewStarter(0);
    ASSERT_TRUE(buildReview(ReviewSource::Cover, programDir()).start);
    probe();
    startExercise(StartForm::ReviewFromCover);
    FrmTm &tm = *FrmTm_;
    EXPECT_EQ(ModData.QuestionCount, 6);
    // Loaded at the grid: after the review's statuses were cleared
    // (setReviewFlags), before the deferred question load.
    EXPECT_EQ(tm.RtbTM.Text(), questionText(3));
    EXPECT_EQ(status(1), 1);
    EXPECT_EQ(status(3), 1);
    EXPECT_EQ(status(2), 0);
    EXPECT_EQ(status(7), 9) << "beyond the review F leaves the statuses";
    EXPECT_EQ(firstHiddenGridButton(), 7);
    EXPECT_EQ(tm.LblBiao.Caption(), "错题复习-");
    EXPECT_EQ(tm.LblUnit.Caption(), "");
    EXPECT_EQ(tm.CmdEnd.Caption(), "结束复习");

    rig.clock.advance(100);
    EXPECT_EQ(tm.RtbTM.Text(), questionText(1));
    EXPECT_EQ(tm.LblBiao.Caption(), "错题复习  第1/6题");
    EXPECT_EQ(tm.LblUnit.Caption(), "未完成的题目 1 2 3 4 5 6");
}

TEST_F(StartOrder, ReviewOfFortyQuestionsCreatesThePanelAtTheCaptions) {
    write(ksdata(QStringLiteral("182401.rar")), QStringLiteral("0001").repeated(40) + QStringLiteral("\r\n"));
    reviewStarter(1);
    ASSERT_TRUE(buildReview(ReviewSource::Cover, programDir()).start);
    probe();
    startExercise(StartForm::ReviewFromCover);
    EXPECT_EQ(firstHiddenGridButton(), 41);
    EXPECT_EQ(FrmTm_->RtbTM.Text(), questionText(3));
    EXPECT_EQ(status(3), 1);
    EXPECT_EQ(FrmTm_->CmdEnd.Caption(), "结束复习");
}

TEST_F(StartOrder, ScoreSheetReviewCreatesThePanelAtTheGridAndKeepsLaterStatuses) {
    ModData.SetIndex = 0;
    ModData.RunMode = 2;
    ModData.ReviewPaper = 0;
    std::fill(ModData.QuestionStatus.begin() + 1, ModData.QuestionStatus.end(), 9);
    ASSERT_TRUE(buildReview(ReviewSource::ScoreSheet, programDir()).start);
    ModData.QuestionNo = 3;
    startExercise(StartForm::ReviewFromScoreSheet);
    FrmTm &tm = *FrmTm_;
    EXPECT_EQ(tm.RtbTM.Text(), questionText(3));
    EXPECT_EQ(status(1), 1);
    EXPECT_EQ(status(2), 0);
    EXPECT_EQ(status(7), 9) << "the score sheet's form clears only the review's statuses";
    EXPECT_EQ(firstHiddenGridButton(), 7);
    EXPECT_FALSE(tm.TimeKS.Enabled());
    EXPECT_DOUBLE_EQ(tm.Left() + tm.Width(), FrmMain_->Left() + FrmMain_->Width());
    EXPECT_DOUBLE_EQ(tm.Top() + tm.Height(), FrmMain_->Top() + FrmMain_->Height());
    rig.clock.advance(100);
    EXPECT_EQ(tm.LblBiao.Caption(), "错题复习  第1/6题");
}

TEST_F(StartOrder, ScoreSheetReviewReusesTheExamPanelDockedAndWithoutCountdown) {
    builtPaper();
    startExercise(StartForm::Exam);
    rig.clock.advance(100);
    FrmTm &tm = *FrmTm_;
    tm.Move(0, 0);
    tm.CmTNO(2).setBackColor(vbRed);
    ASSERT_TRUE(tm.TimeKS.Enabled());

    ModData.RunMode = 2;
    ModData.ReviewPaper = ModData.SetIndex;
    ASSERT_TRUE(buildReview(ReviewSource::ScoreSheet, programDir()).start);
    startExercise(StartForm::ReviewFromScoreSheet);
    EXPECT_EQ(&*FrmTm_, &tm) << "no new panel";
    EXPECT_EQ(tm.RtbTM.Text(), readTextLine(ModData.BankPath + "288850.rar", 1).mid(6)) << "not loaded yet";
    EXPECT_EQ(tm.CmTNO(2).BackColor(), vbRed);
    EXPECT_FALSE(tm.CmTNO(7).Visible());
    EXPECT_FALSE(tm.TimeKS.Enabled());
    EXPECT_DOUBLE_EQ(tm.Left(), FrmMain_->Left() + FrmMain_->Width() - tm.Width());
    EXPECT_DOUBLE_EQ(tm.Top(), FrmMain_->Top() + FrmMain_->Height() - tm.Height());
    rig.clock.advance(100);
    EXPECT_EQ(tm.RtbTM.Text(), questionText(1));
    EXPECT_EQ(tm.LblBiao.Caption(), "错题复习  第1/6题");
    EXPECT_EQ(tm.CmdEnd.Caption(), "结束复习");
}

} // namespace
