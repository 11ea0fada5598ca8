#include "forms/Dialogs.h"
#include "forms/FormRef.h"
#include "forms/Timer.h"
#include "testsupport/TestRig.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

struct FrmClock : Form {
    Timer TimeKS{this, 1000, true};
    Timer Timer2{this, 100, false};
    std::vector<QString> ticks;
    FrmClock() {
        TimeKS.Tick = [this] { ticks.push_back("ks"); };
        Timer2.Tick = [this] {
            ticks.push_back("t2");
            Timer2.setEnabled(false);  // a one-shot: the tick switches itself off
        };
    }
};
FormRef<FrmClock> FrmClock_;

class Timers : public ::testing::Test {
protected:
    TestRig rig;
};

TEST_F(Timers, FireAtTheirPeriodsInTimeOrder) {
    FrmClock &f = *FrmClock_;
    f.Timer2.setEnabled(true);
    rig.clock.advance(999);
    EXPECT_EQ(f.ticks, (std::vector<QString>{"t2"}));
    rig.clock.advance(1);
    rig.clock.advance(2000);
    EXPECT_EQ(f.ticks, (std::vector<QString>{"t2", "ks", "ks", "ks"}));
}

TEST_F(Timers, EnablingARunningTimerKeepsItsPeriodSettingIntervalRestartsIt) {
    FrmClock &f = *FrmClock_;
    rig.clock.advance(600);
    f.TimeKS.setEnabled(true);  // already on: still due at 1000
    rig.clock.advance(400);
    EXPECT_EQ(f.ticks.size(), 1u);
    rig.clock.advance(600);
    f.TimeKS.setInterval(1000);  // restarts: next tick at 2600, not 2000
    rig.clock.advance(999);
    EXPECT_EQ(f.ticks.size(), 1u);
    rig.clock.advance(1);
    EXPECT_EQ(f.ticks.size(), 2u);
    f.TimeKS.setInterval(0);  // interval 0 never fires
    rig.clock.advance(5000);
    EXPECT_EQ(f.ticks.size(), 2u);
}

TEST_F(Timers, KeepFiringWhileAMessageBoxIsOpen) {
    FrmClock &f = *FrmClock_;
    // The examinee takes 3 s to answer; the countdown goes on meanwhile.
    rig.dialogs.answers.push_back([&](const ScriptedDialogs::Call &) {
        rig.clock.advance(3000);
        return int(vbNo);
    });
    f.Timer2.Tick = [&] {
        f.Timer2.setEnabled(false);
        f.ticks.push_back("asking");
        const int answer = MsgBox("确实要退出考试系统吗？", vbYesNo + vbQuestion + vbDefaultButton2, "Qomv软件");
        f.ticks.push_back(answer == vbNo ? "answered no" : "answered yes");
    };
    f.Timer2.setEnabled(true);
    rig.clock.advance(100);
    EXPECT_EQ(f.ticks, (std::vector<QString>{"asking", "ks", "ks", "ks", "answered no"}));
    ASSERT_EQ(rig.dialogs.calls.size(), 1u);
    EXPECT_EQ(rig.dialogs.calls[0].title, "Qomv软件");
    EXPECT_EQ(rig.dialogs.calls[0].buttons, vbYesNo + vbQuestion + vbDefaultButton2);
}

TEST_F(Timers, DieWithTheirWindow) {
    FrmClock &f = *FrmClock_;
    rig.clock.advance(1000);
    ASSERT_EQ(f.ticks.size(), 1u);
    FrmClock_.Unload();
    rig.clock.advance(10000);
    EXPECT_EQ(f.ticks.size(), 1u);  // the window object still exists (destroyed later), its timers do not tick
    destroyPending();
    EXPECT_EQ(rig.clock.running(), 0);
}

TEST(MessageBoxes, EmptyTitleIsTheApplicationTitleAndNoScriptGivesTheDefault) {
    TestRig rig;
    const QString old = appTitle();
    setAppTitle("VarnostBelmarq 计算机模块");
    EXPECT_EQ(MsgBox("x", vbYesNo + vbDefaultButton2), vbNo);
    EXPECT_EQ(MsgBox("y"), vbOK);
    EXPECT_EQ(rig.dialogs.calls[0].title, "VarnostBelmarq 计算机模块");
    setAppTitle(old);
    EXPECT_EQ(msgBoxDefault(vbYesNoCancel + vbDefaultButton3), vbCancel);
}

} // namespace

namespace {

// The program's own modal loop on real timers: Show(vbModal) returns when
// the window hides, and the timers of other windows tick meanwhile.
struct FrmCover : Form {
    Timer Timer1{this, 5, true};
    int ticks = 0;
    FrmCover() {
        Timer1.Tick = [this] { ++ticks; };
    }
};

// Hides once the cover has ticked twice, or after about five seconds when
// it never does, so a loaded machine cannot fail the test by being slow.
struct FrmAbout : Form {
    Timer Timer1{this, 30, true};
    int ownTicks = 0;
    explicit FrmAbout(const FrmCover &cover) {
        Timer1.Tick = [this, &cover] {
            if (cover.ticks >= 2 || ++ownTicks > 170) Hide();
        };
    }
};

TEST(ModalWindows, ProductionLoopReturnsWhenHiddenWithTimersRunning) {
    TestRig rig;
    setScheduler(nullptr);
    DialogService *scripted = setDialogs(nullptr);
    {
        FrmCover cover;
        FrmAbout about(cover);
        about.Show(vbModal);
        EXPECT_FALSE(about.Visible());
        EXPECT_GE(cover.ticks, 2);
    }
    setDialogs(scripted);
    setScheduler(&rig.clock);
}

} // namespace
