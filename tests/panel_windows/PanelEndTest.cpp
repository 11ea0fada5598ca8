// The countdown to the hand-in and the end button, on the virtual clock;
// the record files compared as bytes.
#include "PanelFixture.h"

#include "demo/FrmYanShi.h"
#include "frontend/FrmFengmian.h"
#include "panel/FrmCZTS.h"
#include "panel/FrmChengji.h"
#include "panel/FrmEnd1.h"
#include "panel/FrmEnd2.h"

using namespace ket;
using namespace ket::test;
using namespace forms;

namespace {

// In milliseconds of the virtual clock. The panel's countdown takes one off MinutesLeft for each.
constexpr qint64 kMinute = 60000;
const QString kTimeUp = QStringLiteral("时间已到，自动交卷！");

// Each test starts an exercise, lets the virtual clock or the end button finish it, and then looks
// at the windows, the dialogs and the record files. Windows shown modal run queued handlers, and a
// handler may move the clock itself, which is how the time runs out while a dialog is still open.
class PanelEnd : public PanelFixture {
protected:
    // The state after a completed end: panel and desktop are gone and the cover is showing. The
    // ASSERT guards the dereference below it and leaves just this helper, so the calling test goes
    // on after a failure.
    void expectExerciseClosed() {
        EXPECT_EQ(ModData.ExerciseEnded, kTrue);
        EXPECT_FALSE(FrmTm_.exists());
        EXPECT_FALSE(FrmMain_.exists());
        ASSERT_TRUE(FrmFengmian_.exists());
        EXPECT_TRUE(FrmFengmian_->Visible());
        EXPECT_TRUE(rig.fatalErrors.empty());
    }
    // The time-up messages shown so far.
    int timeUpMessages() const {
        // Prompt, title and buttons must all match; a message with another title is not counted.
        return static_cast<int>(std::count_if(rig.dialogs.calls.begin(), rig.dialogs.calls.end(), [](const auto &c) {
            return c.prompt == kTimeUp && c.title == ModData.ModuleName && c.buttons == vbOKOnly;
        }));
    }
};

TEST_F(PanelEnd, WholeExamCountsDownToOneHandIn) {
    FrmTm &tm = startExam();
    const double left = tm.Left();
    // More handlers than the one hand-in expected, so that a repeated one would be recorded too.
    recordModals(3);
    // The panel was created 100 ms ago: its fiftieth tick is at 50 minutes.
    rig.clock.advance(50 * kMinute - 100);
    EXPECT_EQ(ModData.MinutesLeft, 0);
    EXPECT_EQ(tm.LblTime.Caption(), "剩余0分钟");
    // The elapsed bar has grown to the full width of its frame.
    EXPECT_DOUBLE_EQ(tm.LblTimeJD.Width(), tm.PTime.Width());
    EXPECT_EQ(timeUpMessages(), 1);
    EXPECT_EQ(shownModal<FrmEnd1>(), 1);
    EXPECT_TRUE(tm.Visible()) << "the panel stays where it was";
    EXPECT_DOUBLE_EQ(tm.Left(), left);
    // Stopped at 0: no second message, never below 0.
    FrmEnd1_.Unload();
    rig.clock.advance(10 * kMinute);
    EXPECT_EQ(ModData.MinutesLeft, 0);
    EXPECT_EQ(timeUpMessages(), 1);
    EXPECT_EQ(shownModal<FrmEnd1>(), 1);
    EXPECT_EQ(ModData.ExerciseEnded, 0);
}

TEST_F(PanelEnd, EndOfExamPutsThePanelAsideAndTheTimeUpOnlyAnnouncesItself) {
    FrmTm &tm = startExam();
    // One minute left makes the next minute tick the time-up, without running the whole exam.
    ModData.MinutesLeft = 1;
    bool panelAside = false;
    // The handler runs while a modal window is open. It acts on the end confirmation and, once the
    // panel was found aside, ignores later ones, so a second confirmation would not advance the
    // clock again.
    recordModals(3, [&](Form &f) {
        if (typeid(f) != typeid(FrmEnd1) || panelAside) return;
        // Aside means hidden and moved to the screen's origin.
        panelAside = !tm.Visible() && tm.Left() == 0 && tm.Top() == 0;
        rig.clock.advance(kMinute);  // the minute runs out behind the confirmation
    });
    click(tm.CmdEnd);
    EXPECT_TRUE(panelAside);
    EXPECT_EQ(shownModal<FrmEnd1>(), 1) << "the open confirmation is not opened again";
    EXPECT_EQ(timeUpMessages(), 1);
    EXPECT_EQ(ModData.MinutesLeft, 0);
    EXPECT_EQ(ModData.ExerciseEnded, 0);
    EXPECT_TRUE(FrmMain_->Visible());
}

TEST_F(PanelEnd, TimeUpClosesTheTipsDialogFirst) {
    FrmTm &tm = startExam();
    ModData.MinutesLeft = 1;
    bool tipsGoneAtHandIn = false;
    recordModals(3, [&](Form &f) {
        // The minute passes while the tips dialog is open, so the hand-in starts inside the
        // dialog's own modal call.
        if (typeid(f) == typeid(FrmCZTS)) rig.clock.advance(kMinute);
        if (typeid(f) == typeid(FrmEnd1)) tipsGoneAtHandIn = !FrmCZTS_.exists();
    });
    click(tm.Command1);
    // The order counts: the tips dialog was shown first, then the hand-in confirmation, and
    // nothing after it.
    EXPECT_EQ(modalsShown, (std::vector<std::string>{typeid(FrmCZTS).name(), typeid(FrmEnd1).name()}));
    EXPECT_TRUE(tipsGoneAtHandIn);
    EXPECT_EQ(timeUpMessages(), 1);
}

// The time runs out while the tips dialog asks whether to see the answer;
// the examinee hands in, or goes on, and only then answers Yes.
TEST_F(PanelEnd, TipsQuestionAnsweredAfterTheTimeUpChangesNothing) {
    const struct {
        const char *what;
        bool handIn;
    } cases[] = {{"handed in", true}, {"went on", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FrmTm &tm = startExam();
        ModData.MinutesLeft = 1;
        const bool handIn = c.handIn;
        // The handlers are used in the order they are queued: tips dialog, hand-in confirmation,
        // then the second confirmation, which appears just when the examinee hands in.
        recordModals(1, [&](Form &) { click(FrmCZTS_->Command2); });
        recordModals(1, [handIn](Form &) { click(handIn ? FrmEnd1_->Command1 : FrmEnd1_->Command2); });
        if (handIn) recordModals(1, [](Form &) { click(FrmEnd2_->Command1); });
        // The answer is held back for a minute: the time-up and the whole hand-in run inside this
        // call, and Yes is returned to a dialog whose exercise may already be closed.
        rig.dialogs.answers.push_back([&](const ScriptedDialogs::Call &) {
            rig.clock.advance(kMinute);
            return vbYes;
        });
        click(tm.Command1);
        // A demonstration would start after two ticks of 100 ms, so a second is ample for an
        // unwanted one to appear.
        rig.clock.advance(1000);
        EXPECT_EQ(timeUpMessages(), 1);
        EXPECT_EQ(FrmTm_.exists(), !handIn) << "no panel comes back after the hand-in";
        EXPECT_EQ(FrmMain_.exists(), !handIn);
        EXPECT_EQ(FrmChengji_.exists(), handIn);
        EXPECT_FALSE(FrmYanShi_.exists());
        EXPECT_EQ(ModData.DemoRunning, 0);
        EXPECT_EQ(ModData.RunMode, state::kExam);
        if (!handIn) {
            EXPECT_EQ(FrmTm_->Command1.Caption(), "操作提示");
        }
        EXPECT_TRUE(rig.fatalErrors.empty());
        // The counts look at everything recorded so far, so the next case needs empty lists.
        rig.dialogs.calls.clear();
        modalsShown.clear();
        ModData.ExerciseEnded = kTrue;
        FrmChengji_.Unload();
        FrmTm_.Unload();
        FrmMain_.Unload();
    }
}

TEST_F(PanelEnd, TimeUpEndsADemonstrationAndLeavesThePanelHidden) {
    struct Case {
        const char *what;
        qint64 pressAt;  // from the panel's creation; the time is up at one minute
        bool handedOver;
    } cases[] = {{"running", kMinute - 300, true}, {"about to start", kMinute - 50, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FrmTm &tm = startExam();
        // The answer shown in the exam: the demonstration button works.
        tm.writeCaptions({"手把手教", "操作演示", "结束考试", false, {}, {}, false, false});
        ModData.RunMode = 2;
        ModData.MinutesLeft = 1;
        bool demoGoneAtMessage = false;
        // Looks at the windows at the moment the message appears: the demonstration must be closed
        // and the desktop back by then, not just by the end of the test.
        rig.dialogs.answers.push_back([&](const ScriptedDialogs::Call &) {
            demoGoneAtMessage = !FrmYanShi_.exists() && FrmMain_->Visible() && !FrmTm_->Visible();
            return vbOK;
        });
        modalsShown.clear();
        recordModals(1);
        // Starting the exam has already used 100 ms of the time counted from the panel's creation.
        rig.clock.advance(c.pressAt - 100);
        click(tm.Command1);
        rig.clock.advance(200);
        EXPECT_EQ(FrmYanShi_.exists(), c.handedOver);
        rig.clock.advance(100);
        EXPECT_EQ(timeUpMessages(), 1);
        // In the second case there was no demonstration to close and the panel is still visible,
        // so the flag says nothing there.
        EXPECT_TRUE(demoGoneAtMessage || !c.handedOver);
        EXPECT_EQ(shownModal<FrmEnd1>(), 1);
        EXPECT_EQ(ModData.DemoRunning, 0);
        EXPECT_EQ(ModData.RunMode, 2);
        rig.clock.advance(1000);
        EXPECT_FALSE(FrmYanShi_.exists()) << "no demonstration after the time-up";
        EXPECT_EQ(tm.Visible(), !c.handedOver) << "a panel put aside for the demonstration stays aside";
        EXPECT_TRUE(FrmMain_->Visible());
        rig.dialogs.calls.clear();
        ModData.ExerciseEnded = kTrue;
        FrmEnd1_.Unload();
        FrmTm_.Unload();
        FrmMain_.Unload();
    }
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(PanelEnd, EndOfUnitStudyRewritesItsProgressLine) {
    const QString progress = ksdata("288893.rar");
    QString thirty;
    for (int u = 1; u <= 30; ++u) thirty += (u == 2 ? QStringLiteral("TTTFFFFFFFTT") : QStringLiteral("L%1").arg(u)) + "\r\n";
    write(progress, thirty);
    FrmTm &tm = startUnit(1);
    ASSERT_EQ(ModData.QuestionCount, 12);
    // With the count lowered to 10, the rewritten line must have ten flags: T for 1 to 3 from the
    // file, T for question 4 from DoneFlag, and F for 5 to 10. The last two flags drop out.
    ModData.QuestionCount = 10;
    ModData.DoneFlag[4] = "T";
    ModData.QuestionStatus[3] = 9;
    ModData.Marked[5] = true;
    // The cover rewrites the file from the paper index's unit counts; with
    // only the index's first line it leaves the file as the end wrote it.
    write(ModData.BankPath + "288891.rar", "0206\r\n");
    click(tm.CmdEnd);
    // The file now ends with an empty line after L3; L4 to L30 are not carried over.
    EXPECT_EQ(bytes(progress), QByteArray("L1\r\nTTTTFFFFFF\r\nL3\r\n\r\n"));
    EXPECT_EQ(ModData.QuestionStatus[3], 0);
    EXPECT_FALSE(ModData.Marked[5]);
    expectExerciseClosed();
    EXPECT_TRUE(rig.dialogs.calls.empty());
}

TEST_F(PanelEnd, EndOfUnitStudyWithoutTheRecordFolderStillEnds) {
    FrmTm &tm = startUnit(0);
    // Removed after the start, so that the end of the exercise is what meets the missing folder.
    QDir(dir.filePath("ksdata")).removeRecursively();
    click(tm.CmdEnd);
    expectExerciseClosed();
}

TEST_F(PanelEnd, EndOfWrongQuestionReviewAsksBeforePruning) {
    const QString list = ksdata("182400.rar");
    const QByteArray before = bytes(list);
    ASSERT_EQ(before, QByteArray("020101020203030400060007\r\n"));
    struct Case {
        // The list is made of four-digit entries in question order. Questions 1 and 3 are
        // completed, so Yes takes out 0201 and 0203 and leaves 0102, 0304, 0006 and 0007.
        int answer;
        QByteArray after;
    } cases[] = {{vbNo, before}, {vbYes, QByteArray("0102030400060007\r\n")}};
    for (const Case &c : cases) {
        // Written afresh for each case, since Yes shortens the file.
        write(list, QString::fromLatin1(before));
        FrmTm &tm = startReview();
        ModData.QuestionStatus[1] = 9;
        ModData.QuestionStatus[3] = 9;
        ModData.Marked[4] = true;  // a mark keeps nothing on the list
        bool panelHidden = false;
        rig.dialogs.answers.push_back([&](const ScriptedDialogs::Call &) {
            // Read while the question is open: the panel is hidden before it is asked.
            panelHidden = !FrmTm_->Visible();
            return c.answer;
        });
        rig.dialogs.calls.clear();
        click(tm.CmdEnd);
        ASSERT_EQ(rig.dialogs.calls.size(), 1u);
        EXPECT_EQ(rig.dialogs.calls[0].prompt, "本次答对的题目要从“错题复习”中去掉吗？\r\n如果你认为掌握的还不太好，"
                                               "建议你点“否”，把它们保留在错题记录中。");
        // The second button is the default, so pressing Enter keeps the questions on the list.
        EXPECT_EQ(rig.dialogs.calls[0].buttons, vbYesNo + vbQuestion + vbDefaultButton2);
        EXPECT_EQ(rig.dialogs.calls[0].title, appTitle()) << "the application's title";
        EXPECT_TRUE(panelHidden);
        EXPECT_EQ(bytes(list), c.after);
        expectExerciseClosed();
        FrmFengmian_.Unload();
    }
}

TEST_F(PanelEnd, EndOfWholePaperReviewAsksNothing) {
    const QByteArray before = bytes(ksdata("182400.rar"));
    FrmTm &tm = startExam();
    // The review captions and mode 2 turn the started exam into a review of the whole paper,
    // without the wrong-question list behind it.
    tm.writeCaptions(panelCaptions(ExerciseKind::Review));
    ModData.RunMode = 2;
    // A completed question would be offered for removal in the wrong-question review; here it must
    // bring up no dialog and leave the list unchanged.
    ModData.QuestionStatus[1] = 9;
    click(tm.CmdEnd);
    EXPECT_TRUE(rig.dialogs.calls.empty());
    EXPECT_EQ(bytes(ksdata("182400.rar")), before);
    expectExerciseClosed();
}

} // namespace
