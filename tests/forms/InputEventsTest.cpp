// The mouse and the keyboard as the windows' handlers see them, sent as the
// window system sends them: to the widget under the pointer, or to the one
// with the keyboard focus, through the application's own event delivery.
#include "forms/Buttons.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Keys.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/PictureBox.h"
#include "testsupport/TestRig.h"
#include "WindowMouse.h"
#include "forms/TextBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace forms;
using forms::test::click;
using forms::test::doubleClick;
using forms::test::mouse;

namespace {

// Gives the text after a control's name, such as " down b1 s0 150,150": the event, the button
// mask, the shift mask, then x and y in twips.
QString mouseText(const char *what, int button, int shift, double x, double y) {
    return QStringLiteral("%1 b%2 s%3 %4,%5").arg(what).arg(button).arg(shift).arg(x).arg(y);
}

// Replaces all five mouse handlers of `s`. The name is copied into each handler, but the log is
// held by reference, so it must still exist whenever one of them runs.
void logMouse(EventSource &s, const QString &name, std::vector<QString> &log) {
    s.MouseDown = [&log, name](int b, int sh, double x, double y) { log.push_back(name + mouseText(" down", b, sh, x, y)); };
    s.MouseMove = [&log, name](int b, int sh, double x, double y) { log.push_back(name + mouseText(" move", b, sh, x, y)); };
    s.MouseUp = [&log, name](int b, int sh, double x, double y) { log.push_back(name + mouseText(" up", b, sh, x, y)); };
    s.Click = [&log, name] { log.push_back(name + " click"); };
    s.DblClick = [&log, name] { log.push_back(name + " dblclick"); };
}

// One control of each kind in a row, 1500 twips (100 px) apart.
struct FrmAll : Form {
    Frame Frame1{this};
    Label Label1{&Frame1};
    Label Label2{this};
    Image Image1{this};
    PictureBox Picture1{this};
    TextBox Text1{this};
    TextBox Text3{this, true};
    CommandButton Command1{this, "OK"};
    CheckBox Check1{this};
    ListBox List1{this};
    std::vector<QString> log;

    FrmAll() {
        setBorderStyle(vbBSNone);
        Move(0, 0, 12000, 9000);
        // The frame sits below the row, at pixel 0,200, and is 200 by 100 pixels. Label1 is placed
        // relative to it, 10 pixels in and 20 down, so it starts at pixel 10,220 of the window.
        Frame1.Move(0, 3000, 3000, 1500);
        Label1.Move(150, 300, 1200, 600);
        int left = 0;
        for (Control *c : controls()) {
            // These two already have their places. The others line up in the order of controls(),
            // which the tests rely on for their pixel positions: Label2 at 0, Image1 at 100, and
            // so on to List1 at 700.
            if (c == &Frame1 || c == &Label1) continue;
            c->Move(left, 0, 1200, 1200);
            left += 1500;
        }
        for (auto &[c, name] : named()) logMouse(*c, name, log);
    }
    std::vector<Control *> controls() {
        return {&Frame1, &Label1, &Label2, &Image1, &Picture1, &Text1, &Text3, &Command1, &Check1, &List1};
    }
    // Unlike controls(), this includes the form itself, so events on the bare window are logged
    // too.
    std::vector<std::pair<EventSource *, QString>> named() {
        return {{&Label2, "Label2"}, {&Image1, "Image1"},     {&Picture1, "Picture1"}, {&Text1, "Text1"},
                {&Text3, "Text3"},   {&Command1, "Command1"}, {&Check1, "Check1"},     {&List1, "List1"},
                {&Label1, "Label1"}, {&Frame1, "Frame1"},     {this, "Form"}};
    }
};

class Input : public ::testing::Test {
protected:
    Input() {
        f.Show();
        QCoreApplication::processEvents();
    }
    // The rig is declared before the form, so it is set up before any control is made and outlives
    // them all.
    TestRig rig;
    FrmAll f;
};

TEST_F(Input, EveryControlWithAMoveHandlerHearsTheBarePointer) {
    // Qt delivers a move without a held button only to widgets that track the mouse.
    int left = 0;
    // The names must stay in the order of the row, since `left` moves on 100 pixels for each.
    // Every control is 80 pixels wide, so 40 is its middle.
    for (const char *name : {"Label2", "Image1", "Picture1", "Text1", "Text3", "Command1", "Check1", "List1"}) {
        f.log.clear();
        mouse(f, QEvent::MouseMove, QPoint(left + 40, 40), Qt::NoButton, Qt::NoButton);
        // Exactly one entry: the move is reported by the control under the pointer and not by the
        // form as well.
        ASSERT_EQ(f.log.size(), 1u) << name;
        EXPECT_TRUE(f.log[0].startsWith(QStringLiteral("%1 move b0 s0").arg(name))) << f.log[0].toStdString();
        left += 100;
    }
    f.log.clear();
    // Each position is counted from the corner of the control that reports it. Label1 starts at
    // pixel 10,220, so 20,240 is 10,20 inside it, or 150,300 twips. The frame starts at 0,200, so
    // 150,210 gives 2250,150.
    mouse(f, QEvent::MouseMove, QPoint(20, 240), Qt::NoButton, Qt::NoButton);            // a label in a frame
    mouse(f, QEvent::MouseMove, QPoint(150, 210), Qt::NoButton, Qt::NoButton);            // the frame itself
    mouse(f, QEvent::MouseMove, QPoint(700, 500), Qt::NoButton, Qt::NoButton);            // the bare window
    EXPECT_EQ(f.log, (std::vector<QString>{"Label1 move b0 s0 150,300", "Frame1 move b0 s0 2250,150",
                                           "Form move b0 s0 10500,7500"}));
}

// Buttons count left 1, right 2, middle 4; modifiers count Shift 1, Ctrl 2, Alt 4. A press reports
// only the button that went down, a move all that are held: right pressed with left already down
// gives b2, then b3 for the move.
TEST_F(Input, ButtonsAndShiftAreMasksAndXYAreTwipsOfTheReportingControl) {
    const struct {
        Qt::MouseButton button;
        Qt::MouseButtons held;
        Qt::KeyboardModifiers mods;
        QString down, move;
    } cases[] = {
        {Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier, "down b1 s1", "move b1 s1"},
        {Qt::RightButton, Qt::RightButton | Qt::LeftButton, Qt::ControlModifier, "down b2 s2", "move b3 s2"},
        {Qt::MiddleButton, Qt::MiddleButton, Qt::AltModifier | Qt::ControlModifier, "down b4 s6", "move b4 s6"},
        {Qt::LeftButton, Qt::LeftButton | Qt::MiddleButton | Qt::RightButton,
         Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, "down b1 s7", "move b7 s7"},
    };
    for (const auto &c : cases) {
        f.log.clear();
        // Image1 starts at pixel 100, so x is (107 - 100) * 15 = 105 and y is 9 * 15 = 135.
        mouse(f, QEvent::MouseButtonPress, QPoint(107, 9), c.button, c.held, c.mods);  // Image1 at 1500 twips
        mouse(f, QEvent::MouseMove, QPoint(108, 10), Qt::NoButton, c.held, c.mods);
        ASSERT_EQ(f.log.size(), 2u);
        EXPECT_EQ(f.log[0], "Image1 " + c.down + " 105,135");
        EXPECT_EQ(f.log[1], "Image1 " + c.move + " 120,150");
        // Ends the press so that the next row starts with no button down. What it logs is cleared
        // at the top of the loop.
        mouse(f, QEvent::MouseButtonRelease, QPoint(108, 10), c.button, Qt::NoButton, c.mods);
    }
}

// Down and up are reported for every button tried here. A label adds Click for the left one alone,
// while the image and the bare window also click with the right.
TEST_F(Input, LabelsClickOnlyWithTheLeftButtonOtherControlsWithEither) {
    const struct {
        QPoint at;
        Qt::MouseButton button;
        std::vector<QString> expected;
    } cases[] = {
        {{10, 10}, Qt::LeftButton, {"Label2 down b1 s0 150,150", "Label2 up b1 s0 150,150", "Label2 click"}},
        {{10, 10}, Qt::RightButton, {"Label2 down b2 s0 150,150", "Label2 up b2 s0 150,150"}},
        {{10, 10}, Qt::MiddleButton, {"Label2 down b4 s0 150,150", "Label2 up b4 s0 150,150"}},
        {{110, 10}, Qt::RightButton, {"Image1 down b2 s0 150,150", "Image1 up b2 s0 150,150", "Image1 click"}},
        {{700, 500}, Qt::RightButton, {"Form down b2 s0 10500,7500", "Form up b2 s0 10500,7500", "Form click"}},
    };
    for (const auto &c : cases) {
        f.log.clear();
        click(f, c.at, c.button);
        EXPECT_EQ(f.log, c.expected);
    }
}

// The second press arrives as DblClick with no MouseDown of its own, and the release after it
// gives MouseUp without a second Click.
TEST_F(Input, DoubleClickOnALabelIsDownUpClickDblClickUp) {
    const QPoint at(12, 12);
    doubleClick(f, at);
    EXPECT_EQ(f.log, (std::vector<QString>{"Label2 down b1 s0 180,180", "Label2 up b1 s0 180,180", "Label2 click",
                                           "Label2 dblclick", "Label2 up b1 s0 180,180"}));
    f.log.clear();
    click(f, at, Qt::LeftButton);  // the next single click clicks again
    EXPECT_EQ(f.log.back(), "Label2 click");
}

// Visible() answers with the control's own setting, whereas the widget's isVisible() also needs
// every container to be showing. The two differ while Frame1 is hidden.
TEST_F(Input, VisibleIsTheControlsOwnPropertyWhateverItsContainerShows) {
    EXPECT_TRUE(f.Label1.Visible());
    f.Frame1.setVisible(false);
    EXPECT_TRUE(f.Label1.Visible());
    EXPECT_FALSE(f.Label1.widget()->isVisible());
    // Changing the setting inside a hidden frame must neither show the label early nor lose the
    // setting: once the frame is back, the label is on screen again.
    f.Label1.setVisible(false);
    f.Label1.setVisible(true);
    EXPECT_TRUE(f.Label1.Visible());
    f.Frame1.setVisible(true);
    EXPECT_TRUE(f.Label1.widget()->isVisible());

    FrmAll hidden;  // never shown: its controls still say what was set
    EXPECT_TRUE(hidden.Label2.Visible());
    hidden.Label2.setVisible(false);
    EXPECT_FALSE(hidden.Label2.Visible());
}

// --- keys ------------------------------------------------------------------

struct FrmKeys : Form {
    PictureBox PicTable{this};
    CommandButton CmdNext{this, "Next"};
    std::vector<QString> log;

    FrmKeys() {
        Move(0, 0, 6000, 4500);
        PicTable.Move(0, 0, 3000, 3000);
        CmdNext.Move(3000, 0, 1200, 600);
    }
    // Called by each test for the sources it wants, not by the constructor, because having key
    // handlers changes what Tab does: with them the control keeps it, without them the focus
    // moves.
    void logKeys(EventSource &s, const QString &name) {
        s.KeyDown = [this, name](int &k, int sh) { log.push_back(QStringLiteral("%1 down %2 s%3").arg(name).arg(k).arg(sh)); };
        s.KeyUp = [this, name](int &k, int sh) { log.push_back(QStringLiteral("%1 up %2 s%3").arg(name).arg(k).arg(sh)); };
        s.KeyPress = [this, name](int &a) { log.push_back(QStringLiteral("%1 press %2").arg(name).arg(a)); };
    }
};

// To the widget with the keyboard focus, or the active window, as the system does.
void key(QEvent::Type type, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {},
         bool autoRepeat = false) {
    QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_NE(to, nullptr);
    QKeyEvent e(type, k, mods, text, autoRepeat);
    QCoreApplication::sendEvent(to, &e);
    // A release counts once the program has seen that no repeat follows.
    QCoreApplication::processEvents();
}

// One key pressed and let go, as two separate events with the same modifiers and text.
void stroke(int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {}) {
    key(QEvent::KeyPress, k, mods, text);
    key(QEvent::KeyRelease, k, mods, text);
}

class KeyEvents : public ::testing::Test {
protected:
    KeyEvents() {
        f.Show();
        QCoreApplication::processEvents();
        // The events are processed first so that the shown window can become active; only then can
        // focusWidget() name the picture box. The second round lets the focus change settle.
        f.PicTable.SetFocus();
        QCoreApplication::processEvents();
    }
    TestRig rig;
    FrmKeys f;
};

// With KeyPreview set, the form hears each event before the focused control does, so every entry
// comes in a pair.
TEST_F(KeyEvents, TabReachesTheHandlersAndStaysWithTheFocusedControl) {
    f.KeyPreview = true;
    f.logKeys(f, "Form");
    f.logKeys(f.PicTable, "PicTable");
    ASSERT_EQ(QApplication::focusWidget(), f.PicTable.widget());
    stroke(Qt::Key_Tab, Qt::NoModifier, "\t");
    // Qt has a key of its own for Shift+Tab. The handlers must still see Tab's code 9, with the
    // shift mask 1, and a KeyPress of 9 although no text is sent with it.
    stroke(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.PicTable.widget());
    EXPECT_EQ(f.log, (std::vector<QString>{"Form down 9 s0", "PicTable down 9 s0", "Form press 9", "PicTable press 9",
                                           "Form up 9 s0", "PicTable up 9 s0", "Form down 9 s1", "PicTable down 9 s1",
                                           "Form press 9", "PicTable press 9", "Form up 9 s1", "PicTable up 9 s1"}));
}

TEST_F(KeyEvents, WithoutKeyHandlersTabStillMovesTheFocus) {
    stroke(Qt::Key_Tab, Qt::NoModifier, "\t");
    EXPECT_EQ(QApplication::focusWidget(), f.CmdNext.widget());
}

TEST_F(KeyEvents, AHeldKeyRepeatsKeyDownButReleasesOnce) {
    f.logKeys(f.PicTable, "PicTable");
    // Only KeyDown and KeyUp are of interest here, so the handler that logKeys just set is taken
    // off again.
    f.PicTable.KeyPress = nullptr;
    key(QEvent::KeyPress, Qt::Key_Down);
    // Each repeat is a release and a press, both marked as automatic. The first press and two
    // repeats make three downs; the marked releases raise no KeyUp, so only the real one at the
    // end does.
    for (int i = 0; i < 2; ++i) {
        key(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, {}, true);
        key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, {}, true);
    }
    key(QEvent::KeyRelease, Qt::Key_Down);
    EXPECT_EQ(f.log, (std::vector<QString>{"PicTable down 40 s0", "PicTable down 40 s0", "PicTable down 40 s0",
                                           "PicTable up 40 s0"}));
}

TEST_F(KeyEvents, KeyCodesAreTheVirtualKeyCodes) {
    int code = -1, shift = -1;
    f.PicTable.KeyDown = [&](int &k, int sh) {
        code = k;
        shift = sh;
    };
    // Qt names some keys by the character they give, so Shift+1 arrives as Key_Exclam and must
    // come out as vbKey1 with the shift mask. The keypad flag picks a different code, vbKeyNumpad5
    // for 5, but adds nothing to the shift mask.
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        int code, shift;
    } cases[] = {
        {Qt::Key_F1, Qt::NoModifier, vbKeyF1, 0},
        {Qt::Key_F4, Qt::AltModifier, vbKeyF4, vbAltMask},
        {Qt::Key_F12, Qt::NoModifier, vbKeyF12, 0},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, vbKeyZ, vbCtrlMask | vbShiftMask},
        {Qt::Key_Exclam, Qt::ShiftModifier, vbKey1, vbShiftMask},
        {Qt::Key_5, Qt::KeypadModifier, vbKeyNumpad5, 0},
        {Qt::Key_Asterisk, Qt::KeypadModifier, vbKeyMultiply, 0},
        {Qt::Key_Return, Qt::NoModifier, vbKeyReturn, 0},
        {Qt::Key_Escape, Qt::NoModifier, vbKeyEscape, 0},
        {Qt::Key_Space, Qt::NoModifier, vbKeySpace, 0},
        {Qt::Key_Delete, Qt::NoModifier, vbKeyDelete, 0},
        {Qt::Key_Home, Qt::NoModifier, vbKeyHome, 0},
        {Qt::Key_Backspace, Qt::NoModifier, vbKeyBack, 0},
    };
    // `code` and `shift` are not reset between rows. A stroke that raised no KeyDown would leave
    // the previous row's code, which differs from the one expected, so the check would still fail.
    for (const auto &c : cases) {
        stroke(c.key, c.mods);
        EXPECT_EQ(code, c.code) << c.key;
        EXPECT_EQ(shift, c.shift) << c.key;
    }
}

} // namespace
