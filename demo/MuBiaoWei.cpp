// The pointer's first target in each step, and the mover or pause that
// carries the step out.
#include "demo/FrmYanShi.h"

#include "common/Numbers.h"
#include "core/demo/DemoSteps.h"
#include "core/demo/PointerMotion.h"
#include "core/layout/HotSpots.h"
#include "core/scene/CurrentStep.h"
#include "core/state/ModData.h"

namespace {

using ket::demo::FirstTarget;

constexpr double kTypingAim = 300; // twips into the input box, unscaled
// The Start button, where paths into the Start menu begin (design twips).
constexpr double kStartButtonTop = 8520;
constexpr double kStartButtonWidth = 1455;
constexpr double kStartButtonHeight = 450;
constexpr int kFirstStartSpot = 70;
constexpr int kLastStartSpot = 91;

bool onExtraPicture(const QString &zhuCode) { return zhuCode.startsWith(u'S'); }

} // namespace

// No error guard: a failing statement (a spot that names no label) ends the
// choice, the step starts no mover and the viewer can only abort.
void FrmYanShi::MuBiaoWei() {
    if (ModData.DemoRunning == 0) return;
    const ket::scene::StepRecord rec = ket::scene::currentStep();
    const QString code = rec.ActionCode();
    const auto targetCentreOf = [this](const forms::Control &c) {
        TgtX = ket::demo::centreCoordinate(c.Left(), c.Width());
        TgtY = ket::demo::centreCoordinate(c.Top(), c.Height());
    };
    switch (ket::demo::firstTarget(code, ket::demo::selectsTab(rec))) {
    case FirstTarget::TabHeader: targetCentreOf(LblXXK[TabIdx]); break;
    case FirstTarget::TargetBox: targetCentreOf(Label1); break;
    case FirstTarget::SourceBox: targetCentreOf(Label4); break;
    case FirstTarget::TypingBox:
        TgtX = ket::toInt32(Text1.Left() + kTypingAim);
        TgtY = ket::demo::centreCoordinate(Text1.Top(), Text1.Height());
        break;
    case FirstTarget::DragPicture: targetCentreOf(Image5); break;
    case FirstTarget::PathSpot: {
        const int n = ket::layout::spotOfId(ZhuCode);
        forms::Label &spot = LblZHU[n];
        if (onExtraPicture(ZhuCode)) spot.Move(Label1.Left(), Label1.Top(), Label1.Width(), Label1.Height());
        Shape1.Move(spot.Left(), spot.Top(), spot.Width(), spot.Height());
        Shape1.setVisible(true);
        targetCentreOf(spot);
        if (n >= kFirstStartSpot && n <= kLastStartSpot) {
            Shape1.Move(0, kStartButtonTop * ModData.ScaleY, kStartButtonWidth * ModData.ScaleX,
                        kStartButtonHeight * ModData.ScaleY);
            targetCentreOf(Shape1);
        }
        if (onExtraPicture(ZhuCode)) {
            Shape1.Move(Label1.Left(), Label1.Top(), Label1.Width(), Label1.Height());
            targetCentreOf(Shape1);
        }
        break;
    }
    case FirstTarget::KeyPause:
        TickCount = 0;
        TgtX = PtX;
        TgtY = PtY;
        Timer4.setEnabled(true);
        Timer2.setEnabled(false);
        return;
    case FirstTarget::AutoNextPause:
        // The target box was chosen before the pause won; no aim follows.
        targetCentreOf(Label1);
        Timer4.setEnabled(true);
        Timer2.setEnabled(false);
        return;
    case FirstTarget::ListBox: targetCentreOf(LstLA); break;
    case FirstTarget::PreviousTarget: break;
    }
    aimPointer();
    Timer2.setEnabled(true);
}
