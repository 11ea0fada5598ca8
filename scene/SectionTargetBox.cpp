// The target box Label1 with its red frame, and the design size kept for tab
// steps.  No target (twenty "0") hides the box where it was; a target without
// height is a visible point without a frame.
#include "core/scene/CurrentStep.h"
#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"
#include "scene/SectionControls.h"

namespace ket::scene {

template <class W>
void buildTargetBox(W &w) {
    shrinkToPoint(w.Label1);
    if (currentStep().hasTargetBox()) {
        onControl(w.Label1, show);
        skip([&] { w.Label1.setLeft(scaledX(currentStep().TargetX())); });
        skip([&] { w.Label1.setTop(scaledY(currentStep().TargetY())); });
        skip([&] { w.Lbl1W = currentStep().TargetWidth(); });
        skip([&] { w.Label1.setWidth(scaledX(currentStep().TargetWidth())); });
        skip([&] { w.Lbl1H = currentStep().TargetHeight(); });
        skip([&] {
            if (currentStep().TargetHeight() != 0) w.Label1.setHeight(scaledY(currentStep().TargetHeight()));
        });
    } else {
        onControl(w.Label1, hide);
        onControl(w.Shape1, hide);
    }
    if (w.Lbl1H == 0) {
        shrinkToPoint(w.Label1);
        onControl(w.Shape1, hide);
    }
    fitFrame(w.Shape1, w.Label1);
}

KET_FOR_SCENE_WINDOWS(buildTargetBox);

} // namespace ket::scene
