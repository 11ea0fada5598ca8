/*
 * Builds a question's end record (action code 9999) and checks what it leaves behind: the
 * question's status and done flag, the desktop's labels and the calls made on the question panel.
 * Each table case sets the exercise state, writes a one-record file where that state points, and
 * runs one build. Two single tests cover the build after an end record and a question number
 * outside the status range.
 */
#include "SceneFixture.h"

#include "core/scene/StepNavigation.h"
#include "desktop/FrmMain.h"

namespace {

struct EndCase {
    const char *name;
    int fileBase, setIndex, runMode, questionNo, questionCount;
    bool successShown;
    QStringList panel;  // the panel's calls between the two raises of the build
    QString doneFlag;   // of the question, after the build
};

class QuestionEnd : public SceneFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(QuestionEnd, MarksTheQuestionAndWritesThePanel) {
    const EndCase &c = GetParam();
    ModData.FileBase = static_cast<std::int16_t>(c.fileBase);
    ModData.SetIndex = static_cast<std::int16_t>(c.setIndex);
    ModData.RunMode = static_cast<std::int16_t>(c.runMode);
    ModData.QuestionNo = static_cast<std::int16_t>(c.questionNo);
    ModData.QuestionCount = static_cast<std::int16_t>(c.questionCount);
    ModData.StepStart[static_cast<size_t>(c.questionNo)] = 1;
    for (int q = 1; q <= c.questionCount; ++q) {
        ModData.DoneFlag[static_cast<size_t>(q)] = q == 1 ? QStringLiteral("T") : QStringLiteral("F");
        // The two marks disagree on purpose of the lists: question 1 is done only by flag,
        // question 4 only by status 9. The unit case lists 4 but not 1, so it follows the flags;
        // the other cases list 1 but not 4, so they follow the status.
        ModData.QuestionStatus[static_cast<size_t>(q)] = q == 4 ? 9 : 1;
    }
    // The file's path depends on base and set index, which vary by case, so it is worked out from
    // the case's own values.
    const auto files = ket::scene::exerciseFiles(ModData.BankPath, c.fileBase, c.setIndex, ModData.FileExt);
    ket::writeLines(files.stepFile, {step(u"9999").record()});

    FrmMain &w = *FrmMain_;
    w.LHelp.setVisible(false); // the run-mode rule shows it in hand-holding
    // Shown beforehand, so that finding it hidden afterwards is the build's doing.
    w.Shape1.setVisible(true);
    panelCalls().clear();
    w.setData();

    EXPECT_EQ(ModData.QuestionStatus[static_cast<size_t>(c.questionNo)], 9);
    EXPECT_EQ(ModData.DoneFlag[static_cast<size_t>(c.questionNo)], c.doneFlag);
    EXPECT_FALSE(w.Shape1.Visible());
    EXPECT_EQ(w.LblSuccess.Visible(), c.successShown);
    EXPECT_FALSE(w.LHelp.Visible()) << "hidden by the end record or by the run mode";
    EXPECT_FALSE(w.StartMenu.Visible());
    QStringList expected{"raise"};
    expected << c.panel << "raise";
    EXPECT_EQ(panelCalls(), expected);
}

// Only the two cases with file base 20 set the done flag and write the title LblBiao; set index 2
// appears there as unit 3, and -1 as the wrong-question review. Run mode 3 is the one that keeps
// the success label hidden.
INSTANTIATE_TEST_SUITE_P(
    Exercises, QuestionEnd,
    ::testing::Values(
        EndCase{"UnitInHandHolding", 20, 2, 1, 3, 12, true,
                {"LblUnit=未完成的题目 2 4 5 6 7 8 9 10 11 12", "LblBiao=第3单元  第3/12题（已完成）"}, "T"},
        EndCase{"Exam", 0, 0, 3, 3, 5, false, {"LblUnit=未完成的题目 1 2 5"}, "F"},
        EndCase{"WholePaperReview", 0, 4, 2, 2, 5, true, {"LblUnit=未完成的题目 1 3 5"}, "F"},
        EndCase{"WrongQuestionReview", 20, -1, 2, 2, 5, true,
                {"LblUnit=未完成的题目 1 3 5", "LblBiao=错题复习  第2/5题"}, "T"}),
    [](const auto &tested) { return std::string(tested.param.name); });

class QuestionEndOnce : public SceneFixture {};

TEST_F(QuestionEndOnce, NextBuildHidesTheSuccessLabelAndShowsTheStartButton) {
    writeSteps({step(u"9999").record(), step(u"0001").record()});
    FrmMain_->setData();
    EXPECT_TRUE(FrmMain_->LblSuccess.Visible());
    FrmMain_->GoStep(QStringLiteral("2"));
    EXPECT_FALSE(FrmMain_->LblSuccess.Visible());
    EXPECT_TRUE(FrmMain_->StartMenu.Visible());
}

TEST_F(QuestionEndOnce, QuestionOutsideTheStatusRangeMarksNothingAndBuildsOn) {
    ModData.QuestionNo = 45;
    ModData.StepStart[45] = 1;
    writeSteps({step(u"9999").record()});
    FrmMain_->setData();
    // A closing raise as the last call shows that the build ran to its end.
    EXPECT_EQ(panelCalls().last(), u"raise");
    EXPECT_TRUE(rig.fatalErrors.empty());
}

} // namespace
