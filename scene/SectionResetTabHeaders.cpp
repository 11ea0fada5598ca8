// Every tab header and the dialog button start each build as a one-twip
// label just outside the window's top-left corner, so nothing of an earlier
// step's dialog can be clicked.
#include "core/scene/TabLayout.h"
#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"
#include "scene/SectionControls.h"

namespace ket::scene {

template <class W>
void resetTabHeaders(W &w) {
    const Rect parked = parkedHeader(sceneScale());
    for (int n = 0; n <= kTabHeaders; ++n) {
        skip([&] { w.LblXXK[n].setHeight(parked.height); });
        skip([&] { w.LblXXK[n].setWidth(parked.width); });
        skip([&] { w.LblXXK[n].setLeft(parked.left); });
        skip([&] { w.LblXXK[n].setTop(parked.top); });
        skip([&] { w.LblXXK[n].setCaption(QString()); });
    }
}

KET_FOR_SCENE_WINDOWS(resetTabHeaders);

} // namespace ket::scene
