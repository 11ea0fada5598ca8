// The panel window itself under the mouse and the keyboard: minimise to the
// icon and restore at the desktop's corner, the hover marks, the keys that
// go back to the desktop, and the closes it refuses.
#include "PanelFixture.h"

#include <QCloseEvent>

using namespace ket;
using namespace ket::test;
using namespace forms;

namespace {

class PanelWindow : public PanelFixture {
protected:
    static void expectDocked(FrmTm &tm) {
        EXPECT_DOUBLE_EQ(tm.Left(), FrmMain_->Left() + FrmMain_->Width() - tm.Width());
        EXPECT_DOUBLE_EQ(tm.Top(), FrmMain_->Top() + FrmMain_->Height() - tm.Height());
    }
};

TEST_F(PanelWindow, MinimisedToTheIconAndRestoredDocked) {
    FrmTm &tm = startUnit();
    hover(tm.LblZXH);
    EXPECT_TRUE(tm.ImgZXH.Visible());
    hover(tm.LblMove, QPoint(5, 5));
    EXPECT_FALSE(tm.ImgZXH.Visible());

    tm.TimeKS.setEnabled(true);
    click(tm.LblZXH);
    EXPECT_TRUE(tm.FrmZXH.Visible());
    EXPECT_DOUBLE_EQ(tm.Width(), tm.FrmZXH.Width());
    EXPECT_DOUBLE_EQ(tm.Height(), tm.FrmZXH.Height());
    EXPECT_DOUBLE_EQ(tm.Left(), 2700 - tm.Width());
    EXPECT_DOUBLE_EQ(tm.Top(), 8550 - tm.Height());
    EXPECT_TRUE(tm.TimeKS.Enabled()) << "the timers run on";

    hover(tm.Command2);
    EXPECT_EQ(tm.Command2.BorderStyle(), 1);
    hover(tm.FrmZXH, QPoint(2, tm.FrmZXH.widget()->height() - 2));
    EXPECT_EQ(tm.Command2.BorderStyle(), 0);

    // Dragged by its strip elsewhere, it still comes back to the corner.
    rig.drag.path = {QPoint(-200, -100)};
    click(tm.Label2);
    EXPECT_EQ(rig.drag.runs, 1);
    FrmMain_->setWindowState(vbMinimized);
    click(tm.Command2);
    EXPECT_FALSE(tm.FrmZXH.Visible());
    EXPECT_DOUBLE_EQ(tm.Width(), 4980);
    EXPECT_DOUBLE_EQ(tm.Height(), 3630);
    expectDocked(tm);
    EXPECT_EQ(FrmMain_->WindowState(), vbNormal);
}

TEST_F(PanelWindow, RightPressOnTheStripBringsTheDesktopWithoutDragging) {
    FrmTm &tm = startUnit();
    FrmMain_->setWindowState(vbMinimized);
    click(tm.LblMove, Qt::RightButton);
    EXPECT_EQ(rig.drag.runs, 0);
    EXPECT_EQ(FrmMain_->WindowState(), vbNormal);
    expectDocked(tm);
    click(tm.LblMove);
    EXPECT_EQ(rig.drag.runs, 1);
}

TEST_F(PanelWindow, KeysGoBackToTheDesktopAndTheQuestionKeepsNoSelection) {
    FrmTm &tm = startUnit();
    tm.RtbTM.setText("在桌面上打开“我的电脑”。");
    tm.RtbTM.setSelStart(2);
    tm.RtbTM.setSelLength(4);
    mouseAt(tm.RtbTM, QEvent::MouseButtonPress);
    EXPECT_EQ(tm.RtbTM.SelLength(), 0);
    FrmMain_->setWindowState(vbMinimized);
    pressKey(tm.RtbTM.widget(), Qt::Key_Right);
    EXPECT_EQ(FrmMain_->WindowState(), vbNormal);
    EXPECT_EQ(tm.RtbTM.SelLength(), 0);
    FrmMain_->setWindowState(vbMinimized);
    pressKey(tm.widget(), Qt::Key_A);
    EXPECT_EQ(FrmMain_->WindowState(), vbNormal);
}

TEST_F(PanelWindow, TheExamineeNeverClosesIt) {
    FrmTm &tm = startUnit();
    for (int ended : {0, -1}) {
        ModData.ExerciseEnded = static_cast<std::int16_t>(ended);
        QCloseEvent close;
        QCoreApplication::sendEvent(tm.widget(), &close);  // Alt+F4, the window manager
        EXPECT_TRUE(FrmTm_.exists()) << ended;
        EXPECT_TRUE(tm.Visible());
        EXPECT_FALSE(tm.Unload(vbFormControlMenu)) << ended;
    }
    ModData.ExerciseEnded = 0;
    const double left = tm.Left();
    EXPECT_FALSE(FrmTm_.Unload()) << "the program's own close waits for the exercise's end";
    EXPECT_DOUBLE_EQ(tm.Left(), left);
    ModData.ExerciseEnded = -1;
    EXPECT_TRUE(FrmTm_.Unload());
    EXPECT_FALSE(FrmTm_.exists());
}

} // namespace
