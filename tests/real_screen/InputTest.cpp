// The X server's input as the tests give it on a busy machine: the clicks of
// a double click reach the program as one, a click the window manager holds
// back is waited for, and a window the program has just moved is judged
// where the program put it.
#include "RealScreenFixture.h"

#include <QApplication>

#include <chrono>
#include <csignal>
#include <thread>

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

// The server stamps each event with its own time as it takes it in: two
// clicks sent apart are apart by as long as the sender was kept from running
// between them, and a double-click time shorter than any pause a busy
// machine makes shows whether they were.
TEST_F(RealInput, ADoubleClickIsOneHoweverShortTheDoubleClickTime) {
    ClickCounter counter;
    counter.Show();
    waitExposed(counter);
    input::click(*counter.widget());
    ASSERT_EQ(counter.clicks, 1);
    const int interval = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(10);
    input::doubleClick(*counter.widget());
    QApplication::setDoubleClickInterval(interval);
    EXPECT_EQ(counter.doubleClicks, 1);
    EXPECT_EQ(counter.clicks, 2) << "the first click of the two, and no other";
}

// The window manager sees a click first and hands it on in its own time:
// on a busy machine that can take seconds, and the next action comes after
// the click all the same.
TEST_F(RealInput, AClickTheWindowManagerHoldsBackIsWaitedFor) {
    const pid_t wm = static_cast<pid_t>(qEnvironmentVariableIntValue("KET_WM_PID"));
    if (wm <= 0) GTEST_SKIP() << "needs the window manager's process (scripts/xscreen.sh)";
    ClickCounter counter;
    counter.Show();
    waitExposed(counter);
    ASSERT_EQ(kill(wm, SIGSTOP), 0);
    std::thread resume([wm] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        kill(wm, SIGCONT);
    });
    input::click(*counter.widget());
    const int clicks = counter.clicks;
    resume.join();
    EXPECT_EQ(clicks, 1) << "the click had not come when the next action would";
}

// Which window a click reaches is asked of the screen as a person sees it
// once it shows what the program did: a window the program has moved away
// covers nothing where it was, however long the window manager (on a busy
// machine) takes to move it.
TEST_F(RealInput, AWindowTheProgramMovedAwayCoversNothingWhereItWas) {
    const pid_t wm = static_cast<pid_t>(qEnvironmentVariableIntValue("KET_WM_PID"));
    if (wm <= 0) GTEST_SKIP() << "needs the window manager's process (scripts/xscreen.sh)";
    ClickCounter below, above;
    below.Show();
    waitExposed(below);
    above.Move(3000, 3000);
    above.Show();
    waitExposed(above);
    const QPoint under(150, 150); // of `below`, under `above`
    ASSERT_EQ(input::coveringWindow(*below.widget(), under), above.widget());

    // The window manager is held while the program moves the window, and
    // let go a moment later.
    ASSERT_EQ(kill(wm, SIGSTOP), 0);
    above.Move(9000, 6000);
    std::thread resume([wm] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(wm, SIGCONT);
    });
    QWidget *covering = input::coveringWindow(*below.widget(), under);
    resume.join();
    EXPECT_EQ(covering, nullptr) << "the window was judged where it had been";
    EXPECT_EQ(input::coveringWindow(*above.widget()), nullptr);
}

} // namespace
