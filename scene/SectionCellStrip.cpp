#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"

namespace ket::scene {

template <class W>
void buildCellStrip(W &) {}

KET_FOR_SCENE_WINDOWS(buildCellStrip);

} // namespace ket::scene
