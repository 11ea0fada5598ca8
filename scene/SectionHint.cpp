#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"

namespace ket::scene {

template <class W>
void buildHint(W &) {}

KET_FOR_SCENE_WINDOWS(buildHint);

} // namespace ket::scene
