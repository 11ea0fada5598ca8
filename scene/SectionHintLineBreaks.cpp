// Near the end of the build every "|" left in the hint becomes a line break.
#include "core/scene/HintText.h"
#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"
#include "scene/SectionControls.h"

namespace ket::scene {

template <class W>
void breakHintLines(W &w) {
    skip([&] { w.LHelp.setCaption(withLineBreaks(w.LHelp.Caption())); });
}

KET_FOR_SCENE_WINDOWS(breakHintLines);

} // namespace ket::scene
