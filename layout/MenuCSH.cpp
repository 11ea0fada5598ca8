// The menu bar of the application windows "A" to "G" (MenuCSH): the bar
// picture's place and its ten title spots.
#include "layout/LayoutRoutines.h"

#include "core/layout/MenuBarLayout.h"
#include "core/scene/CurrentStep.h"
#include "layout/PlaceSpots.h"
#include "scene/SceneWindows.h"

namespace ket::layout {
namespace {

template <class W>
void layOutMenuBar(W &w) {
    const MenuBarLayout layout = menuBarLayout(W::kSceneWindow, scene::currentStep().text(), currentScale());
    w.PicMenu.Move(layout.bar.x, layout.bar.y);
    placeSpots(w.LblZHU, layout.spots);
}

} // namespace
} // namespace ket::layout

void ket::layout::MenuCSH(FrmMain &w) { layOutMenuBar(w); }
void ket::layout::MenuCSH(FrmYanShi &w) { layOutMenuBar(w); }
