// A window that unloads itself from its own tick: nothing of it ticks
// afterwards, not even a tick that was due at the same moment.
#include "forms/FormRef.h"
#include "testsupport/TestRig.h"
#include "forms/Timer.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

std::vector<QString> ticks;

struct FrmStart : Form {
    Timer Timer1{this, 100, true};
    Timer Timer2{this, 100, true};  // due together with Timer1, started after it
    FrmStart();
};
FormRef<FrmStart> FrmStart_;

FrmStart::FrmStart() {
    Timer1.Tick = [this] {
        ticks.push_back("Timer1");
        FrmStart_.Unload();
        Timer1.setEnabled(false);  // the handler goes on after its unload
        Timer1.setEnabled(true);
        Timer2.setInterval(10);
    };
    Timer2.Tick = [] { ticks.push_back("Timer2"); };
}

TEST(TimerUnload, TicksDueForAnUnloadedWindowAreDropped) {
    TestRig rig;
    ticks.clear();
    FrmStart_->Show();
    rig.clock.advance(1000);
    EXPECT_EQ(ticks, (std::vector<QString>{"Timer1"}));
    EXPECT_FALSE(FrmStart_.exists());

    FrmStart_->Show();  // a new window ticks on its own time
    rig.clock.advance(100);
    EXPECT_EQ(ticks, (std::vector<QString>{"Timer1", "Timer1"}));
}

TEST(TimerUnload, SwitchingATimerOffAndOnRestartsItsPeriod) {
    TestRig rig;
    ticks.clear();
    FrmStart &f = *FrmStart_;
    f.Timer1.setEnabled(false);
    rig.clock.advance(60);
    f.Timer2.setEnabled(false);
    f.Timer2.setEnabled(true);  // due at 160, not 100
    rig.clock.advance(99);
    EXPECT_TRUE(ticks.empty());
    rig.clock.advance(1);
    EXPECT_EQ(ticks, (std::vector<QString>{"Timer2"}));
}

} // namespace
