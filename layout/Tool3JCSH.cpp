// The rows of the one third-level menu (Tool3JCSH); on the demonstration
// window then the aim at the row its path clicks.
#include "layout/LayoutRoutines.h"

#include "core/layout/LayoutDifferences.h"
#include "layout/MenuRowAim.h"
#include "layout/MenuRowPlacement.h"
#include "layout/PlaceSpots.h"
#include "scene/SceneWindows.h"

namespace ket::layout {
namespace {

// No row is parked first: the same nine rows serve every third level.
template <class W>
void layOutThirdLevel(W &w) {
    constexpr const LayoutDifferences &d = layoutDifferences(W::kSceneWindow);
    if constexpr (requires { w.Img3J; }) guarded([&] { w.Img3J.setPicture(forms::Picture()); });
    const Rows rows = placeMenuRows<W>(thirdLevelRows(W::kSceneWindow, currentScale()), w.Pic3J, w.Lbl3J);
    if constexpr (d.aimsAtRow) aimAtMenuRow(w, rows, w.Idx3J, w.Timer8);
}

} // namespace
} // namespace ket::layout

void ket::layout::Tool3JCSH(FrmMain &w) { layOutThirdLevel(w); }
void ket::layout::Tool3JCSH(FrmYanShi &w) { layOutThirdLevel(w); }
