#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"

namespace ket::scene {

template <class W>
void checkFrameAndCursor(W &) {}

KET_FOR_SCENE_WINDOWS(checkFrameAndCursor);

} // namespace ket::scene
