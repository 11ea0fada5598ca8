// The rows of an open cascade (Tool2JCSH); on the demonstration window then
// the aim at the row its path clicks.
#include "layout/LayoutRoutines.h"

#include "core/layout/HotSpots.h"
#include "core/layout/LayoutDifferences.h"
#include "layout/MenuRowAim.h"
#include "layout/MenuRowPlacement.h"
#include "layout/PlaceSpots.h"
#include "scene/SceneWindows.h"

namespace ket::layout {
namespace {

template <class W>
void layOutSecondLevel(W &w) {
    constexpr const LayoutDifferences &d = layoutDifferences(W::kSceneWindow);
    guarded([&] { w.Img2J.setPicture(forms::Picture()); });
    const Rows rows = placeMenuRows<W>(secondLevelRows(W::kSceneWindow, subMenuKey(w.ZhuCode, w.Idx1J), currentScale()),
                                       w.Pic2J, w.Lbl2J);
    if constexpr (d.aimsAtRow) aimAtMenuRow(w, rows, w.Idx2J, w.Timer7);
}

} // namespace
} // namespace ket::layout

void ket::layout::Tool2JCSH(FrmMain &w) { layOutSecondLevel(w); }
void ket::layout::Tool2JCSH(FrmYanShi &w) { layOutSecondLevel(w); }
