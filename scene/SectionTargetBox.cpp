#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"

namespace ket::scene {

template <class W>
void buildTargetBox(W &) {}

KET_FOR_SCENE_WINDOWS(buildTargetBox);

} // namespace ket::scene
