// The tips dialog and the two hand-in confirmations during a mock
// examination, used with the mouse and the keyboard.
#include "ExamFixture.h"

#include "desktop/FrmMain.h"
#include "panel/FrmCZTS.h"
#include "panel/FrmChengji.h"
#include "panel/FrmEnd1.h"
#include "panel/FrmEnd2.h"
#include "panel/FrmTm.h"

using namespace ket;
using namespace ket::test;
using namespace forms;
namespace input = ket::testsupport::input;

namespace {

using Confirmations = ExamFixture;

TEST_F(Confirmations, FirstConfirmationWarnsOfUntouchedOrMarkedQuestions) {
    const QString warned = QStringLiteral("您还有题目未做或仍处于标识状态！\r\n\r\n您是否确定交卷?");
    const QString plain = QStringLiteral("\r\n您是否确定交卷?");
    // The second case marks a question that is completed, the third leaves question 40 visited but
    // unfinished: a mark warns whatever the status is, and an unfinished question warns only if it
    // was never visited.
    const struct {
        const char *name;
        std::function<void()> given;
        const QString &text;
    } cases[] = {
        {"all completed or visited", [] { completeFirst(30); }, plain},
        {"a completed question marked", [] { completeFirst(40); ModData.Marked[7] = true; }, warned},
        {"a visited one left unfinished", [] { completeFirst(39); }, plain},
        {"one never visited", [] { completeFirst(40); ModData.QuestionStatus[40] = state::kNotVisited; }, warned},
    };
    for (const auto &c : cases) {
        // completeFirst sets statuses only, so a mark from the case before would otherwise stay
        // and bring up the warning.
        ModData.Marked = {};
        c.given();
        FrmEnd1 &end1 = *FrmEnd1_;
        EXPECT_EQ(end1.Label1.Caption(), c.text) << c.name;
        EXPECT_EQ(end1.Caption(), "重要提示");
        // Unloaded so that the next case loads the dialog afresh and its text is chosen from the
        // new statuses.
        FrmEnd1_.Unload();
    }
}

TEST_F(Confirmations, ConfirmationsLeaveOnlyByTheirButtonsAndTheTipsDialogByItsCloseBox) {
    for (Form *dialog : {static_cast<Form *>(&*FrmEnd1_), static_cast<Form *>(&*FrmEnd2_)}) {
        dialog->Show();
        input::key(Qt::Key_Escape);
        input::key(Qt::Key_F4, Qt::AltModifier);
        // Sends the close event straight to the window and reports whether it was accepted,
        // besides the two keys tried above.
        EXPECT_FALSE(userCloses(*dialog));
        EXPECT_TRUE(dialog->Visible());
    }
    EXPECT_TRUE(FrmEnd1_.exists());
    EXPECT_TRUE(FrmEnd2_.exists());

    FrmCZTS_->Show();
    userCloses(*FrmCZTS_);
    EXPECT_FALSE(FrmCZTS_.exists());
    EXPECT_EQ(ModData.RunMode, state::kExam) << "closing only closes it";
}

TEST_F(Confirmations, HandInThroughBothConfirmationsOpensTheScoreSheet) {
    completeFirst(15);
    FrmTm &tm = *FrmTm_;
    // Both "交卷" clicked while their dialog is open.
    rig.dialogs.modals.push_back([](Form &) { clickOn(FrmEnd1_->Command1); });
    // The scripts are queued before the first dialog opens and are used up in order, one for each
    // modal dialog. By the time the second runs, the first confirmation must already be unloaded.
    rig.dialogs.modals.push_back([](Form &f) {
        EXPECT_EQ(&f, FrmEnd2_.ifExists());
        EXPECT_FALSE(FrmEnd1_.exists());
        clickOn(FrmEnd2_->Command1);
    });
    tm.Hide();
    FrmEnd1_->Show(vbModal);
    // An empty queue proves that both dialogs really opened.
    EXPECT_TRUE(rig.dialogs.modals.empty());
    EXPECT_FALSE(FrmEnd2_.exists());
    // The panel is asked for through FrmTm_ from here on, not through tm, whose form has been
    // unloaded.
    EXPECT_FALSE(FrmTm_.exists());
    EXPECT_FALSE(FrmMain_.exists());
    ASSERT_TRUE(FrmChengji_.exists());
    EXPECT_TRUE(FrmChengji_->Visible());
    EXPECT_EQ(ModData.ExerciseEnded, kTrue);
    EXPECT_EQ(FrmChengji_->Label1.Caption(), "得分：37.5分");
    // The countdown went with the panel: nothing more is announced.
    rig.clock.advance(60 * 60 * 1000);
    EXPECT_TRUE(rig.dialogs.calls.empty());
    EXPECT_FALSE(FrmTm_.exists());
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(Confirmations, ContinueBringsThePanelBackDockedWithTheSameQuestion) {
    FrmTm &tm = *FrmTm_;
    ModData.QuestionNo = 3;
    tm.DqExam();
    for (int dialog = 1; dialog <= 2; ++dialog) {
        // As the end button leaves it: at the screen's corner, hidden.
        tm.Move(0, 0);
        tm.Hide();
        // The two forms have different types, so one branch is cast to their common base to give
        // the conditional a single type.
        HandInConfirmation &d = dialog == 1 ? static_cast<HandInConfirmation &>(*FrmEnd1_) : *FrmEnd2_;
        d.Show();
        clickOn(d.Command2);
        EXPECT_FALSE(dialog == 1 ? FrmEnd1_.exists() : FrmEnd2_.exists());
        EXPECT_TRUE(tm.Visible());
        // The panel was moved to 0, 0 before, so its right and bottom edges can match the main
        // window's only if the button docked it again.
        EXPECT_DOUBLE_EQ(tm.Left() + tm.Width(), FrmMain_->Left() + FrmMain_->Width());
        EXPECT_DOUBLE_EQ(tm.Top() + tm.Height(), FrmMain_->Top() + FrmMain_->Height());
        EXPECT_EQ(ModData.QuestionNo, 3);
        EXPECT_EQ(ModData.ExerciseEnded, kFalse);
    }
}

TEST_F(Confirmations, TipsDialogEnterClosesEscAsksAndNoKeepsItOpen) {
    FrmCZTS &tips = *FrmCZTS_;
    EXPECT_TRUE(tips.TopMost());
    // No script is queued, so Show returns with the dialog still open and the key below reaches
    // it.
    tips.Show(vbModal);
    input::key(Qt::Key_Return);
    EXPECT_FALSE(FrmCZTS_.exists());
    EXPECT_TRUE(rig.dialogs.calls.empty());

    FrmCZTS_->Show(vbModal);
    // The answer has to be waiting before Esc is pressed, because the question comes up while the
    // key is handled.
    rig.dialogs.answer(vbNo);
    input::key(Qt::Key_Escape);
    ASSERT_EQ(rig.dialogs.calls.size(), 1u);
    EXPECT_EQ(rig.dialogs.calls[0].title, "不建议您立即看答案");
    EXPECT_EQ(rig.dialogs.calls[0].buttons, vbYesNo);
    EXPECT_TRUE(rig.dialogs.calls[0].prompt.startsWith("立即看答案将不能测试您的实际水平"));
    EXPECT_TRUE(FrmCZTS_.exists());
    EXPECT_TRUE(FrmCZTS_->Visible());
    EXPECT_EQ(ModData.RunMode, state::kExam);
    // Still the fixture's start time: a Yes would have turned it into "-1" and the run mode into
    // practice.
    EXPECT_EQ(ModData.ExamStartTime, "2024-03-05 09:30:00");

    // A click on the text closes it as well.
    clickOn(FrmCZTS_->Label2);
    EXPECT_FALSE(FrmCZTS_.exists());
}

// The confirmations have no default button: Enter presses whichever of
// their buttons has the focus, 交卷 as they open.  On the tips dialog too
// the focused button takes Enter before the default one.
TEST_F(Confirmations, EnterPressesTheFocusedButtonOfEachDialog) {
    FrmTm &tm = *FrmTm_;
    const struct {
        const char *given;
        // A function, not a reference, so that a dialog is loaded only when its case begins. The
        // order of the cases counts: the third leaves the second confirmation open for the fourth,
        // and the fourth unloads the panel, which the first still needs.
        Form &(*open)();
        std::vector<int> keys;
        std::function<bool()> happened;
    } cases[] = {
        {"继续考试 after Tab", [] () -> Form & { return *FrmEnd1_; }, {Qt::Key_Tab, Qt::Key_Return},
         [&] { return !FrmEnd1_.exists() && !FrmEnd2_.exists() && tm.Visible(); }},
        {"the tips dialog's second button after Tab", [] () -> Form & { return *FrmCZTS_; }, {Qt::Key_Tab, Qt::Key_Return},
         [&] { return rig.dialogs.calls.size() == 1 && FrmCZTS_.exists(); }},
        {"the first 交卷, focused as it opens", [] () -> Form & { return *FrmEnd1_; }, {Qt::Key_Return},
         [] { return !FrmEnd1_.exists() && FrmEnd2_.exists() && FrmEnd2_->Visible(); }},
        {"the second 交卷, focused as it opens", [] () -> Form & { return *FrmEnd2_; }, {Qt::Key_Return},
         [] { return !FrmEnd2_.exists() && !FrmTm_.exists() && FrmChengji_.exists(); }},
    };
    rig.dialogs.answer(vbNo);  // to the tips dialog's question
    for (const auto &c : cases) {
        Form &dialog = c.open();
        // Hidden first, so that a visible panel in the first case shows that the button brought it
        // back.
        tm.Hide();
        dialog.Show(vbModal);
        for (int key : c.keys) input::key(key);
        EXPECT_TRUE(c.happened()) << c.given;
        // The tips dialog stays open after a No and has to go before the next case.
        FrmCZTS_.Unload();
    }
    EXPECT_EQ(ModData.ExerciseEnded, kTrue);
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(Confirmations, SeeingTheAnswerTurnsThePaperIntoPracticeAndKeepsTheBestScore) {
    FrmTm &tm = *FrmTm_;
    FrmCZTS_->Show(vbModal);
    rig.dialogs.answer(vbYes);
    clickOn(FrmCZTS_->Command2);
    EXPECT_FALSE(FrmCZTS_.exists());
    EXPECT_EQ(ModData.RunMode, state::kPractice);
    EXPECT_EQ(ModData.ExerciseEnded, kFalse);
    // "-1" in place of a start time marks the answer as shown; the hand-in further down depends on
    // it.
    EXPECT_EQ(ModData.ExamStartTime, "-1");
    EXPECT_EQ(tm.CmdCZTS.Caption(), "手把手教");
    EXPECT_EQ(tm.Command1.Caption(), "操作演示");
    EXPECT_EQ(tm.CmdEnd.Caption(), "结束考试");
    EXPECT_FALSE(tm.PicUnit.Visible());
    EXPECT_TRUE(FrmMain_->Visible());
    EXPECT_EQ(ModData.DemoRunning, kTrue);
    EXPECT_TRUE(tm.TimStartYS.Enabled()) << "the demonstration of the current question starts";

    // Handed in with every question completed: the score shows, the best
    // score stays, the time is the score sheet's.
    tm.TimStartYS.setEnabled(false);
    // The demonstration has only been switched on; its timer and this flag are put back so that it
    // does not run into the hand-in.
    ModData.DemoRunning = kFalse;
    completeFirst(40);
    platform::FakeClock &clock = fake.clock;
    // Set before the hand-in, because this time and not the start of the examination is expected
    // in the record.
    clock.time = QDateTime(QDate(2025, 6, 1), QTime(13, 40, 5));
    FrmEnd2_->Show();
    clickOn(FrmEnd2_->Command1);
    EXPECT_EQ(FrmChengji_->Label1.Caption(), "得分：100分");
    // Forty completed questions give 100, yet the 85 stays. Seven line ends are two papers of
    // three lines and the closing line.
    EXPECT_EQ(bytes(examRecords()), QByteArray("2025-06-01 13:40:05\r\n85\r\n\r\n\r\n\r\n\r\n\r\n"));
    // No question is wrong, so the list is written as a line without codes.
    EXPECT_EQ(bytes(wrongList()), QByteArray("\r\n"));
}

} // namespace
