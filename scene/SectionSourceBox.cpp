// The source box Label4 with its green frame.  An absent source box is never
// hidden: it is parked one twip left of the screen, its top kept.
#include "core/scene/CurrentStep.h"
#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"
#include "scene/SectionControls.h"

namespace ket::scene {

namespace {
constexpr double kParkedLeft = -1; // twips, unscaled
}

template <class W>
void buildSourceBox(W &w) {
    if (currentStep().hasSourceBox()) {
        onControl(w.Label4, show);
        skip([&] { w.Label4.setLeft(scaledX(currentStep().SourceX())); });
        skip([&] { w.Label4.setTop(scaledY(currentStep().SourceY())); });
        skip([&] { w.Label4.setWidth(scaledX(currentStep().SourceWidth())); });
        skip([&] { w.Label4.setHeight(scaledY(currentStep().SourceHeight())); });
    } else {
        shrinkToPoint(w.Label4);
        skip([&] { w.Label4.setLeft(kParkedLeft); });
    }
    fitFrame(w.Shape4, w.Label4);
}

KET_FOR_SCENE_WINDOWS(buildSourceBox);

} // namespace ket::scene
