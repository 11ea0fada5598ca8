#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"

namespace ket::scene {

template <class W>
void buildSourceBox(W &) {}

KET_FOR_SCENE_WINDOWS(buildSourceBox);

} // namespace ket::scene
