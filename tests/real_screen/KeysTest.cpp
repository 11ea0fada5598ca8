// Keys on a real display reach the desktop whichever window was active when
// the question loaded and whatever the examinee clicked last; a key held
// down lets go once; Enter presses the focused button.
#include "RealScreenFixture.h"

#include "core/scene/CurrentStep.h"
#include "panel/FrmChengji.h"
#include "panel/FrmEnd1.h"
#include "panel/FrmEnd2.h"

#include <QApplication>

using namespace ket::test;
using namespace ket::testsupport;

namespace {

class RealKeys : public RealScreen {
protected:
    // The files unit from its tile: question 1 (select, Ctrl+C) loaded,
    // the panel shown last and active.
    void startFilesUnit() {
        startUnit(1);
        waitExposed(*FrmMain_);
        waitExposed(*FrmTm_);
    }
    // The panel's next button loads the next question while the panel is
    // the active window.
    void nextQuestionFromThePanel() {
        click(FrmTm_->CmdNext);
        rig.clock.advance(100);
    }
    static std::string where() {
        QWidget *focus = QApplication::focusWidget();
        QWidget *deskFocus = FrmMain_->widget()->focusWidget();
        QWidget *active = QApplication::activeWindow();
        return std::string("step ") + std::to_string(ModData.StepNo) + ", active " +
               (active ? typeid(*active).name() + std::string(" ") + active->windowTitle().toStdString() : "none") +
               (active == FrmMain_->widget() ? " (desktop)" : active == FrmTm_->widget() ? " (panel)" : "") + ", focus " +
               (focus ? focus->metaObject()->className() : "none") + ", desktop's focus child " +
               (deskFocus ? deskFocus->metaObject()->className() : "none") +
               (deskFocus && !deskFocus->isVisible() ? " (hidden)" : "");
    }
};

TEST_F(RealKeys, F2RenamesAfterTheQuestionLoadedWhileThePanelWasActive) {
    startFilesUnit();
    nextQuestionFromThePanel();
    ASSERT_EQ(ModData.QuestionNo, 2);
    click(FrmMain_->Label1);  // 报告.doc
    ASSERT_EQ(ModData.StepNo, 2) << where();
    input::key(Qt::Key_F2);
    ASSERT_EQ(ModData.StepNo, 3) << where();
    // The name box has the focus and the typing reaches it.
    ASSERT_TRUE(FrmMain_->Text1.Visible());
    const QDeadlineTimer focused(2000);
    while (!FrmMain_->Text1.widget()->hasFocus() && !focused.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(FrmMain_->Text1.widget()->hasFocus()) << where();
    // The box opens empty: the old name typed, its last part rubbed out,
    // the new name typed before it.
    input::type(QStringLiteral("报告.doc"));
    input::key(Qt::Key_End);
    for (int i = 0; i < 4; ++i) input::key(Qt::Key_Backspace);
    input::key(Qt::Key_Home);
    input::type(QStringLiteral("年度报告"));
    EXPECT_EQ(FrmMain_->Text1.Text(), "年度报告报告");
    for (int i = 0; i < 2; ++i) input::key(Qt::Key_Delete);
    EXPECT_EQ(FrmMain_->Text1.Text(), "年度报告");
    input::key(Qt::Key_Return);
    EXPECT_EQ(ModData.QuestionStatus[2], 9) << where();
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(RealKeys, CtrlCCopiesWhateverWasClickedLast) {
    startFilesUnit();
    click(FrmMain_->Label1);  // 计划.txt
    ASSERT_EQ(ModData.StepNo, 2) << where();
    input::key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ModData.QuestionStatus[1], 9) << where();
}

TEST_F(RealKeys, F2AfterTheNameBoxHidWhileThePanelWasActive) {
    startFilesUnit();
    nextQuestionFromThePanel();
    click(FrmMain_->Label1);
    input::key(Qt::Key_F2);
    ASSERT_EQ(ModData.StepNo, 3) << where();
    ASSERT_TRUE(FrmMain_->Text1.widget()->hasFocus()) << where();
    // Away to the next question and back, the panel active each time: the
    // name box hides while its window is not the active one.
    nextQuestionFromThePanel();
    click(FrmTm_->CmdPre);
    rig.clock.advance(100);
    ASSERT_EQ(ModData.QuestionNo, 2);
    ASSERT_EQ(ModData.StepNo, 1);
    ASSERT_FALSE(FrmMain_->Text1.Visible());
    click(FrmMain_->Label1);
    ASSERT_EQ(ModData.StepNo, 2) << where();
    input::key(Qt::Key_F2);
    EXPECT_EQ(ModData.StepNo, 3) << where();
}

// Ctrl+C held for a second: the server repeats C, and the copy that the
// desktop's KeyUp completes counts once, when the key is let go.
TEST_F(RealKeys, AHeldShortcutCompletesTheStepOnlyWhenLetGo) {
    startFilesUnit();
    click(FrmMain_->Label1);  // 计划.txt
    ASSERT_EQ(ModData.StepNo, 2) << where();
    input::holdKey(Qt::Key_C, Qt::ControlModifier, 1000, [&] {
        EXPECT_EQ(ModData.StepNo, 2) << "while held: " << where();
        EXPECT_NE(ModData.QuestionStatus[1], 9) << "while held: " << where();
    });
    EXPECT_EQ(ModData.QuestionStatus[1], 9) << where();
    EXPECT_EQ(ModData.QuestionNo, 1);
    EXPECT_TRUE(rig.fatalErrors.empty());
}

// A window counting its keys: the server's repeats raise KeyDown, the key
// raises KeyUp once.
TEST_F(RealKeys, AHeldKeyRepeatsKeyDownAndLetsGoOnce) {
    struct Counter : forms::Form {
        int downs = 0, ups = 0;
        Counter() {
            Move(1500, 1500, 4500, 3600);
            KeyDown = [this](int &code, int) { downs += code == forms::vbKeyZ; };
            KeyUp = [this](int &code, int) { ups += code == forms::vbKeyZ; };
        }
    } counter;
    counter.Show();
    waitExposed(counter);
    input::click(*counter.widget());
    int upsWhileHeld = -1;
    input::holdKey(Qt::Key_Z, Qt::ControlModifier, 1000, [&] { upsWhileHeld = counter.ups; });
    EXPECT_GT(counter.downs, 3) << "the server repeats a held key";
    EXPECT_EQ(upsWhileHeld, 0);
    EXPECT_EQ(counter.ups, 1);
}

// The dotted focus rectangle of a button, as the screen shows it: along its
// top edge, four pixels in, every other pixel unlike the next.
bool screenShowsFocusMark(const QImage &screen, QWidget &button) {
    const QImage img = screen.copy(QRect(input::onScreen(button, QPoint(0, 0)), button.size()));
    int changes = 0;
    for (int x = 4; x < img.width() - 5; ++x) changes += img.pixel(x, 4) != img.pixel(x + 1, 4);
    return changes >= (img.width() - 9) * 3 / 4;
}

// The hand-in by the keyboard alone: each confirmation opens with 交卷
// focused and marked, and Enter presses it.
TEST_F(RealKeys, EnterHandsInOnTheFocusedButtonsOfBothConfirmations) {
    startExam();
    FrmTm_->Hide();
    FrmEnd1_->Show(forms::vbModal);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round == 1 ? "FrmEnd1" : "FrmEnd2");
        HandInConfirmation *dialog = round == 1 ? static_cast<HandInConfirmation *>(FrmEnd1_.ifExists())
                                                : FrmEnd2_.ifExists();
        ASSERT_NE(dialog, nullptr);
        waitExposed(*dialog);
        const QDeadlineTimer focused(2000);
        while (!dialog->Command1.widget()->hasFocus() && !focused.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(dialog->Command1.widget()->hasFocus()) << where();
        const QImage screen = screenPixels(round == 1 ? QStringLiteral("hand-in-first-focused")
                                                      : QStringLiteral("hand-in-second-focused"));
        EXPECT_TRUE(screenShowsFocusMark(screen, *dialog->Command1.widget()));
        EXPECT_FALSE(screenShowsFocusMark(screen, *dialog->Command2.widget()));
        input::key(Qt::Key_Return);
    }
    EXPECT_FALSE(FrmEnd2_.exists());
    EXPECT_FALSE(FrmTm_.exists());
    EXPECT_TRUE(FrmChengji_.exists());
    EXPECT_EQ(ModData.ExerciseEnded, kTrue);
    EXPECT_TRUE(rig.fatalErrors.empty());
}

} // namespace
