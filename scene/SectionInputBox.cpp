#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"

namespace ket::scene {

template <class W>
void buildInputBox(W &) {}

KET_FOR_SCENE_WINDOWS(buildInputBox);

} // namespace ket::scene
