// The Control Panel's spots (CtrlCSH) in its category or classic view; on
// the practice desktop also the view's picture.
#include "layout/LayoutRoutines.h"

#include "core/layout/ControlPanelLayout.h"
#include "core/layout/LayoutDifferences.h"
#include "core/layout/PanelLayout.h"
#include "core/scene/CurrentStep.h"
#include "core/scene/PictureNames.h"
#include "forms/Picture.h"
#include "layout/PlaceSpots.h"
#include "scene/PictureCache.h"
#include "scene/SceneWindows.h"

namespace ket::layout {
namespace {

// A view whose picture is missing still gets its spots: were the layout to
// stop at the picture, the spots of the previous view would stay clickable
// over whatever the panel shows now.  So the panel is emptied, the miss is
// logged, and the spots are placed for the view all the same.
void showControlPanelPicture(FrmMain &w) {
    w.PicCtrl.Move(0, panelPlace(Panel::PicCtrl).y * currentScale().y);
    const QString path = scene::interfacePicturePath(
        w.ExamDataPath, scene::controlPanelPicture(scene::currentStep().ObjectVariant()));
    try {
        w.PicCtrl.setPicture(scene::loadScenePicture(path));
    } catch (const RuntimeError &e) {
        w.PicCtrl.setPicture(forms::Picture());
        qWarning("Control Panel picture not shown, its spots are placed all the same: %s", qPrintable(e.message()));
    }
}

template <class W>
void layOutControlPanel(W &w) {
    constexpr const LayoutDifferences &d = layoutDifferences(W::kSceneWindow);
    const int view = controlPanelView(scene::currentStep().text());
    if constexpr (d.showsControlPanelPicture) showControlPanelPicture(w);
    placeSpots(w.LblZHU, controlPanelSpots(W::kSceneWindow, view, currentScale()));
}

} // namespace
} // namespace ket::layout

void ket::layout::CtrlCSH(FrmMain &w) { layOutControlPanel(w); }
void ket::layout::CtrlCSH(FrmYanShi &w) { layOutControlPanel(w); }
