#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"

namespace ket::scene {

template <class W>
void buildListBox(W &) {}

KET_FOR_SCENE_WINDOWS(buildListBox);

} // namespace ket::scene
