// Keys on a real display reach the desktop whichever window was active when
// the question loaded and whatever the examinee clicked last.
#include "RealScreenFixture.h"

#include "core/scene/CurrentStep.h"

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
    // The name's last part rubbed out, the new name typed before it.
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

} // namespace
