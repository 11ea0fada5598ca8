// Starts from the cover's tiles as the examinee makes them: a unit, a
// wrong-question review, and the two tiles that have nothing to start.
#include "SampleFixture.h"

#include "core/frontend/ExerciseBuilder.h"
#include "desktop/FrmMain.h"
#include "frontend/FrmFengmian.h"
#include "panel/FrmTm.h"

using namespace ket;
using namespace ket::test;
using namespace forms;

namespace {

// A start that succeeds closes the cover and creates the panel; one that is refused leaves the
// cover and creates no panel. Each test checks this pair with exists(), and asserts that the panel
// exists before it reads the panel's controls.
class CoverStart : public SampleFixture {
protected:
    FrmFengmian &cover() {
        FrmFengmian_->Show();
        return *FrmFengmian_;
    }
    // The panel's grid buttons that show.
    static int shownGridButtons() {
        int n = 0;
        // Goes through all 40 buttons, not just the question count, so a button still showing
        // beyond the last question makes the total wrong.
        for (int i = 1; i <= 40; ++i) n += FrmTm_->CmTNO(i).Visible() ? 1 : 0;
        return n;
    }
};

TEST_F(CoverStart, UnitTileStartsTheUnitWithItsProgressLine) {
    // A leftover 9 on question 5, so that the 0 expected below proves the start clears old
    // statuses.
    ModData.QuestionStatus[5] = 9;
    cover().LblJinRuXX(0).Click();
    EXPECT_FALSE(FrmFengmian_.exists());
    ASSERT_TRUE(FrmTm_.exists());
    EXPECT_EQ(ModData.QuestionCount, 8);
    const char *flags = "TTFTFTFF";
    // flags counts from 0 and DoneFlag from 1. The F's fall on questions 3, 5, 7 and 8, the same
    // ones LblUnit lists as not done.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(ModData.DoneFlag[i], QString(QChar(flags[i - 1]))) << i;
    EXPECT_EQ(ModData.FileBase, 20);
    EXPECT_EQ(ModData.SetIndex, 0);
    EXPECT_TRUE(ModData.StepFilePath.endsWith("288820.rar"));
    EXPECT_TRUE(ModData.QuestionListPath.endsWith("288870.rar"));
    EXPECT_EQ(ModData.QuestionStatus[5], 0);
    EXPECT_EQ(ModData.QuestionStatus[1], 1);
    EXPECT_EQ(shownGridButtons(), 8);
    EXPECT_TRUE(FrmTm_->Visible());
    EXPECT_TRUE(FrmMain_->Visible());

    // The captions are read only after these 100 ms; the checks above hold without any time
    // passing.
    rig.clock.advance(100);
    EXPECT_EQ(FrmTm_->LblBiao.Caption(), "第1单元  第1/8题（已完成）");
    EXPECT_EQ(FrmTm_->LblUnit.Caption(), "未完成的题目 3 5 7 8");
    EXPECT_EQ(FrmTm_->LblTime.Caption(), "剩余50分钟");
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(CoverStart, UnitWithoutQuestionsIsNotStarted) {
    // The paper index gives unit 2 no questions; the cover cuts its
    // progress line to nothing.
    QStringList index = readLines(ModData.BankPath + "288891.rar");
    // Keeps four characters and puts 00 at offset 4, dropping the rest of the line.
    index[1] = index[1].left(4) + "00";
    writeLines(ModData.BankPath + "288891.rar", index);
    cover().LblJinRuXX(2).Click();
    EXPECT_TRUE(FrmFengmian_.exists());
    EXPECT_FALSE(FrmTm_.exists());
    EXPECT_FALSE(FrmMain_.exists());
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(CoverStart, ReviewTileStartsTheReviewOfTheWrongQuestions) {
    cover().LblErr(0).Click();
    EXPECT_FALSE(FrmFengmian_.exists());
    ASSERT_TRUE(FrmTm_.exists());
    EXPECT_EQ(ModData.QuestionCount, 6);
    // A review belongs to no unit, so SetIndex is -1, where unit tile 0 gives 0; the tile's index
    // goes to ReviewPaper.
    EXPECT_EQ(ModData.SetIndex, -1);
    EXPECT_EQ(ModData.ReviewPaper, 0);
    EXPECT_EQ(shownGridButtons(), 6);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(ModData.DoneFlag[i], "F");
    EXPECT_EQ(FrmTm_->CmdCZTS.Caption(), "手把手教");
    EXPECT_EQ(FrmTm_->Command1.Caption(), "操作演示");
    EXPECT_EQ(FrmTm_->CmdEnd.Caption(), "结束复习");
    EXPECT_TRUE(FrmTm_->PicUnit.Visible());
    rig.clock.advance(100);
    EXPECT_EQ(FrmTm_->LblBiao.Caption(), "错题复习  第1/6题");
}

TEST_F(CoverStart, ReviewTileWithoutWrongQuestionsShowsTheMessageAndStays) {
    // A bare line end and a list holding 010 must both count as no wrong questions.
    for (const QString &list : {QStringLiteral("\r\n"), QStringLiteral("010\r\n")}) {
        write(ksdata("182401.rar"), list);
        // Without this the second pass would count the first pass's message too and find 2 calls.
        rig.dialogs.calls.clear();
        cover().LblErr(1).Click();
        ASSERT_EQ(rig.dialogs.calls.size(), 1u);
        EXPECT_EQ(rig.dialogs.calls[0].prompt, kNoWrongQuestionsMessage);
        EXPECT_EQ(rig.dialogs.calls[0].buttons, vbOKOnly);
        EXPECT_TRUE(FrmFengmian_.exists());
        EXPECT_FALSE(FrmTm_.exists());
    }
}

} // namespace
