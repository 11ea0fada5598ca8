// DoubleXXK: the headers of a dialog of more than six tabs on two rows, the
// row of the chosen tab in front (lower).  Only the tops move.
#include "core/scene/TabLayout.h"
#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"
#include "scene/SectionControls.h"

#include <algorithm>
#include <vector>

namespace ket::scene {

template <class W>
void layOutTabHeaders(W &w) {
    const int count = std::clamp<int>(w.TabCount, 0, kTabHeaders);
    std::vector<Rect> headers(static_cast<size_t>(count) + 1);
    for (int i = 1; i <= count; ++i) headers[i] = rectOf(w.LblXXK[i]);
    doubleXXK(headers, count, w.FrontRow, w.TabTemplate, w.HostY, sceneScale());
    for (int i = 1; i <= count; ++i) skip([&] { w.LblXXK[i].setTop(headers[i].top); });
}

KET_FOR_SCENE_WINDOWS(layOutTabHeaders);

} // namespace ket::scene
