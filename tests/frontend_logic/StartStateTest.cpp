/*
 * Checks the functions that fill the shared ModData state before a unit, paper, exam or review
 * run, and the caption table for the three kinds of run. The tests write small files through the
 * fixture, call one starter and compare the ModData members it should have set. Members are often
 * filled with other values first, so that a reset can be told from a value that was zero anyway.
 */
#include "BankFixture.h"

#include "common/RuntimeError.h"
#include "core/frontend/StartState.h"

using namespace ket;
using namespace ket::test;

namespace {

class UnitTile : public BankFixture {
protected:
    void SetUp() override {
        BankFixture::SetUp();
        // Five questions with 2, 3, 1, 2 and 2 steps. Their first steps are numbered 1, 3, 6, 7
        // and 9, and the slot after the last question holds 11, one past the 10 steps.
        writeUnit(4, {2, 3, 1, 2, 2});
    }
    QString progress() const { return unitProgressFile(programDir()); }
    // DoneFlag is read from slot 1, the first question; slot 0 is left out.
    std::vector<QString> flags(int n) const { return {ModData.DoneFlag.begin() + 1, ModData.DoneFlag.begin() + 1 + n}; }
};

} // namespace

TEST_F(UnitTile, ProgressLineGivesCountAndFlags) {
    // Unit 4 counts from 0, so its flags stand on the fifth line. The sixth line is there to show
    // that the last line is not taken when the unit has its own.
    write(progress(), crlf({"", "", "", "", "TTFTF", "FF"}));
    // Slot 40 lies far beyond the five questions; finding 0 there later shows that the clearing is
    // not limited to QuestionCount.
    ModData.QuestionStatus.fill(9);
    ASSERT_EQ(unitStarter(4, programDir()), ket::UnitStart::Started);
    EXPECT_EQ(ModData.QuestionCount, 5);
    EXPECT_EQ(flags(5), (std::vector<QString>{"T", "T", "F", "T", "F"}));
    EXPECT_EQ(ModData.FileBase, 20);
    EXPECT_EQ(ModData.RunMode, 2);
    EXPECT_EQ(ModData.SetIndex, 4);
    // Steps file 20 + 4 = 24, and the question list 50 further on, 74. A paper has base 0, so
    // paper 3 uses 3 and 53.
    EXPECT_EQ(ModData.StepFilePath, bankFile(24));
    EXPECT_EQ(ModData.QuestionListPath, bankFile(74));
    EXPECT_EQ((std::vector<int>{ModData.StepStart[1], ModData.StepStart[2], ModData.StepStart[3], ModData.StepStart[6]}),
              (std::vector<int>{1, 3, 6, 11}));
    EXPECT_EQ(ModData.QuestionStatus[40], 0);
    EXPECT_EQ((std::vector<int>{ModData.QuestionNo, ModData.StepNo, ModData.MinutesLeft}), (std::vector<int>{1, 1, 50}));
}

TEST_F(UnitTile, ProgressLineEdgeCases) {
    // ModData is not reset between the rows, so a row starts with what the row before it left. The
    // 45 flags of the second row are cut to 40.
    struct Case { QStringList lines; ket::UnitStart result; int count; } cases[] = {
        {{"TF", "TTT"}, ket::UnitStart::Started, 3},                      // fewer lines: the last one
        {{"", "", "", "", QString(45, u'T')}, ket::UnitStart::Started, 40}, // more than the state holds
        {{"", "", "", "", "   "}, ket::UnitStart::NoQuestions, 40},        // nothing to practise
        {{}, ket::UnitStart::NoQuestions, 40},                              // empty file
    };
    for (const Case &c : cases) {
        write(progress(), crlf(c.lines));
        EXPECT_EQ(unitStarter(4, programDir()), c.result) << c.lines.join(',').toStdString();
        EXPECT_EQ(ModData.QuestionCount, c.count) << c.lines.join(',').toStdString();
    }
}

TEST_F(UnitTile, UnitsPastNineteenAreNotOfferedAndMissingFilesThrow) {
    // A value no call here would set, to show that a refused unit leaves the state untouched.
    ModData.SetIndex = 7;
    // There is no progress file yet, so the refusal must come without reading one; otherwise this
    // call would throw like the next.
    EXPECT_EQ(unitStarter(20, programDir()), ket::UnitStart::NotOffered);
    EXPECT_EQ(ModData.SetIndex, 7);
    try {
        unitStarter(4, programDir()); // no progress file
        FAIL();
    } catch (const RuntimeError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("288893.rar")));
    }
    // One line is enough for unit 5, since the last line stands in for missing ones. The throw
    // therefore comes from the unit's own files.
    write(progress(), crlf({"TT"}));
    EXPECT_THROW(unitStarter(5, programDir()), RuntimeError) << "unit 5 has no files";
}

TEST_F(BankFixture, StartersAndExamStateSetTheirMembers) {
    ModData.DoneFlag[1] = QStringLiteral("T");
    paperStarter(3);
    EXPECT_EQ((std::vector<int>{ModData.QuestionCount, ModData.FileBase, ModData.RunMode, ModData.SetIndex}),
              (std::vector<int>{40, 0, 3, 3}));
    setExercisePaths();
    EXPECT_EQ(ModData.StepFilePath, bankFile(3));
    EXPECT_EQ(ModData.QuestionListPath, bankFile(53));

    ModData.QuestionStatus.fill(2);
    ModData.Marked.fill(true);
    examStartState(QDateTime(QDate(2024, 12, 31), QTime(23, 5, 0)));
    EXPECT_EQ(ModData.ExamStartTime, QStringLiteral("2024-12-31 23:05:00"));
    EXPECT_EQ(ModData.QuestionStatus[1], 0);
    EXPECT_EQ(ModData.QuestionStatus[40], 0);
    EXPECT_FALSE(ModData.Marked[1] || ModData.Marked[40]) << "a mark goes with its status";
    EXPECT_EQ(ModData.DoneFlag[1], QStringLiteral("T")) << "an exam leaves the done flags";
    ModData.Marked.fill(true);
    // With six questions, mark 6 is the last one cleared and mark 7 the first one kept.
    ModData.QuestionCount = 6;
    setReviewFlags();
    EXPECT_FALSE(ModData.Marked[6]);
    EXPECT_TRUE(ModData.Marked[7]) << "beyond the review";

    reviewStarter(5);
    EXPECT_EQ((std::vector<int>{ModData.RunMode, ModData.QuestionNo, ModData.SetIndex, ModData.ReviewPaper}),
              (std::vector<int>{2, 1, 5, 5}));
}

TEST(PanelCaptions, OneRowPerKind) {
    const PanelCaptions &exam = panelCaptions(ExerciseKind::Exam);
    const PanelCaptions &unit = panelCaptions(ExerciseKind::Unit);
    const PanelCaptions &review = panelCaptions(ExerciseKind::Review);
    EXPECT_EQ(exam.cmdEnd, QStringLiteral("结束考试"));
    EXPECT_EQ(unit.cmdEnd, QStringLiteral("结束练习"));
    EXPECT_EQ(review.cmdEnd, QStringLiteral("结束复习"));
    EXPECT_EQ(exam.cmdCZTS + exam.command1, QStringLiteral("考生信息操作提示"));
    EXPECT_EQ(review.cmdCZTS + review.command1, QStringLiteral("手把手教操作演示"));
    EXPECT_FALSE(exam.picUnitVisible);
    EXPECT_FALSE(exam.lblBiao.has_value());
    EXPECT_EQ(unit.lblBiao.value(), QStringLiteral("单元练习-"));
    EXPECT_FALSE(unit.lblUnit.has_value());
    // An empty caption is a value and differs from no value, which the unit row has; value() would
    // throw on the latter.
    EXPECT_EQ(review.lblUnit.value(), QString());
    EXPECT_TRUE(exam.gridButtonFace && review.gridHideBeyondCount && !unit.gridButtonFace);
}
