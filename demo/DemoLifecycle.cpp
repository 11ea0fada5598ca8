// How a demonstration ends: at its end record or when the viewer aborts it,
// the window goes and the desktop and the panel come back with the question
// loaded afresh.
#include "common/Numbers.h"
#include "desktop/FrmMain.h"
#include "core/state/ModData.h"
#include "demo/FrmYanShi.h"
#include "panel/FrmTm.h"

using forms::skip;

namespace {

constexpr int kEndTicks = 4; // on the shared tick counter

} // namespace

// Nothing else stops here: the demonstration runs on until TimEnd acts.
void FrmYanShi::Form_DblClick() { TimEnd.setEnabled(true); }

void FrmYanShi::Image_DblClick() { TimEnd.setEnabled(true); }

void FrmYanShi::Form_KeyUp(int &KeyCode, int) {
    if (KeyCode == forms::vbKeyReturn || KeyCode == forms::vbKeySpace || KeyCode == forms::vbKeyEscape) TimEnd.setEnabled(true);
}

// The counter is shared with the pause, the ring and the fallback, so the
// end comes on the tick that brings it to 4, whoever counted before.
void FrmYanShi::TimEnd_Timer() {
    skip([&] { Shape5.Move(kOffStage, kOffStage); });
    skip([&] { TickCount = ket::toInt16(TickCount + 1.0); });
    if (TickCount < kEndTicks) return;
    for (forms::Timer *t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer8, &Timer9})
        skip([&] { t->setEnabled(false); });
    TickCount = 0;
    ModData.StepNo = 1;
    ModData.DemoRunning = 0;
    skip([&] { TimEnd.setEnabled(false); });
    // The window goes from inside its own tick; only the other windows'
    // statements follow.
    skip([&] { FrmYanShi_.Unload(); });
    skip([&] { FrmMain_->Show(); });
    skip([&] { FrmTm_->TimerREDO.setEnabled(true); });
    skip([&] { FrmTm_->Show(); });
}
