#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"

namespace ket::scene {

template <class W>
void buildTypingHint(W &) {}

KET_FOR_SCENE_WINDOWS(buildTypingHint);

} // namespace ket::scene
