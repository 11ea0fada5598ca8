// The demonstration's TypeCell step shows the empty formula-bar strip Text4
// beside Text1, which keeps the typing.  The cell hint's phrase is the
// typing hint's own (applied once, there).
#include "core/scene/CurrentStep.h"
#include "core/scene/TypingVariants.h"
#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"
#include "scene/SectionControls.h"

namespace ket::scene {

template <class W>
void buildCellStrip(W &w) {
    if (typingBoxFor(currentStep().ActionCode(), W::kSceneWindow) != TypingBox::CellStrip) {
        onControl(w.Text4, hide);
        return;
    }
    skip([&] { w.Text1.setSelLength(0); });
    frameFollowsHint(w);
    placeAt(w.Text4, scaled(kCellStripDesign, sceneScale()));
    onControl(w.Text4, [](auto &t) { t.setFontSize(scaledX(kCellStripPoints)); });
    onControl(w.Text4, show);
}

KET_FOR_SCENE_WINDOWS(buildCellStrip);

} // namespace ket::scene
