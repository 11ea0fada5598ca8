// Headless, a restack has no stack of windows to change: it once printed
// "This plugin does not support raise()" for every window it raised, and Qt
// prints it again for every tool window it shows, hundreds of lines that
// buried what a failing test printed.
#include "forms/FormRef.h"
#include "testsupport/TestRig.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdio>
#include <string>

using namespace forms;

namespace {

struct FrmDesk : Form {};
struct FrmPanel : Form {
    FrmPanel() {
        setShowInTaskbar(false);  // a tool window
        setTopMost(true);
    }
};
FormRef<FrmDesk> FrmDesk_;
FormRef<FrmPanel> FrmPanel_;

// What the run printed, a line of its own at the end for the check.
class PrintsNoRaiseWarning : public ::testing::MatcherInterface<const std::string &> {
public:
    bool MatchAndExplain(const std::string &printed, ::testing::MatchResultListener *) const override {
        return printed.find("does not support raise()") == std::string::npos && printed.find("restacked") != std::string::npos;
    }
    void DescribeTo(std::ostream *os) const override { *os << "a restack that printed no raise warning"; }
};

TEST(Stacking, HeadlessRestacksPrintNoRaiseWarning) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh program: its own application
    EXPECT_EXIT(
        {
            TestRig rig;
            if (QGuiApplication::platformName() != "offscreen") std::_Exit(2);
            FrmDesk_->Show();
            FrmPanel_->Show();
            FrmDesk_->raiseWindow();
            FrmDesk_->raiseWindow(false);
            FrmPanel_->Hide();
            FrmPanel_->Show();
            std::fputs("restacked\n", stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), ::testing::Matcher<const std::string &>(new PrintsNoRaiseWarning));
}

} // namespace
