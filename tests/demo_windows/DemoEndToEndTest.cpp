// Every sample question demonstrated to its end on the virtual clock, and
// the hand-back to the desktop and the panel.
#include "DemoFixture.h"

using namespace ket;
using namespace ket::test;

namespace {

class DemoEndToEnd : public DemoFixture {};

// Units count from 0 and questions from 1, as startUnit and loadQuestion take them.
TEST_F(DemoEndToEnd, EverySampleQuestionRunsToItsEndAndHandsBack) {
    for (int unit = 0; unit < kUnits; ++unit) {
        startUnit(unit);
        const int count = questionCount();
        for (int q = 1; q <= count; ++q) {
            loadQuestion(q);
            startDemo();
            const Run run = runDemo();
            const std::string where = "unit " + std::to_string(unit) + " question " + std::to_string(q);
            // The two flags fail separately: runDemo looks for the end record before each 100 ms
            // tick, so a window that closes early gives ended without reachedEnd.
            EXPECT_TRUE(run.reachedEnd) << where << " stopped at step " << ModData.StepNo;
            EXPECT_TRUE(run.ended) << where;
            // A run cut off at the 120000 ms limit still has its window. It is unloaded and the
            // running flag cleared here, or the next question's demonstration would start on the
            // leftover window; the hand-back checks are skipped.
            if (!run.ended) {
                FrmYanShi_.Unload();
                ModData.DemoRunning = 0;
                continue;
            }
            EXPECT_TRUE(FrmMain_->Visible()) << where;
            EXPECT_TRUE(FrmTm_->Visible()) << where;
            EXPECT_EQ(ModData.StepNo, 1) << where;
            EXPECT_EQ(ModData.DemoRunning, 0) << where;
            rig.clock.advance(100);
            EXPECT_EQ(ModData.RunMode, 2) << where;
            EXPECT_EQ(ModData.QuestionNo, q) << where;
        }
        ModData.ExerciseEnded = kTrue;
        FrmTm_.Unload();
        FrmMain_.Unload();
    }
    EXPECT_TRUE(rig.fatalErrors.empty());
}

} // namespace
