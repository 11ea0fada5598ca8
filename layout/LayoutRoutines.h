#pragma once
// The layout routines of the two scene windows; the tables they apply are
// in core/layout/.  Each window has them as its operations of the same name
// (FrmMain::ToolCSH, FrmYanShi::MenuCSH, ...) through LayoutOperations.
class FrmMain;
class FrmYanShi;

namespace ket::layout {

// The fixed panels and their spots.
void ToolCSH(FrmMain &w);
void ToolCSH(FrmYanShi &w);
// The demonstration set-up's panel layout: the desktop's table in window twips.
void layOutPanels(FrmYanShi &w);
// The menu bar of the application windows.
void MenuCSH(FrmMain &w);
void MenuCSH(FrmYanShi &w);
// The Control Panel's spots in its category or classic view.
void CtrlCSH(FrmMain &w);
void CtrlCSH(FrmYanShi &w);
// The task pane's link spots.
void HuiRenwuCSH(FrmMain &w);
void HuiRenwuCSH(FrmYanShi &w);
// The rows of the open menus at the three levels.
void Tool1JCSH(FrmMain &w);
void Tool1JCSH(FrmYanShi &w);
void Tool2JCSH(FrmMain &w);
void Tool2JCSH(FrmYanShi &w);
void Tool3JCSH(FrmMain &w);
void Tool3JCSH(FrmYanShi &w);

// A scene window W derives from LayoutOperations<W>.
template <class W>
struct LayoutOperations {
    void ToolCSH() { ket::layout::ToolCSH(window()); }
    void MenuCSH() { ket::layout::MenuCSH(window()); }
    void CtrlCSH() { ket::layout::CtrlCSH(window()); }
    void HuiRenwuCSH() { ket::layout::HuiRenwuCSH(window()); }
    void Tool1JCSH() { ket::layout::Tool1JCSH(window()); }
    void Tool2JCSH() { ket::layout::Tool2JCSH(window()); }
    void Tool3JCSH() { ket::layout::Tool3JCSH(window()); }

private:
    W &window() { return static_cast<W &>(*this); }
};

} // namespace ket::layout
