#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"

namespace ket::scene {

template <class W>
void resetTabHeaders(W &) {}

KET_FOR_SCENE_WINDOWS(resetTabHeaders);

} // namespace ket::scene
