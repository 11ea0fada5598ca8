#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"

namespace ket::scene {

template <class W>
void breakHintLines(W &) {}

KET_FOR_SCENE_WINDOWS(breakHintLines);

} // namespace ket::scene
