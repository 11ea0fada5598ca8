// The pointer's target for the current step of the demonstration.
#include "demo/FrmYanShi.h"

#include "common/Numbers.h"
#include "core/scene/ActionCode.h"
#include "core/scene/CurrentStep.h"
#include "core/state/ModData.h"

#include <cmath>

namespace {
constexpr double kTicksPerMove = 15;
constexpr double kTypingAim = 300; // twips right of the input box's left

QPointF centreOf(const forms::Control &c) { return {c.Left() + c.Width() / 2, c.Top() + c.Height() / 2}; }
} // namespace

// No error guard: a failing statement ends the aim and the build goes on.
void FrmYanShi::MuBiaoWei() {
    if (ModData.DemoRunning == 0) return;
    const QString code = ket::scene::currentStep().ActionCode();
    if (code.startsWith(u'6') || code == ket::scene::kAutoNextCode) {
        Timer4.setEnabled(true);
        Timer2.setEnabled(false);
        return;
    }
    QPointF target = centreOf(Label1);
    if (ket::scene::isDragCode(code)) target = centreOf(Label4);
    else if (ket::scene::shrinksBoxes(code)) target = centreOf(Image5);
    else if (ket::scene::isListPick(code)) target = centreOf(LstLA);
    else if (ket::scene::isTypingCode(code)) target = {Text1.Left() + kTypingAim, Text1.Top()};
    TgtX = ket::toInt32(target.x());
    TgtY = ket::toInt32(target.y());
    const double dx = TgtX - PtX;
    const double dy = TgtY - PtY;
    StepLen = std::hypot(dx, dy) / kTicksPerMove;
    StepX = ket::toInt16(dx / kTicksPerMove);
    StepY = ket::toInt16(dy / kTicksPerMove);
    Timer2.setEnabled(true);
}
