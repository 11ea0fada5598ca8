// The task pane's link spots (HuiRenwuCSH), for the pane of the current step.
#include "core/layout/LayoutDifferences.h"
#include "layout/PlaceSpots.h"
#include "core/layout/TaskPaneLayout.h"
#include "core/scene/CurrentStep.h"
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

void FrmMain::HuiRenwuCSH() { ket::layout::layOutTaskPane(*this); }
void FrmYanShi::HuiRenwuCSH() { ket::layout::layOutTaskPane(*this); }
