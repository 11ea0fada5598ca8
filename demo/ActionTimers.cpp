// The demonstration's action timers: typing, the picture drag, the pause,
// the click ring, the movers to menu rows and drawn-menu entries, and the
// fallback after a third-level row.
#include "common/Numbers.h"
#include "core/demo/DrawnMenus.h"
#include "core/demo/PointerMotion.h"
#include "core/state/ModData.h"
#include "demo/FrmYanShi.h"
#include "core/scene/CurrentStep.h"

using forms::skip;

namespace {

constexpr int kPauseTicks = 5;
constexpr int kBlinkTicks = 3;
constexpr int kFallbackTicks = 3;

QString actionCode() { return ket::scene::currentStep().ActionCode(); }

void countTick(std::int16_t &counter) { counter = ket::toInt16(counter + 1.0); }

} // namespace

void FrmYanShi::Timer1_Timer() {
    if (ModData.DemoRunning == 0) {
        skip([&] { Timer1.setEnabled(false); });
        return;
    }
    skip([&] { countTick(TypedLen); });
    QString code;
    skip([&] { code = actionCode(); });
    // Selecting a text types nothing and ends at once.
    if (code != u"0023") {
        forms::TextBox &box = code == u"0021" ? Text2 : Text1;
        skip([&] { box.setText(TypeText.left(TypedLen)); });
        skip([&] { box.setSelStart(TypedLen); });
        if (TypedLen < TypeText.size()) return;
    }
    TypedLen = 0;
    skip([&] { Timer1.setEnabled(false); });
    if (code == u"0022" || code == u"0026") {
        // The typing is followed by a click on the target box.
        skip([&] { aimAtCentreOf(Label1); });
        skip([&] { Shape4.setLeft(ket::demo::kSecondPhaseLeft); });
        skip([&] { Timer2.setEnabled(true); });
        return;
    }
    skip([&] { doNext(); });
}

// The picture rides centred on the pointer and stays where it stopped.
void FrmYanShi::Timer3_Timer() {
    if (ModData.DemoRunning == 0) return;
    stepPointer();
    Image5.Move(PtX - Image5.Width() / 2, PtY - Image5.Height() / 2);
    if (!pointerArrived()) return;
    doNext();
    Timer3.setEnabled(false);
}

void FrmYanShi::Timer4_Timer() {
    countTick(TickCount);
    if (TickCount < kPauseTicks) return;
    TickCount = 0;
    Timer4.setEnabled(false);
    doNext();
}

// Shown on even counts: from 0 the ring is seen for one tick.
void FrmYanShi::Timer5_Timer() {
    if (ModData.DemoRunning == 0) return;
    Shape5.setVisible(TickCount % 2 == 0);
    countTick(TickCount);
    if (TickCount < kBlinkTicks) return;
    TickCount = 0;
    Shape5.setVisible(false);
    Timer5.setEnabled(false);
}

// The shared start of the guarded movers' ticks.
bool FrmYanShi::moverTick() {
    if (ModData.DemoRunning == 0) return false;
    bool arrived = false;
    skip([&] { arrived = moverArrived(); });
    return arrived;
}

void FrmYanShi::blinkRing(bool restartCount) {
    skip([&] { ringToPointer(); });
    if (restartCount) TickCount = 0;
    skip([&] { Timer5.setEnabled(true); });
}

void FrmYanShi::Timer6_Timer() {
    if (!moverTick()) return;
    blinkRing(true);
    skip([&] { Timer6.setEnabled(false); });
    skip([&] { DemoLbl1JClick(Idx1J); });
}

void FrmYanShi::Timer7_Timer() {
    if (!moverTick()) return;
    blinkRing(true);
    skip([&] { Timer7.setEnabled(false); });
    skip([&] { DemoLbl2JClick(Idx2J); });
}

// The counter is not restarted here: the ring and the fallback share it.
void FrmYanShi::Timer8_Timer() {
    if (!moverTick()) return;
    blinkRing(false);
    skip([&] { Timer8.setEnabled(false); });
    skip([&] { Timer9.setEnabled(true); });
    skip([&] { DemoLbl3JClick(Idx3J); });
}

// Ends the step when the third-level click did not.
void FrmYanShi::Timer9_Timer() {
    if (ModData.DemoRunning == 0) return;
    skip([&] { countTick(TickCount); });
    if (TickCount < kFallbackTicks) return;
    TickCount = 0;
    skip([&] { doNext(); });
    skip([&] { Timer9.setEnabled(false); });
}

// A row of items ends the step; a cascade row opens its submenu.
void FrmYanShi::TimerRM_Timer() {
    if (!moverTick()) return;
    int row = 0;
    skip([&] { row = ket::demo::menuDigits(actionCode()).row; });
    if (ket::demo::listSlot(row)) {
        blinkRing(false);
        skip([&] { TimerRM.setEnabled(false); });
        skip([&] { doNext(); });
    } else {
        skip([&] { TimerRM.setEnabled(false); });
        skip([&] { RightKeySub(); });
    }
    skip([&] { TimerRM.setEnabled(false); });
}

void FrmYanShi::TimerRS_Timer() {
    if (!moverTick()) return;
    blinkRing(false);
    skip([&] { TimerRS.setEnabled(false); });
    skip([&] { doNext(); });
}
