// The drawn pointer: its redraw, its motion towards a target and the click
// ring at the place it arrived.
#include "core/demo/Arrow.h"
#include "core/demo/PointerMotion.h"
#include "core/state/ModData.h"
#include "demo/FrmYanShi.h"

namespace {

constexpr double kRingOffset = 180; // twips, unscaled: the ring round the pointer's point

void placeLine(forms::Line &l, const ket::demo::Segment &s) {
    l.setX1(s.x1);
    l.setY1(s.y1);
    l.setX2(s.x2);
    l.setY2(s.y2);
}

} // namespace

// Raised on every redraw, so the demonstration stays above every window.
void FrmYanShi::pointMove() {
    setTopMost(true);
    raiseWindow(true);
    const ket::demo::Arrow a = ket::demo::arrowAt(PtX, PtY, ModData.ScaleX, ModData.ScaleY);
    for (int i = 0; i < int(a.outline.size()); ++i) placeLine(LPoint[i], a.outline[size_t(i)]);
    for (int i = 0; i < int(a.fill.size()); ++i) placeLine(LPoinB[i], a.fill[size_t(i)]);
}

void FrmYanShi::stepPointer() {
    PtX += StepX;
    PtY += StepY;
    pointMove();
}

bool FrmYanShi::pointerArrived() const {
    return ket::demo::pointerArrived(PtX, PtY, TgtX, TgtY, StepLen, ModData.ScaleX);
}

void FrmYanShi::aimPointer() {
    const ket::demo::PointerAim aim = ket::demo::aimPointer(PtX, PtY, TgtX, TgtY);
    StepLen = aim.stepLen;
    StepX = aim.stepX;
    StepY = aim.stepY;
}

void FrmYanShi::aimAtCentreOf(const forms::Control &c) {
    TgtX = ket::demo::centreCoordinate(c.Left(), c.Width());
    TgtY = ket::demo::centreCoordinate(c.Top(), c.Height());
    aimPointer();
}

// The shared tick of the movers: one step, then the arrival test.
bool FrmYanShi::moverArrived() {
    stepPointer();
    return pointerArrived();
}

void FrmYanShi::ringToPointer() { Shape5.Move(PtX - kRingOffset, PtY - kRingOffset); }
