// The scene build reaches the question panel window itself when no test
// panel stands in its place: it writes the open window and never opens one.
#include "common/TextFile.h"
#include "core/scene/StepNavigation.h"
#include "core/scene/StepRecordBuilder.h"
#include "desktop/FrmMain.h"
#include "panel/FrmTm.h"
#include "testsupport/ExerciseFolder.h"

#include <gtest/gtest.h>

namespace {

class PanelWindow : public ::testing::Test, public ket::test::ExerciseFolder {
protected:
    void SetUp() override {
        // Unit 3 in hand-holding, question 3 of 12, whose end record marks
        // it and writes the panel's title and list.
        ModData.RunMode = 1;
        ModData.SetIndex = 2;
        ModData.QuestionNo = 3;
        ModData.QuestionCount = 12;
        ModData.StepStart[3] = 1;
        for (int q = 1; q <= 12; ++q) ModData.DoneFlag[static_cast<size_t>(q)] = q == 1 ? "T" : "F";
        ket::scene::StepRecordBuilder end;
        end.set(ket::scene::Field::ActionCode, u"9999");
        end.set(ket::scene::Field::BackPicture, u"888888");
        const auto files = ket::scene::exerciseFiles(ModData.BankPath, ModData.FileBase, ModData.SetIndex, ModData.FileExt);
        ket::writeLines(files.stepFile, {end.record()});
    }
};

TEST_F(PanelWindow, TheBuildWritesTheOpenPanel) {
    FrmTm &panel = *FrmTm_;
    FrmMain_->setData();
    EXPECT_EQ(panel.LblBiao.Caption(), "第3单元  第3/12题（已完成）");
    EXPECT_EQ(panel.LblUnit.Caption(), "未完成的题目 2 4 5 6 7 8 9 10 11 12");
}

TEST_F(PanelWindow, TheBuildOpensNoPanel) {
    FrmMain_->setData();
    EXPECT_EQ(ModData.DoneFlag[3], "T") << "the end record was built";
    EXPECT_FALSE(FrmTm_.exists());
}

} // namespace
