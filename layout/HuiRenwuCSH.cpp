// The task pane's link spots (HuiRenwuCSH), for the pane of the current step.
#include "layout/LayoutRoutines.h"

#include "core/layout/LayoutDifferences.h"
#include "core/layout/TaskPaneLayout.h"
#include "core/scene/CurrentStep.h"
#include "layout/PlaceSpots.h"
#include "scene/SceneWindows.h"

namespace ket::layout {
namespace {

template <class W>
void layOutTaskPane(W &w) {
    constexpr const LayoutDifferences &d = layoutDifferences(W::kSceneWindow);
    const Scale s = currentScale();
    Point origin;
    if constexpr (d.spotsOnWindow) origin = placeOf(w.PicHui);
    placeSpots(w.LblZHU, taskPaneSpots(paneNumber(scene::currentStep().text()), s, origin));
    w.ImgHui.setHeight(kTaskPaneHighlightHeight * s.y);
}

} // namespace
} // namespace ket::layout

void ket::layout::HuiRenwuCSH(FrmMain &w) { layOutTaskPane(w); }
void ket::layout::HuiRenwuCSH(FrmYanShi &w) { layOutTaskPane(w); }
