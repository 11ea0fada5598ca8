// The X server's input as the tests give it on a busy machine: the clicks of
// a double click reach the program as one.
#include "RealScreenFixture.h"

#include <QApplication>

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

} // namespace
