#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"

namespace ket::scene {

template <class W>
void buildTypingVariants(W &) {}

KET_FOR_SCENE_WINDOWS(buildTypingVariants);

} // namespace ket::scene
