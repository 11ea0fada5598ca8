#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"

namespace ket::scene {

template <class W>
void buildImageSlots(W &) {}

KET_FOR_SCENE_WINDOWS(buildImageSlots);

} // namespace ket::scene
