#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"

namespace ket::scene {

template <class W>
void buildExtraPicture(W &) {}

KET_FOR_SCENE_WINDOWS(buildExtraPicture);

} // namespace ket::scene
