// Input through the platform's own path (the entry points Qt's test library
// uses): the application decides what a double click is, which widget is
// under the pointer or has the focus, and drops untracked bare moves.
#include "forms/Buttons.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "testsupport/TestRig.h"

#include <QApplication>
#include <QWindow>
#include <gtest/gtest.h>

// Drives a borderless form through events injected at its native window, so Qt picks the receiving
// widget before a control's handler runs. The handlers append text to one log, and the tests
// compare that log's content and order. The fixture shows the form before it takes the window
// handle; its helpers then send mouse and key events, with mouse times drawn from one running
// counter.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
// QtGui exports this function and the one above, so both parameter lists must match its own or the
// program fails to link.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow *w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString &text, bool autorep, ushort count);

using namespace forms;

namespace {

struct FrmSpot : Form {
    Label LblZHU{this};
    PictureBox PicTable{this};
    CommandButton CmdNext{this, "Next"};
    std::vector<QString> log;

    FrmSpot() {
        setBorderStyle(vbBSNone);
        Move(0, 0, 6000, 6000);
        LblZHU.setBackStyle(vbTransparent);
        LblZHU.Move(0, 0, 1500, 1500);
        PicTable.Move(3000, 0, 1500, 1500);
        CmdNext.Move(3000, 3000, 1200, 600);
        const auto put = [this](const char *what) {
            // Positions are logged in twips, 15 to the pixel on this rig: a press at pixel (10,
            // 20) reads "150,300". The inner lambda keeps the bare pointer `what`, so pass string
            // literals, which outlive the handlers.
            return [this, what](int b, int, double x, double y) { log.push_back(QStringLiteral("%1 b%2 %3,%4").arg(what).arg(b).arg(x).arg(y)); };
        };
        LblZHU.MouseDown = put("down");
        LblZHU.MouseUp = put("up");
        LblZHU.MouseMove = put("move");
        LblZHU.Click = [this] { log.push_back("click"); };
        LblZHU.DblClick = [this] { log.push_back("dblclick"); };
        PicTable.KeyDown = [this](int &k, int) { log.push_back(QStringLiteral("keydown %1").arg(k)); };
        PicTable.KeyUp = [this](int &k, int) { log.push_back(QStringLiteral("keyup %1").arg(k)); };
    }
};

class PlatformInput : public ::testing::Test {
protected:
    PlatformInput() {
        f.Show();
        QCoreApplication::processEvents();
        // The handle is null until the native window has been created, hence Show and the event
        // pass first.
        window = f.widget()->windowHandle();
    }

    // Event times go on across tests: the application remembers the last press.
    static int later(int ms) {
        // Steps must be positive to keep time moving forward: the first event, 2000 ms on, is
        // stamped 1002000.
        static int now = 1000000;
        return now += ms;
    }
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButtons held, Qt::MouseButton b, int afterMs) {
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), held, b, type, Qt::NoModifier, later(afterMs));
    }
    // `held` is the button state after the event: left on the press, none on the release. afterMs
    // counts from the previous event, so click(at, 50) after another click puts the presses 20 +
    // 50 = 70 ms apart.
    void click(QPointF at, int afterMs) {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, afterMs);
        mouse(QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::LeftButton, 20);
    }
    void key(QEvent::Type type, int k, const QString &text = {}) {
        qt_handleKeyEvent(window, type, k, Qt::NoModifier, text, false, 1);
        // A release counts once the program has seen that no repeat follows.
        QCoreApplication::processEvents();
    }

    TestRig rig;
    FrmSpot f;
    QWindow *window = nullptr;
};

TEST_F(PlatformInput, TwoQuickClicksAreADoubleClickTwoSlowOnesTwoClicks) {
    ASSERT_NE(window, nullptr);
    const QPointF at(10, 20);
    mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, 2000);  // the pointer gets there first
    // The move above was logged as well; without this it would head the expected list.
    f.log.clear();
    click(at, 2000);
    click(at, 50);
    // The second press arrives as a double click in place of a "down", and its release gives "up"
    // without another "click".
    EXPECT_EQ(f.log, (std::vector<QString>{"down b1 150,300", "up b1 150,300", "click", "dblclick", "up b1 150,300"}));
    f.log.clear();
    click(at, 2000);
    click(at, 2000);
    EXPECT_EQ(f.log, (std::vector<QString>{"down b1 150,300", "up b1 150,300", "click", "down b1 150,300",
                                           "up b1 150,300", "click"}));
}

TEST_F(PlatformInput, TheBarePointerReachesAHotSpot) {
    mouse(QEvent::MouseMove, QPointF(30, 40), Qt::NoButton, Qt::NoButton, 2000);
    // Qt withholds a move with no button held from a widget without mouse tracking, which would
    // leave this log empty.
    EXPECT_EQ(f.log, (std::vector<QString>{"move b0 450,600"}));
}

TEST_F(PlatformInput, TabGoesToTheFocusedControlsHandlersDownAndUp) {
    f.PicTable.SetFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f.PicTable.widget());
    key(QEvent::KeyPress, Qt::Key_Tab, "\t");
    key(QEvent::KeyRelease, Qt::Key_Tab, "\t");
    EXPECT_EQ(f.log, (std::vector<QString>{"keydown 9", "keyup 9"}));
    // By default Qt uses Tab to move the focus on, so the picture box must both see the key and
    // keep the focus.
    EXPECT_EQ(QApplication::focusWidget(), f.PicTable.widget());
}

} // namespace
