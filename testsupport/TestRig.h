#pragma once
// Everything a test of windows needs, in one object:
//   forms::TestRig rig;          // offscreen Qt, 96 DPI 1024x768 screen,
//                                // virtual clock, scripted dialogs and drag,
//                                // recorded run-time errors and program end
//   rig.dialogs.answer(forms::vbYes);
//   rig.clock.advance(100);
//   EXPECT_TRUE(rig.fatalErrors.empty());
// Input goes through the window system: testsupport/Input.h.
// On destruction every window is discarded and the real services return.
#include "forms/Guard.h"
#include "testsupport/Input.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/ScriptedDrag.h"
#include "testsupport/VirtualClock.h"

#include <vector>

namespace forms {

// A QApplication on the offscreen platform, made once for the whole test run.
void ensureApplication();

class TestRig {
public:
    explicit TestRig(double dpi = 96, int widthPx = 1024, int heightPx = 768);
    ~TestRig();
    TestRig(const TestRig &) = delete;
    TestRig &operator=(const TestRig &) = delete;

    VirtualClock clock;
    ScriptedDialogs dialogs;
    ScriptedDrag drag;
    std::vector<ket::RuntimeError> fatalErrors;
    std::vector<int> endCodes;

private:
    Scheduler *oldScheduler_;
    DialogService *oldDialogs_;
    DragDriver *oldDrag_;
    FatalHandler oldFatal_;
    EndHandler oldEnd_;
};

} // namespace forms
