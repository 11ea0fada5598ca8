/*
 * Checks the step building and stepping of FrmYanShi, the demonstration window. The first use of
 * FrmYanShi_ loads the form, and loading already builds step 1, so step files have to be written
 * before it. From there doNext and GoStep move on. The pointer aim comes at the end of a build and
 * starts Timer2, or Timer4 for an AutoNext step, so a running timer shows that the build got
 * through; the end record starts TimEnd instead.
 */
#include "SceneFixture.h"

#include "core/scene/StepRecordBuilder.h"
#include "demo/FrmYanShi.h"

namespace {
namespace Field = ket::scene::Field;
using ket::scene::actionSlotText;

class DemoBuild : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // doNext returns without doing anything unless a demonstration is running.
        ModData.DemoRunning = kTrue;
    }
    // The timers doNext has to stop. TimEnd is left out, because it belongs to the end of the
    // demonstration and not to a step.
    std::vector<forms::Timer *> stepTimers(FrmYanShi &w) {
        return {&w.Timer1, &w.Timer2, &w.Timer3, &w.Timer4, &w.Timer5, &w.Timer6,
                &w.Timer7, &w.Timer8, &w.Timer9};
    }
};

TEST_F(DemoBuild, LoadStartsAtStepOneInHandHoldingAndAimsThePointer) {
    writeSteps({step(u"0001").setNumber(Field::TargetX, 3000).setNumber(Field::TargetY, 3000)
                    .setNumber(Field::TargetWidth, 600).setNumber(Field::TargetHeight, 300).record(),
                step(u"9999").record()});
    // A value other than 1, so the check below proves that loading resets it.
    ModData.StepNo = 2;
    FrmYanShi &w = *FrmYanShi_;
    EXPECT_EQ(ModData.StepNo, 1);
    EXPECT_EQ(ModData.RunMode, 1);
    EXPECT_EQ(w.ExamDataPath, dir.path() + QStringLiteral("/examdata/"));
    EXPECT_TRUE(w.TopMost());
    EXPECT_EQ(w.Width(), 12000);
    // The build ran to its end: the pointer aim started the mover.
    EXPECT_TRUE(w.Timer2.Enabled());
    // The action code 0001 read as a number.
    EXPECT_EQ(w.ActionNo, 1);
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(DemoBuild, EndRecordEndsTheBuildAndStartsTheEndTimer) {
    writeSteps({step(u"9999").set(Field::ObjectVariant, u"F").record()});
    // On the practice desktop the end record turns this status into 9, so the 1 must be set
    // beforehand to show that it stays here.
    ModData.QuestionStatus[1] = 1;
    FrmYanShi &w = *FrmYanShi_;
    EXPECT_EQ(w.LHelp.Caption(), u"操作成功！");
    EXPECT_FALSE(w.Shape1.Visible());
    EXPECT_TRUE(w.TimEnd.Enabled());
    EXPECT_FALSE(w.Timer2.Enabled()) << "no pointer aim after the end record";
    EXPECT_EQ(ModData.QuestionStatus[1], 1) << "the demonstration never completes a question";
    EXPECT_TRUE(panelCalls().isEmpty()) << "the demonstration raises nothing";
}

TEST_F(DemoBuild, PathClickStepTakesItsPathFromSlotAOrElseSlotB) {
    // The slot text is spread over the form in order: path code, three row numbers, then the jump
    // step. Slot B is read only when slot A holds none, as in the second step with its ten zeros.
    writeSteps({step(u"7000").set(Field::SlotA, actionSlotText(u'H', u"A1", 4, 2, 1, u'5')).record(),
                step(u"7000").set(Field::SlotB, actionSlotText(u'H', u"84", 10, 3, 0, u'0'))
                    .set(Field::SlotA, u"0000000000").record(),
                step(u"0001").record()});
    FrmYanShi &w = *FrmYanShi_;
    EXPECT_EQ(w.ZhuCode, u"A1");
    EXPECT_EQ(w.Idx1J, 4);
    EXPECT_EQ(w.Idx2J, 2);
    EXPECT_EQ(w.Idx3J, 1);
    EXPECT_EQ(w.JumpStep, u"5");
    // Builds the second step, where every value differs from the first, so nothing left over could
    // pass.
    w.doNext();
    EXPECT_EQ(w.ZhuCode, u"84");
    EXPECT_EQ(w.Idx1J, 10);
    EXPECT_EQ(w.Idx2J, 3);
    EXPECT_EQ(w.Idx3J, 0);
    EXPECT_EQ(w.JumpStep, u"0");
    w.doNext();
    EXPECT_EQ(w.ZhuCode, u"0") << "reset on every step";
    EXPECT_EQ(w.JumpStep, u"0");
}

TEST_F(DemoBuild, StepsOnControlsTheWindowLacksBuildTheRest) {
    // Control Panel, desktop icons and the extra picture exist only on the
    // practice desktop; the build skips them and runs to its pointer aim.
    for (QStringView object : {u"N1", u"S3", u"P0"}) {
        for (QStringView window : {u"M0", u"A3"}) {
            SCOPED_TRACE((object.toString() + window.toString()).toStdString());
            // Only a new form builds on load, so the old one is dropped and the next record
            // written before the form is used again.
            FrmYanShi_.discard();
            writeSteps({step(u"0001").set(Field::ObjectCode, object).set(Field::ChromeCode, window).record()});
            FrmYanShi &w = *FrmYanShi_;
            EXPECT_TRUE(w.Timer2.Enabled());
            // A3 has an odd digit, which shows the toolbar; the 0 of M0 does not.
            EXPECT_EQ(w.PicTool.Visible(), window == u"A3");
            EXPECT_EQ(w.PicMyPc.Visible(), object == u"P0");
            EXPECT_TRUE(rig.fatalErrors.empty());
        }
    }
}

TEST_F(DemoBuild, DoNextStopsEveryStepTimerThenBuildsTheNextStep) {
    writeSteps({step(u"0001").record(), step(u"8888").record(), step(u"9999").record()});
    FrmYanShi &w = *FrmYanShi_;
    // All nine are running beforehand, so each one found stopped was stopped by doNext.
    for (forms::Timer *t : stepTimers(w)) t->setEnabled(true);
    w.doNext();
    EXPECT_EQ(ModData.StepNo, 2);
    for (forms::Timer *t : stepTimers(w)) {
        // Timer4 is skipped because the build of step 2, an 8888 record, starts it again after the
        // stop.
        if (t != &w.Timer4) {
            EXPECT_FALSE(t->Enabled());
        }
    }
    EXPECT_TRUE(w.Timer4.Enabled()) << "the AutoNext pause the new step's aim started";
}

TEST_F(DemoBuild, DoNextOnTheEndRecordMovesTheRingAwayAndEnds) {
    writeSteps({step(u"0001").record(), step(u"9999").record()});
    FrmYanShi &w = *FrmYanShi_;
    // The first call builds the end record as step 2. The second finds it already current, so the
    // step number stays.
    w.doNext();
    w.doNext();
    EXPECT_EQ(ModData.StepNo, 2);
    // The negative position lies outside the window; PtX and PtY must follow so that they agree
    // with the ring.
    EXPECT_EQ(w.Shape5.Left(), -500);
    EXPECT_EQ(w.Shape5.Top(), -500);
    EXPECT_EQ(w.PtX, -500);
    EXPECT_EQ(w.PtY, -500);
    EXPECT_TRUE(w.TimEnd.Enabled());
    EXPECT_FALSE(w.Timer2.Enabled());
}

TEST_F(DemoBuild, DoNextWithoutARunningDemonstrationChangesNothing) {
    writeSteps({step(u"0001").record(), step(u"0003").record()});
    FrmYanShi &w = *FrmYanShi_;
    // Switched off only after loading, so step 1 is built normally and doNext alone meets the
    // stopped state.
    ModData.DemoRunning = kFalse;
    // Still running afterwards, which shows that doNext returns before it stops any timer.
    w.Timer5.setEnabled(true);
    w.doNext();
    EXPECT_EQ(ModData.StepNo, 1);
    EXPECT_TRUE(w.Timer5.Enabled());
}

TEST_F(DemoBuild, GoStepJumpsWithoutStoppingTimers) {
    writeSteps({step(u"0001").record(), step(u"0002").record(), step(u"0003").record()});
    FrmYanShi &w = *FrmYanShi_;
    // The counterpart to doNext, which would stop this timer.
    w.Timer5.setEnabled(true);
    w.GoStep(QStringLiteral("3"));
    EXPECT_EQ(ModData.StepNo, 3);
    EXPECT_EQ(w.ActionNo, 3);
    EXPECT_TRUE(w.Timer5.Enabled());
}

} // namespace
