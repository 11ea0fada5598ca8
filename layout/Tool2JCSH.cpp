// The rows of an open cascade (Tool2JCSH); on the demonstration window then
// the aim at the row its path clicks.
#include "layout/HotSpots.h"
#include "layout/LayoutDifferences.h"
#include "layout/MenuLayout.h"
#include "layout/MenuRowAim.h"
#include "layout/PlaceSpots.h"
#include "scene/SceneWindows.h"

namespace ket::layout {
namespace {

template <class W>
void layOutSecondLevel(W &w) {
    constexpr const LayoutDifferences &d = layoutDifferences(W::kSceneWindow);
    guarded([&] { w.Img2J.setPicture(forms::Picture()); });
    Rows rows = secondLevelRows(W::kSceneWindow, subMenuKey(w.ZhuCode, w.Idx1J), currentScale());
    if constexpr (d.spotsOnWindow) shiftRows(rows, placeOf(w.Pic2J));
    placeRows(w.Lbl2J, rows, guarded);
    if constexpr (d.aimsAtRow) aimAtMenuRow(w, rows, w.Idx2J, w.Timer7);
}

} // namespace
} // namespace ket::layout

void FrmMain::Tool2JCSH() { ket::layout::layOutSecondLevel(*this); }
void FrmYanShi::Tool2JCSH() { ket::layout::layOutSecondLevel(*this); }
