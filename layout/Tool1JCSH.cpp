// The rows of the open first-level menu (Tool1JCSH); then, on the practice
// desktop, the row the step pre-marks, and on the demonstration window the
// aim at the row its path clicks.
#include "layout/LayoutRoutines.h"

#include "core/layout/LayoutDifferences.h"
#include "core/layout/MenuRowMarks.h"
#include "core/scene/ActionSlot.h"
#include "core/scene/CurrentStep.h"
#include "core/scene/PictureNames.h"
#include "layout/MenuRowAim.h"
#include "layout/MenuRowPlacement.h"
#include "layout/PlaceSpots.h"
#include "scene/PictureCache.h"
#include "scene/SceneWindows.h"

namespace ket::layout {
namespace {

// A "D" slot of the step marks one row of the menu it names.  A mark whose
// row is no row of the menu, or whose picture is missing, stays hidden: left
// alone it would show the last picture at the last place, over a wrong row.
void showPreMark(FrmMain &w) {
    guarded([&] { w.Img1jBK.setVisible(false); });
    const std::optional<PreMark> mark = preMark(scene::currentStep().SlotC().text(), w.ZhuCode);
    if (!mark) return;
    guarded([&] {
        const forms::Picture picture = scene::loadScenePicture(
            scene::interfacePicturePath(w.ExamDataPath, scene::preMarkedRowPicture(mark->pictureCode)));
        w.Img1jBK.Move(w.Lbl1J[mark->row].Left(), w.Lbl1J[mark->row].Top());
        w.Img1jBK.setPicture(picture);
        w.Img1jBK.setVisible(true);
    });
}

template <class W>
void layOutFirstLevel(W &w) {
    constexpr const LayoutDifferences &d = layoutDifferences(W::kSceneWindow);
    guarded([&] { w.Img1J.setPicture(forms::Picture()); });
    const Rows rows = placeMenuRows<W>(firstLevelRows(W::kSceneWindow, w.ZhuCode, currentScale()), w.Pic1J, w.Lbl1J);
    if constexpr (d.preMarksRow) showPreMark(w);
    if constexpr (d.aimsAtRow) aimAtMenuRow(w, rows, w.Idx1J, w.Timer6);
}

} // namespace
} // namespace ket::layout

void ket::layout::Tool1JCSH(FrmMain &w) { layOutFirstLevel(w); }
void ket::layout::Tool1JCSH(FrmYanShi &w) { layOutFirstLevel(w); }
