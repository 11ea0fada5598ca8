/*
 * Checks how the practice desktop gets from one step to another: by setData, GoStep, doNext and
 * the ticks of Timer2 and Timer3. The tests write steps whose action codes contain their own
 * number, move, then compare StepNo with the code of the record really built, since the two could
 * disagree. Time passes only through rig.clock, and panelCalls records how often the question
 * panel was raised.
 */
#include "SceneFixture.h"

#include "core/scene/CurrentStep.h"
#include "desktop/FrmMain.h"

namespace {
namespace Field = ket::scene::Field;

QString actionCode() { return ket::scene::currentStep().ActionCode(); }

// Step n of the question carries the action code "1" + two digits of n +
// "0", a code without meaning, so the record says which step was built.
QString numbered(int n) {
    // Step 2 gives 1020 and step 35 gives 1350. The padding keeps the code at four characters up
    // to step 99.
    return step(QStringLiteral("1") + QString::number(n).rightJustified(2, u'0') + QStringLiteral("0")).record();
}

class DesktopNavigation : public SceneFixture {
protected:
    void writeNumberedSteps(int count) {
        QStringList steps;
        for (int n = 1; n <= count; ++n) steps << numbered(n);
        writeSteps(steps);
    }
};

TEST_F(DesktopNavigation, Timer2TickBuildsTheCurrentStepOnce) {
    writeNumberedSteps(3);
    ModData.StepNo = 2;
    FrmMain_->Timer2.setEnabled(true);
    // Long enough for one tick; the timer must then have switched itself off.
    rig.clock.advance(100);
    EXPECT_EQ(actionCode(), u"1020");
    EXPECT_FALSE(FrmMain_->Timer2.Enabled());
    EXPECT_EQ(ModData.StepFilePath, stepFile());
    EXPECT_EQ(ModData.QuestionListPath, ModData.BankPath + QStringLiteral("288870.rar"));
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(DesktopNavigation, GoStepTurnsBranchCodesIntoSteps) {
    writeNumberedSteps(36);
    struct Case {
        QString code;
        int step;
    };
    // The results fit 9 plus the letter's place in the alphabet: A is 10, Z is 35, and a character
    // that is no capital letter adds nothing and gives 9. The empty code gives 10, like A. Only
    // the first character counts, so "3x" is 3.
    const Case cases[] = {{"7", 7}, {"A", 10}, {"Z", 35}, {"a", 9}, {"#", 9}, {" ", 9}, {"", 10}, {"3x", 3}};
    for (const Case &c : cases) {
        // Back to step 1, so the result cannot be left from the case before.
        ModData.StepNo = 1;
        FrmMain_->GoStep(c.code);
        EXPECT_EQ(ModData.StepNo, c.step) << c.code.toStdString();
        // The action code sits at index 7 of the record. Comparing it proves that the step was
        // built and not merely numbered.
        EXPECT_EQ(actionCode(), numbered(c.step).mid(7, 4)) << c.code.toStdString();
    }
}

TEST_F(DesktopNavigation, GoStepZeroNeitherMovesNorBuildsNorRaises) {
    writeNumberedSteps(3);
    ModData.StepNo = 2;
    // Any build would replace this marker with a real record.
    ModData.StepRecord = QStringLiteral("untouched");
    FrmMain_->GoStep(QStringLiteral("0"));
    EXPECT_EQ(ModData.StepNo, 2);
    EXPECT_EQ(ModData.StepRecord, u"untouched");
    EXPECT_FALSE(panelCalls().contains(QStringLiteral("raise")));
}

TEST_F(DesktopNavigation, DoNextAdvancesAndRaisesPanelThenDesktop) {
    writeNumberedSteps(3);
    FrmMain_->setData();
    FrmMain_->ZhuCode = QStringLiteral("A1");
    FrmMain_->Idx1J = 4;
    FrmMain_->Idx2J = 2;
    // Drops the raises of the first build, so that only those caused by doNext are counted.
    panelCalls().clear();
    FrmMain_->doNext();
    EXPECT_EQ(ModData.StepNo, 2);
    EXPECT_EQ(actionCode(), u"1020");
    EXPECT_EQ(FrmMain_->ZhuCode, u"00");
    EXPECT_EQ(FrmMain_->Idx1J, 0);
    EXPECT_EQ(FrmMain_->Idx2J, 2) << "nothing resets the second-level row";
    // The build raises at its start and end, doNext once more after it.
    EXPECT_EQ(panelCalls(), QStringList({"raise", "raise", "raise"}));
}

TEST_F(DesktopNavigation, DoNextOnTheEndRecordStaysAndCompletes) {
    writeSteps({numbered(1), step(u"9999").record()});
    ModData.StepNo = 2;
    FrmMain_->setData();
    // Set after setData, so the 9 below must come from doNext and not from building the end
    // record.
    ModData.QuestionStatus[1] = 1;
    panelCalls().clear();
    FrmMain_->doNext();
    EXPECT_EQ(ModData.StepNo, 2);
    EXPECT_EQ(ModData.QuestionStatus[1], 9);
    // A single raise, because no step is built; a build would add its own two.
    EXPECT_EQ(panelCalls(), QStringList({"raise"}));
}

TEST_F(DesktopNavigation, AutoNextStepsAdvanceOneASecondThenTheTimerStops) {
    writeSteps({step(u"8888").record(), step(u"8888").record(), numbered(3), step(u"9999").record()});
    FrmMain_->setData();
    EXPECT_TRUE(FrmMain_->Timer3.Enabled());
    // One millisecond short of the interval, which pins the tick to exactly 1000.
    rig.clock.advance(999);
    EXPECT_EQ(ModData.StepNo, 1);
    rig.clock.advance(1);
    EXPECT_EQ(ModData.StepNo, 2);
    EXPECT_TRUE(FrmMain_->Timer3.Enabled());
    rig.clock.advance(1000);
    EXPECT_EQ(ModData.StepNo, 3);
    EXPECT_FALSE(FrmMain_->Timer3.Enabled());
    // Step 3 has no AutoNext code, so even a long wait must not move it.
    rig.clock.advance(5000);
    EXPECT_EQ(ModData.StepNo, 3);
}

TEST_F(DesktopNavigation, AutoNextTickDoesNothingWhileAHandlerHoldsAnotherCode) {
    writeSteps({step(u"8888").record(), numbered(2)});
    FrmMain_->setData();
    FrmMain_->ActionNo = 6213; // a key handler matching its slot
    // Time enough for three ticks: the timer runs, but its tick acts only while ActionNo still
    // holds the AutoNext code.
    rig.clock.advance(3000);
    EXPECT_EQ(ModData.StepNo, 1);
}

TEST_F(DesktopNavigation, MissingStepFileBuildsThePreviousRecordAgainAndWarns) {
    writeNumberedSteps(2);
    FrmMain_->setData();
    const QString before = ModData.StepRecord;
    QFile::remove(stepFile());
    // Static, because a Qt message handler is a plain function pointer and its lambda can capture
    // nothing. A static list keeps its content between repeated runs, hence the clear().
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler old = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &m) {
        if (type == QtWarningMsg) warnings << m;
    });
    panelCalls().clear();
    ModData.StepNo = 2;
    FrmMain_->setData();
    // Restored before the checks, so that an ASSERT leaving the test cannot leave this handler
    // installed.
    qInstallMessageHandler(old);
    EXPECT_EQ(ModData.StepRecord, before);
    EXPECT_EQ(panelCalls(), QStringList({"raise", "raise"})) << "the build runs to its end";
    // ASSERT and not EXPECT, because the next line reads element 0.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(stepFile()));
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(DesktopNavigation, StepBeyondTheFileReadsItsLastLine) {
    // Written without a closing line end, so the last line is the record of step 2, which step 9
    // then reads.
    ket::writeTextFile(stepFile(), numbered(1) + QStringLiteral("\r\n") + numbered(2));
    ModData.StepNo = 9;
    FrmMain_->setData();
    EXPECT_EQ(actionCode(), u"1020");
    // A step file as the exercise builder writes it ends with an empty line,
    // which is then the record: an empty scene, built without a failure.
    writeNumberedSteps(2);
    FrmMain_->setData();
    EXPECT_EQ(ModData.StepRecord, u"");
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(DesktopNavigation, StepLineOfAnotherQuestionAndOfTheReviewSlot) {
    writeNumberedSteps(6);
    ModData.StepStart[2] = 4;
    ModData.QuestionNo = 2;
    ModData.StepNo = 2;
    FrmMain_->setData();
    // The line read is StepStart + StepNo - 1: 4 + 2 - 1 = 5, hence code 1050.
    EXPECT_EQ(actionCode(), u"1050");

    ModData.SetIndex = -1; // the wrong-question review: files 19 and 69
    ket::writeLines(ModData.BankPath + QStringLiteral("288819.rar"), {numbered(7)});
    // With the start back at 1, step 1 reads the first and only line of the review file: 1 + 1 - 1
    // = 1.
    ModData.StepStart[2] = 1;
    ModData.StepNo = 1;
    FrmMain_->setData();
    EXPECT_EQ(actionCode(), u"1070");
    EXPECT_EQ(ModData.QuestionListPath, ModData.BankPath + QStringLiteral("288869.rar"));
}

} // namespace
