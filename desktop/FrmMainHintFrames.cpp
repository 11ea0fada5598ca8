// Hand-holding: one tick after every build, and after the panel's
// hand-holding button, red frames go around the spots where the step's
// click paths begin.  They show only while the hint does.
#include "desktop/FrmMain.h"

#include "core/desktop/HintFrames.h"
#include "core/scene/ActionSlot.h"
#include "core/scene/CurrentStep.h"
#include "scene/SceneStatements.h"

using ket::desktop::FrameFit;
using ket::desktop::HintFrame;
using ket::scene::scaledX;
using ket::scene::scaledY;

namespace {

struct FrameAndPanel {
    forms::Shape *frame;
    forms::PictureBox *panel; // nullptr: the frame lies on the window
};

} // namespace

void FrmMain::TimerDisFK_Timer() {
    const auto frameOf = [this](HintFrame f) -> FrameAndPanel {
        switch (f) {
        case HintFrame::ShapeMenu: return {&ShapeMenu, &PicMenu};
        case HintFrame::ShapeTool: return {&ShapeTool, &PicTool};
        case HintFrame::ShapeHui: return {&ShapeHui, &PicHui};
        case HintFrame::ShapeCtrl: return {&ShapeCtrl, &PicCtrl};
        case HintFrame::ShapeTable: return {&ShapeTable, &PicTable};
        case HintFrame::ShapeStart: return {&ShapeStart, nullptr};
        case HintFrame::ShapeMyPc: return {&ShapeMyPc, &PicMyPc};
        case HintFrame::None: break;
        }
        return {nullptr, nullptr};
    };
    for (forms::Shape *s : {&ShapeMenu, &ShapeTool, &ShapeHui, &ShapeCtrl, &ShapeTable, &ShapeStart, &ShapeMyPc})
        s->setVisible(false);

    const auto lay = [&](const QString &slot, bool preMarkCounts) {
        if (!ket::desktop::slotLaysFrame(slot, preMarkCounts)) return;
        const int n = ket::desktop::frameNumber(QStringView(slot).mid(1, 2));
        const ket::desktop::FramePlacement where = ket::desktop::framePlacement(n);
        const FrameAndPanel f = frameOf(where.frame);
        if (!f.frame) return;
        constexpr int inset = ket::desktop::kFrameInset;
        switch (where.fit) {
        case FrameFit::Spot: {
            const forms::Label &spot = LblZHU[n];
            f.frame->Move(spot.Left(), spot.Top(), spot.Width(), spot.Height());
            break;
        }
        case FrameFit::WholePanel:
            f.frame->Move(scaledX(inset), scaledY(inset), f.panel->Width() - scaledX(2 * inset),
                          f.panel->Height() - scaledY(2 * inset));
            break;
        case FrameFit::StartButton: {
            constexpr ket::desktop::DesignRect r = ket::desktop::kStartButtonFrame;
            f.frame->Move(scaledX(r.left), scaledY(r.top), scaledX(r.width), scaledY(r.height));
            break;
        }
        }
        f.frame->setVisible(LHelp.Visible());
    };
    const ket::scene::StepRecord rec = ket::scene::currentStep();
    // Slot A decides over B and B over C where two fall to the same frame.
    forms::skip([&] { lay(rec.SlotC().text(), true); });
    forms::skip([&] { lay(rec.SlotB().text(), true); });
    forms::skip([&] { lay(rec.SlotA().text(), false); });
    TimerDisFK.setEnabled(false);
}
