// The panel window itself under the mouse and the keyboard: minimise to the
// icon and restore at the desktop's corner, the hover marks, the keys that
// go back to the desktop, and the closes it refuses.
#include "PanelFixture.h"

#include <QCloseEvent>

using namespace ket;
using namespace ket::test;
using namespace forms;
namespace input = ket::testsupport::input;

namespace {

// Most tests start a unit and then send real mouse and key input. The desktop is often minimised
// beforehand, so that its return to normal can be put down to that one input.
class PanelWindow : public PanelFixture {
protected:
    // Docked means that the panel's right and bottom edges lie on the desktop's.
    static void expectDocked(FrmTm &tm) {
        EXPECT_DOUBLE_EQ(tm.Left(), FrmMain_->Left() + FrmMain_->Width() - tm.Width());
        EXPECT_DOUBLE_EQ(tm.Top(), FrmMain_->Top() + FrmMain_->Height() - tm.Height());
    }
};

// Every test elsewhere runs at the scale 1; here the two directions differ,
// so that a left taken from ScaleY or a copied value placed twice shows.
TEST_F(PanelWindow, LaidOutAtTheScreensScale) {
    // Set before the unit starts, because the panel takes its layout from them as it loads.
    const double sx = 1.25, sy = 1.5;
    ModData.ScaleX = sx;
    ModData.ScaleY = sy;
    FrmTm &tm = startUnit();
    // The side of a grid button. It comes from the width alone and serves as height too, so the
    // buttons stay square although the two scales differ.
    const double side = 4980 * sx / 10.15;
    // Expected values in twips. Sizes written without a factor, such as the height 3495 or the
    // 1095 by 375 of the return button, do not follow the scale. The grid has ten buttons to a
    // row, so number 23 stands two sides right and two sides down from the first, and the return
    // button lies below four rows.
    struct Case {
        const char *what;
        const Control &control;
        double left, top, width, height;
    } cases[] = {
        {"LblMove", tm.LblMove, 0, 0, 3900 * sx, 450 * sy},
        {"LblZXH", tm.LblZXH, 3870 * sx, 30 * sy, 330 * sx, 330 * sy},
        {"FrmZhuYa", tm.FrmZhuYa, 0, 450 * sy, 4980 * sx, 3495},
        {"FrmSelect", tm.FrmSelect, 0, 450 * sy, 4980 * sx, 3630 * sy},
        {"FrmKSXX", tm.FrmKSXX, 0, 450 * sy, 4980 * sx, 3630 * sy},
        {"CmdSelect", tm.CmdSelect, 4050 * sx, 0, 840 * sx, 375 * sy},
        {"RtbTM", tm.RtbTM, 60 * sx, 450 * sy, 4770 * sx, 1815 * sy},
        {"CmdCZTS", tm.CmdCZTS, 1830 * sx, 2340 * sy, 1305 * sx, 375 * sy},
        {"PTime", tm.PTime, 1365 * sx, 2760 * sy, 2055 * sx, 285 * sy},
        {"LblIME", tm.LblIME, 4230 * sx, 2760 * sy, 615 * sx, 285 * sy},
        {"PicUnit", tm.PicUnit, 90 * sx, 2760 * sy, 4080 * sx, 285 * sy},
        {"CmTNO(23)", tm.CmTNO(23), 30 * sx + 2 * side, 150 * sy + 2 * side, side, side},
        {"CmdSelFH", tm.CmdSelFH, 30 * sx + 3.5 * side, 150 * sy + 4 * side + 240 * sy, 1095, 375},
        {"Image1", tm.Image1, 120 * sx, 120 * sy, 1455 * sx, 1740 * sy},
        {"CmdKSFH", tm.CmdKSFH, 1680 * sx, 2400 * sy, 1335, 435},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(c.control.Left(), c.left);
        EXPECT_DOUBLE_EQ(c.control.Top(), c.top);
        EXPECT_DOUBLE_EQ(c.control.Width(), c.width);
        EXPECT_DOUBLE_EQ(c.control.Height(), c.height);
    }
    EXPECT_DOUBLE_EQ(tm.Width(), 4980 * sx);
    EXPECT_DOUBLE_EQ(tm.Height(), 3630 * sy);
    EXPECT_DOUBLE_EQ(tm.Image2.Top(), 480 * sy);
    // Centred in the icon's frame, whose own width is taken as it is.
    EXPECT_DOUBLE_EQ(tm.Command2.Left(), (tm.FrmZXH.Width() - 645 * sx) / 2);
    // The rows are 315 apart from 120 on: row 5 is at 1695, times 1.5 is 2542.5.
    EXPECT_DOUBLE_EQ(tm.Label1(5).Top(), (120 + 5 * 315) * sy);
    EXPECT_DOUBLE_EQ(tm.KsSFZ1.Left(), 2640 * sx);
    EXPECT_DOUBLE_EQ(tm.KsSFZ1.Top(), tm.Label1(5).Top());
    const struct {
        const Control &control;
        double points;
    } fonts[] = {{tm.LblBiao, 10 * sx}, {tm.CmdPre, 9 * sx}, {tm.RtbTM, 11 * sx}, {tm.KsSFZ1, 9 * sx}};
    // Font sizes follow the horizontal scale. The small tolerance allows for the size being stored
    // less exactly than the computed one.
    for (const auto &f : fonts) EXPECT_NEAR(f.control.FontSize(), f.points, 0.01);

    click(tm.LblZXH);
    // The icon's right and bottom edges are fixed at 2700 and 8550 before scaling, here 3375 and
    // 12825. Left and top follow from the icon's own size.
    EXPECT_DOUBLE_EQ(tm.Left(), 2700 * sx - tm.Width());
    EXPECT_DOUBLE_EQ(tm.Top(), 8550 * sy - tm.Height());
}

TEST_F(PanelWindow, MinimisedToTheIconAndRestoredDocked) {
    FrmTm &tm = startUnit();
    hover(tm.LblZXH);
    EXPECT_TRUE(tm.ImgZXH.Visible());
    hover(tm.LblMove, QPoint(5, 5));
    EXPECT_FALSE(tm.ImgZXH.Visible());

    // Switched on by hand, so that the check after minimising can tell whether the timer was
    // stopped.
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
    // A point near the frame's lower left corner, off the button, so that the move counts as
    // leaving it.
    hover(tm.FrmZXH, QPoint(2, tm.FrmZXH.widget()->height() - 2));
    EXPECT_EQ(tm.Command2.BorderStyle(), 0);

    // Dragged by its strip elsewhere, it still comes back to the corner.
    rig.drag.path = {QPoint(-200, -100)};
    // A press on the icon's strip runs one drag along the path just set, so the restore starts
    // from a displaced icon.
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
    // The right button takes the desktop forward but starts no drag. The left press below, on the
    // same strip, does start one.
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
    // The press by itself clears the selection; the check stands before the release to show that.
    input::press(*tm.RtbTM.widget());
    EXPECT_EQ(tm.RtbTM.SelLength(), 0);
    input::release(*tm.RtbTM.widget());
    // Pressed at the start of the text and dragged along it.
    QWidget &text = *tm.RtbTM.widget();
    input::drag(text, QPoint(2, 5), text, QPoint(150, 5));
    EXPECT_EQ(tm.RtbTM.SelLength(), 0);
    // The question's text keeps the panel's focus; the panel is active again
    // after a click on its bare ground, which leaves the desktop as it is.
    input::click(*tm.RtbTM.widget());
    // Looks for bare ground every 3 pixels from the top left and clicks the first point with no
    // child widget on it. A click on a control could bring the desktop forward by itself and hide
    // what the key does.
    const auto activatePanel = [&tm] {
        QWidget *w = tm.widget();
        for (int y = 1; y < w->height(); y += 3)
            for (int x = 1; x < w->width(); x += 3)
                if (!w->childAt(x, y)) return input::click(*w, QPoint(x, y));
    };
    FrmMain_->setWindowState(vbMinimized);
    activatePanel();
    // If the activating click had already restored the desktop, the key press would prove nothing,
    // so the test stops here.
    ASSERT_EQ(FrmMain_->WindowState(), vbMinimized);
    input::key(Qt::Key_Right);
    EXPECT_EQ(FrmMain_->WindowState(), vbNormal);
    EXPECT_EQ(tm.RtbTM.SelLength(), 0);
    FrmMain_->setWindowState(vbMinimized);
    activatePanel();
    ASSERT_EQ(FrmMain_->WindowState(), vbMinimized);
    // A letter works like the arrow key, so going back does not depend on a key that moves the
    // cursor.
    input::key(Qt::Key_A);
    EXPECT_EQ(FrmMain_->WindowState(), vbNormal);
}

TEST_F(PanelWindow, TheExamineeNeverClosesIt) {
    FrmTm &tm = startUnit();
    // The ended flag makes no difference to a close asked for by the user: with 0 and with -1
    // alike the panel stays, visible.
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
    // A close by the program does depend on the flag: refused at 0, without moving the panel, and
    // accepted at -1.
    EXPECT_FALSE(FrmTm_.Unload()) << "the program's own close waits for the exercise's end";
    EXPECT_DOUBLE_EQ(tm.Left(), left);
    ModData.ExerciseEnded = -1;
    // This has to come last, because `tm` refers to a panel that no longer exists afterwards.
    EXPECT_TRUE(FrmTm_.Unload());
    EXPECT_FALSE(FrmTm_.exists());
}

} // namespace
