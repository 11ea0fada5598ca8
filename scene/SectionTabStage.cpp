#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"

namespace ket::scene {

template <class W>
void buildTabStage(W &) {}

KET_FOR_SCENE_WINDOWS(buildTabStage);

} // namespace ket::scene
