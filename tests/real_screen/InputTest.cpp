// The X server's input as the tests give it on a busy machine: the clicks of
// a double click reach the program as one, a click the window manager holds
// back is waited for, a window the program has just moved is judged where
// the program put it, and a press that lands elsewhere says where it went.
#include "RealScreenFixture.h"

#include <QApplication>
#include <QMouseEvent>

#include <chrono>
#include <csignal>
#include <thread>

#include <gtest/gtest-spi.h>

using namespace ket::test;
using namespace ket::testsupport;

namespace {

using RealInput = RealScreen;

// A window counting its clicks and double clicks.
struct ClickCounter : forms::Form {
    int clicks = 0, doubleClicks = 0;
    ClickCounter() {
        Move(1500, 1500, 4500, 3600);
        Click = [this] { ++clicks; };
        DblClick = [this] { ++doubleClicks; };
    }
};

// A window that the window manager leaves alone, counting the presses and
// double clicks that Qt makes of what the server sends.
struct UnmanagedCounter : QWidget {
    int presses = 0, doubleClicks = 0;
    UnmanagedCounter() : QWidget(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint) {
        setGeometry(100, 100, 300, 240);
    }
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseDoubleClickEvent(QMouseEvent *) override { ++doubleClicks; }
};

// The server stamps each event with its own time as it takes it in: two
// clicks sent apart are apart by as long as the sender, or the server, was
// kept from running between them, and a double-click time shorter than any
// pause a busy machine makes shows whether they were.  A window manager
// that holds a press back (to activate the window clicked) has the server
// stamp what came behind it only as it lets go: on a window that it leaves
// alone the stamps are the sender's own.
TEST_F(RealInput, ADoubleClickIsOneHoweverShortTheDoubleClickTime) {
    UnmanagedCounter counter;
    counter.show();
    ASSERT_NO_FATAL_FAILURE(waitExposed(counter));
    input::click(counter);
    ASSERT_EQ(counter.presses, 1) << input::lastPress();
    const int interval = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(10);
    input::doubleClick(counter);
    QApplication::setDoubleClickInterval(interval);
    EXPECT_EQ(counter.doubleClicks, 1) << input::lastPress();
    EXPECT_EQ(counter.presses, 2) << "the first press of the two, and no other";
}

// The window manager of the screen (scripts/xscreen.sh names its process)
// kept from running for `ms`, as a busy machine keeps it.
class HeldWindowManager {
public:
    explicit HeldWindowManager(int ms) : wm_(static_cast<pid_t>(qEnvironmentVariableIntValue("KET_WM_PID"))) {
        if (wm_ <= 0 || kill(wm_, SIGSTOP) != 0) return;
        held_ = true;
        resume_ = std::thread([this, ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            kill(wm_, SIGCONT);
        });
    }
    ~HeldWindowManager() {
        if (resume_.joinable()) resume_.join();
    }
    HeldWindowManager(const HeldWindowManager &) = delete;
    HeldWindowManager &operator=(const HeldWindowManager &) = delete;
    bool held() const { return held_; }

private:
    pid_t wm_;
    bool held_ = false;
    std::thread resume_;
};

// The window manager sees a click first and hands it on in its own time:
// on a busy machine that can take seconds, and the next action comes after
// the click all the same, however long the server shows it held: here past
// the ten seconds that any input is given to arrive.
TEST_F(RealInput, AClickTheWindowManagerHoldsBackIsWaitedFor) {
    ClickCounter counter;
    counter.Show();
    ASSERT_NO_FATAL_FAILURE(waitExposed(counter));
    int clicks = 0;
    {
        HeldWindowManager wm(12000);
        if (!wm.held()) GTEST_SKIP() << "needs the window manager's process (scripts/xscreen.sh)";
        input::click(*counter.widget());
        clicks = counter.clicks;
    }
    EXPECT_EQ(clicks, 1) << "the click had not come when the next action would; " << input::lastPress();
}

// Which window a click reaches is asked of the screen as a person sees it
// once it shows what the program did: a window the program has moved away
// covers nothing where it was, however long the window manager (on a busy
// machine) takes to move it.
TEST_F(RealInput, AWindowTheProgramMovedAwayCoversNothingWhereItWas) {
    ClickCounter below, above;
    below.Show();
    ASSERT_NO_FATAL_FAILURE(waitExposed(below));
    above.Move(3000, 3000);
    above.Show();
    ASSERT_NO_FATAL_FAILURE(waitExposed(above));
    const QPoint under(150, 150); // of `below`, under `above`
    ASSERT_EQ(input::coveringWindow(*below.widget(), under), above.widget())
        << "the window just shown does not cover the other; " << input::screenAt(*below.widget(), under);

    // The window manager is held while the program moves the window, and
    // let go a moment later.
    QWidget *covering = nullptr;
    {
        HeldWindowManager wm(300);
        if (!wm.held()) GTEST_SKIP() << "needs the window manager's process (scripts/xscreen.sh)";
        above.Move(9000, 6000);
        covering = input::coveringWindow(*below.widget(), under);
    }
    EXPECT_EQ(covering, nullptr) << "the window was judged where it had been; "
                                 << input::screenAt(*below.widget(), under);
    EXPECT_EQ(input::coveringWindow(*above.widget()), nullptr) << input::screenAt(*above.widget());
}

// A press that lands elsewhere than on the window it was meant for fails
// the test where it happens and says where it went: otherwise only an
// outcome that never came would show, far from the click and silent about it.
TEST_F(RealInput, APressThatMissesItsWindowSaysWhereItWent) {
    ClickCounter below, above;
    below.Show();
    waitExposed(below);
    // Over the other whichever is clicked, as the question panel is.
    above.setTopMost(true);
    above.Move(3000, 3000);
    above.Show();
    waitExposed(above);
    const struct {
        const char *what;
        QPoint at;                 // of `below`
        ClickCounter *clicked;     // the window that gets the click, if any
        int misses;                // failures the press adds
    } cases[] = {
        {"on its window", QPoint(20, 20), &below, 0},
        {"under another window", QPoint(150, 150), &above, 1},
        {"off every window", QPoint(-60, -60), nullptr, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const int belowBefore = below.clicks, aboveBefore = above.clicks;
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter record(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            input::click(*below.widget(), c.at);
        }
        EXPECT_EQ(below.clicks - belowBefore, c.clicked == &below ? 1 : 0);
        EXPECT_EQ(above.clicks - aboveBefore, c.clicked == &above ? 1 : 0);
        const std::string went = c.clicked ? describeWindow(c.clicked->widget()) : "no window of the program";
        EXPECT_NE(input::lastPress().find("came to " + went), std::string::npos) << input::lastPress();
        ASSERT_EQ(failures.size(), c.misses);
        if (c.misses) {
            const std::string message = failures.GetTestPartResult(0).message();
            EXPECT_NE(message.find("another window than the one meant"), std::string::npos) << message;
            EXPECT_NE(message.find(went), std::string::npos) << message;
            EXPECT_NE(message.find("meant for " + describeWindow(below.widget())), std::string::npos) << message;
        }
    }
}

} // namespace
