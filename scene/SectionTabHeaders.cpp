#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"

namespace ket::scene {

template <class W>
void layOutTabHeaders(W &) {}

KET_FOR_SCENE_WINDOWS(layOutTabHeaders);

} // namespace ket::scene
