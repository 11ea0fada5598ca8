// The fixed panels of the simulated desktop (ToolCSH): the panel pictures'
// places and the toolbar, desktop icon, Start menu and My Computer spots.
// The practice desktop lays them out once, at its load; the demonstration
// window's set-up does the same in window twips (layOutPanels), and its
// ToolCSH at every step only parks three highlights.
#include "layout/LayoutRoutines.h"

#include "core/layout/PanelLayout.h"
#include "demo/FrmYanShi.h"
#include "desktop/FrmMain.h"
#include "layout/PlaceSpots.h"

namespace ket::layout {
namespace {

template <class W, class F>
void onPanel(W &w, Panel panel, F &&statement) {
    using forms::onControl;
    switch (panel) {
    case Panel::PicMenu: onControl(w.PicMenu, statement); break;
    case Panel::PicTool: onControl(w.PicTool, statement); break;
    case Panel::PicHui: onControl(w.PicHui, statement); break;
    case Panel::PicCtrl: onControl(w.PicCtrl, statement); break;
    case Panel::PicTable: onControl(w.PicTable, statement); break;
    case Panel::PicStart: onControl(w.PicStart, statement); break;
    case Panel::PicMyPc: onControl(w.PicMyPc, statement); break;
    case Panel::None: break;
    }
}

constexpr auto hide = [](auto &c) { c.setVisible(false); };

// Steps 2 to 11 of the panel layout: the Start button, the open menus and
// the Control Panel hidden, the panel pictures and their spots placed.
template <class W, class Run>
void layOutPanelSpots(W &w, Run run) {
    const Scale s = currentScale();
    forms::onControl(w.StartMenu, [&](auto &c) { place(c, startButtonRect(s)); });
    run([&] { hide(w.Pic1J); });
    run([&] { hide(w.Pic2J); });
    run([&] { hide(w.Pic3J); });
    forms::onControl(w.PicCtrl, hide);
    const PanelLayout layout = toolLayout(W::kSceneWindow, s);
    for (const PanelPlace &p : layout.panels)
        onPanel(w, p.panel, [&](auto &c) { c.Move(p.design.x, p.design.y); });
    placeSpots(w.LblZHU, layout.spots, run);
}

constexpr auto clearPicture = [](auto &c) { c.setPicture(forms::Picture()); };

} // namespace
} // namespace ket::layout

namespace ket::layout {

void ToolCSH(FrmMain &w) {
    const double parked = kHighlightParkTop * currentScale().y;
    clearPicture(w.ImgMenu);
    clearPicture(w.ImgTool);
    clearPicture(w.ImgTable);
    clearPicture(w.ImgMyPc);
    w.ImgHui.setTop(parked);
    w.ImgHui2.setTop(w.ImgHui.Top());
    w.ImgCtrl.setY1(parked);
    w.ImgCtrl.setY2(w.ImgCtrl.Y1());
    layOutPanelSpots(w, unguarded);
}

// The window's panels keep the set-up's places for the whole demonstration;
// a step only parks the highlights the previous step may have left.
void ToolCSH(FrmYanShi &w) {
    clearPicture(w.ImgStart);
    clearPicture(w.ImgMenu);
    w.ImgHui.setTop(kHighlightParkTop * currentScale().y);
}

void layOutPanels(FrmYanShi &w) {
    guarded([&] { w.ToolCSH(); });
    guarded([&] { clearPicture(w.ImgTool); });
    guarded([&] { clearPicture(w.ImgHui); });
    guarded([&] { clearPicture(w.ImgMyPc); });
    layOutPanelSpots(w, guarded);
}

} // namespace ket::layout
