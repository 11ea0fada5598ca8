// How a demonstration ends: at its end record or when the viewer aborts it,
// the window goes and the desktop and the panel come back with the question
// loaded afresh.
#include "common/Numbers.h"
#include "desktop/FrmMain.h"
#include "frontend/ModData.h"
#include "layout/FrmYanShi.h"
#include "panel/FrmTm.h"

using forms::skip;

namespace {

constexpr double kOffStage = -500;   // twips, unscaled
constexpr int kEndTicks = 4;         // on the shared tick counter
constexpr int kEnter = 13;
constexpr int kSpace = 32;
constexpr int kEscape = 27;

} // namespace

void FrmYanShi::wirePlayer() {
    DblClick = [this] { Form_DblClick(); };
    for (forms::Image *image : {&Image1, &Image2, &Image3, &Image4, &Image5})
        image->DblClick = [this] { Form_DblClick(); };
    KeyUp = [this](int &KeyCode, int Shift) { Form_KeyUp(KeyCode, Shift); };
    TimEnd.Tick = [this] { TimEnd_Timer(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    Timer3.Tick = [this] { Timer3_Timer(); };
    Timer4.Tick = [this] { Timer4_Timer(); };
    Timer5.Tick = [this] { Timer5_Timer(); };
    Timer6.Tick = [this] { Timer6_Timer(); };
    Timer7.Tick = [this] { Timer7_Timer(); };
    Timer8.Tick = [this] { Timer8_Timer(); };
    Timer9.Tick = [this] { Timer9_Timer(); };
    TimerRM.Tick = [this] { TimerRM_Timer(); };
    TimerRS.Tick = [this] { TimerRS_Timer(); };
    TimerStart.Tick = [this] { TimerStart_Timer(); };
}

// Nothing else stops here: the demonstration runs on until TimEnd acts.
void FrmYanShi::Form_DblClick() { TimEnd.setEnabled(true); }

void FrmYanShi::Form_KeyUp(int KeyCode, int) {
    if (KeyCode == kEnter || KeyCode == kSpace || KeyCode == kEscape) TimEnd.setEnabled(true);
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
