#pragma once
// The practice desktop: the simulated Windows XP desktop on which the
// examinee performs the steps.  Screenshot panels are picture boxes holding
// their hot spots (LblZHU); the scene build (setData) fills the shared scene
// set from the current step record.
#include "core/layout/Geometry.h"
#include "core/scene/RowPicturePaths.h"
#include "core/scene/SceneVariables.h"
#include "core/scene/TabLayout.h"
#include "forms/Absent.h"
#include "forms/Forms.h"
#include "layout/LayoutRoutines.h"

#include <QString>
#include <cstdint>
#include <optional>

// The layout routines (ToolCSH, MenuCSH, CtrlCSH, HuiRenwuCSH, Tool1JCSH to
// Tool3JCSH) come from layout/LayoutRoutines.h.
class FrmMain : public forms::Form,
              public ket::scene::SceneVariables,
              public ket::layout::LayoutOperations<FrmMain> {
public:
    static constexpr ket::layout::SceneWindow kSceneWindow = ket::layout::SceneWindow::FrmMain;

    FrmMain();

    // --- windowed controls, bottom of the stack first (later ones lie above)
    forms::PictureBox PicMenu{this};   // window menu bar: LblZHU 1-10
    forms::PictureBox PicTool{this};   // Explorer toolbar: LblZHU 11-25
    forms::PictureBox PicHui{this};    // task pane: LblZHU 26-40
    forms::PictureBox PicTable{this};  // desktop with its icons: LblZHU 61-70
    forms::TextBox Text2{this};        // masked input box
    forms::TextBox Text1{this};        // input box
    forms::ListBox LstLA{this};
    forms::TextBox Text3{this, true};  // multi-line input box
    forms::PictureBox PicBottom{this}; // the list's frame
    forms::PictureBox PicTop{this};
    forms::PictureBox PicRight{this};
    forms::PictureBox PicLeft{this};
    forms::PictureBox PicCtrl{this};   // Control Panel: LblZHU 41-60
    forms::PictureBox PicMyPc{this};   // My Computer: LblZHU 92-102
    forms::PictureBox PicStart{this};  // Start menu: LblZHU 71-91
    forms::PictureBox Pic1J{this};     // open menus of levels 1 to 3
    forms::PictureBox Pic2J{this};
    forms::PictureBox Pic3J{this};
    forms::PictureBox Image6{this};    // image slot 6 (takes keys)

    // --- highlights and hint frames inside the panels (below the spots)
    forms::Image ImgMenu{&PicMenu};
    forms::Shape ShapeMenu{&PicMenu};
    forms::Image ImgTool{&PicTool};
    forms::Shape ShapeTool{&PicTool};
    forms::Image ImgHui{&PicHui};
    forms::Image ImgHui2{&PicHui};
    forms::Shape ShapeHui{&PicHui};
    forms::Line ImgCtrl{&PicCtrl};
    forms::Shape ShapeCtrl{&PicCtrl};
    forms::Image ImgTable{&PicTable};
    forms::Shape ShapeTable{&PicTable};
    forms::Image ImgStart{&PicStart};
    forms::Image ImgMyPc{&PicMyPc};
    forms::Shape ShapeMyPc{&PicMyPc};
    forms::Image Img1jBK{&Pic1J};
    forms::Image Img1J{&Pic1J};
    forms::Image Img2J{&Pic2J};
    forms::Image Img3J{&Pic3J};

    // --- hot spots; every LblZHU is moved into its panel at construction
    forms::ControlArray<forms::Label> LblZHU{forms::Bounds{1, 102}, this};
    forms::ControlArray<forms::Label> Lbl1J{forms::Bounds{1, 44}, &Pic1J};
    forms::ControlArray<forms::Label> Lbl2J{forms::Bounds{1, 44}, &Pic2J};
    forms::ControlArray<forms::Label> Lbl3J{forms::Bounds{1, 9}, &Pic3J};

    // --- windowless controls on the window, bottom first
    forms::Image Image1{this};         // image slots 1 to 5
    forms::Image Image2{this};
    forms::Image Image3{this};
    forms::Image Image4{this};
    forms::Image Image5{this};         // the draggable picture
    forms::ControlArray<forms::Label> LblXXK{forms::Bounds{0, 13}, this};  // tab headers, 0 the button
    forms::Label LHelp{this};          // hint
    forms::Image ImgLogo{this};
    forms::Label LblSuccess{this};
    forms::Label LblMove{this};        // drag strip along the top
    forms::Label Label1{this};         // target box
    forms::Label Label4{this};         // source box
    forms::Image ImgElse{this};        // extra picture over the target box
    forms::Label StartMenu{this};      // the Start button's hot spot
    forms::Shape ShapeStart{this};     // hint frame of the Start button
    forms::Shape Shape6{this};         // rubber band
    forms::Shape Shape2{this};         // yellow frame
    forms::Shape Shape4{this};         // green frame of the source box
    forms::Shape Shape1{this};         // red frame of the target box

    // --- the context menu that the target box's right click shows
    forms::Menu wm100{this};
    forms::Menu sTovkMain1{&wm100};
    forms::ControlArray<forms::Menu> sTovkSub1{forms::Elements{0, 0}, &sTovkMain1};
    forms::ControlArray<forms::Menu> sTovkInde1{forms::Elements{0, 0}, &wm100};
    forms::Menu sTovkMain2{&wm100};
    forms::ControlArray<forms::Menu> sTovkSub2{forms::Elements{0, 0}, &sTovkMain2};
    forms::ControlArray<forms::Menu> sTovkInde2{forms::Elements{0, 0}, &wm100};
    forms::Menu sTovkMain3{&wm100};
    forms::ControlArray<forms::Menu> sTovkSub3{forms::Elements{0, 0}, &sTovkMain3};
    forms::ControlArray<forms::Menu> sTovkInde3{forms::Elements{0, 0}, &wm100};
    forms::Menu sTovkMain4{&wm100};
    forms::ControlArray<forms::Menu> sTovkSub4{forms::Elements{0, 0}, &sTovkMain4};
    forms::Menu sTovkMain5{&wm100};
    forms::ControlArray<forms::Menu> sTovkSub5{forms::Elements{0, 0}, &sTovkMain5};
    forms::ControlArray<forms::Menu> sTovkInde4{forms::Elements{0, 0}, &wm100};

    // --- timers
    forms::Timer Timer2{this, 100, false};      // one-shot step loader
    forms::Timer Timer3{this, 1000, false};     // AutoNext
    forms::Timer TimerDisFK{this, 100, false};  // hint frames

    // --- controls of the scene set that only the demonstration has
    forms::Absent Text4{this};
    forms::Absent Shape5{this};
    forms::Absent TimEnd{this};

    // Pointer-travel reset: where the pointer was at the last menu reset.
    std::int32_t ResetX = 0;
    std::int32_t ResetY = 0;
    // Rubber band and drag from the source box.
    std::int32_t BandX = 0;
    std::int32_t BandY = 0;
    bool DragArmed = false;
    // The files of the first-level rows' highlights, named once per row.
    ket::scene::FirstLevelRowPicturePaths rowPictures_;

    // --- operations
    void DoubleXXK();
    void setData();
    void doNext();
    void frmCsh();
    void GoStep(const QString &cStep);
    void systemMenu();
    void KeyClick(int KeyCode, int Shift);
    // Closes the pop-ups once the pointer has moved far since it last did;
    // the mouse-move handlers of the desktop's pictures end with it.
    void pointerTravelReset(double X, double Y);

protected:
    void Form_Load() override;

private:
    void Timer2_Timer();
    void Timer3_Timer();
    // The pictures held with the window, its own events and its spots'
    // tooltips (FrmMainWindow.cpp).
    void designDesktop();
    void setSpotToolTips();
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void LblMove_MouseDown(int Button, int Shift, double X, double Y);
    // Image1 to Image4, PicCtrl and PicTable: the pointer-travel reset.
    void Pictures_MouseMove(int Button, int Shift, double X, double Y);
    // The typing checks (FrmMainTyping.cpp) and the tab labels (FrmMainTabs.cpp).
    void Text1_Change();
    void Text1_GotFocus();
    void Text1_KeyUp(int KeyCode, int Shift);
    void Text1_MouseUp(int Button, int Shift, double X, double Y);
    void Text2_Change();
    void Text3_Change();
    void Text3_GotFocus();
    void LstLA_Click();
    void LblXXK_Click(int Index);

    // Clicks on the hot spots, the extra picture, the backgrounds and the
    // Start button; the action-slot tests (FrmMainClicks.cpp).
    void LblZHU_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void LblZHU_DblClick(int Index);
    void ImgElse_MouseUp(int Button, int Shift, double X, double Y);
    void ImgElse_DblClick();
    void PicMyPc_MouseUp(int Button, int Shift, double X, double Y);
    void PicTable_MouseUp(int Button, int Shift, double X, double Y);
    void PicTool_MouseUp(int Button, int Shift, double X, double Y);
    void StartMenu_MouseUp(int Button, int Shift, double X, double Y);
    void leftClickOnSpot(int n);
    void otherClickOnSpot(int n);
    void openFirstLevel(const QString &menuKey, double left, double top);
    void openBackgroundMenu(QStringView id, double left, double top, std::optional<double> bottom);
    void parkUnderlines();
    void testClickPaths(int level, int row);
    void testDoubleClick();
    void goOnBy(const QString &branch);

    // Hover over the spots and the menu rows, the cascades (FrmMainMenus.cpp).
    void LblZHU_MouseMove(int Index);
    void Lbl1J_MouseMove(int Index);
    void Lbl1J_Click(int Index);
    void Lbl2J_MouseMove(int Index);
    void Lbl2J_Click(int Index);
    void Lbl3J_MouseMove(int Index);
    void Lbl3J_Click(int Index);
    void PicMyPc_MouseMove(int Button, int Shift, double X, double Y);
    void closeOtherMenus();
    void hoverSpot(int n);

    // The target and source boxes and the overlay pictures (FrmMainBoxes.cpp).
    void Label1_DblClick();
    void Label1_MouseMove(int Button, int Shift, double X, double Y);
    void Label1_MouseUp(int Button, int Shift, double X, double Y);
    void Label4_MouseDown(int Button, int Shift, double X, double Y);
    void Label4_MouseMove(int Button, int Shift, double X, double Y);
    void Label4_MouseUp(int Button, int Shift, double X, double Y);
    void Image_Click(int slot);
    void Image5_MouseMove(int Button, int Shift, double X, double Y);
    void Image5_MouseUp(int Button, int Shift, double X, double Y);
    // Fills wm100 for the step's menu and shows it; false when the step
    // changed while it was open.
    bool showContextMenu();

    // The context menu's items (FrmMainContextMenu.cpp): each array is a row.
    void sTovkSub1_Click(int Index);
    void sTovkInde1_Click(int Index);
    void sTovkSub2_Click(int Index);
    void sTovkInde2_Click(int Index);
    void sTovkSub3_Click(int Index);
    void sTovkInde3_Click(int Index);
    void sTovkSub4_Click(int Index);
    void sTovkSub5_Click(int Index);
    void sTovkInde4_Click(int Index);
    void menuItemChosen(int row, int item);

    // Hand-holding frames (FrmMainHintFrames.cpp).
    void TimerDisFK_Timer();

    // Wired once the design properties are set (they raise no events).
    void wire() {
        forms::on(Timer2.Tick, this, &FrmMain::Timer2_Timer);
        forms::on(Timer3.Tick, this, &FrmMain::Timer3_Timer);
        forms::on(MouseMove, this, &FrmMain::Form_MouseMove);
        forms::on(LblMove.MouseDown, this, &FrmMain::LblMove_MouseDown);
        forms::on(Image1.MouseMove, this, &FrmMain::Pictures_MouseMove);
        forms::on(Image2.MouseMove, this, &FrmMain::Pictures_MouseMove);
        forms::on(Image3.MouseMove, this, &FrmMain::Pictures_MouseMove);
        forms::on(Image4.MouseMove, this, &FrmMain::Pictures_MouseMove);
        forms::on(PicCtrl.MouseMove, this, &FrmMain::Pictures_MouseMove);
        forms::on(PicTable.MouseMove, this, &FrmMain::Pictures_MouseMove);
        forms::on(Text1.Change, this, &FrmMain::Text1_Change);
        forms::on(Text1.GotFocus, this, &FrmMain::Text1_GotFocus);
        forms::on(Text1.KeyUp, this, &FrmMain::Text1_KeyUp);
        forms::on(Text1.MouseUp, this, &FrmMain::Text1_MouseUp);
        forms::on(Text2.Change, this, &FrmMain::Text2_Change);
        forms::on(Text3.Change, this, &FrmMain::Text3_Change);
        forms::on(Text3.GotFocus, this, &FrmMain::Text3_GotFocus);
        forms::on(LstLA.Click, this, &FrmMain::LstLA_Click);
        for (int i = 0; i <= ket::scene::kTabHeaders; ++i) forms::on(LblXXK[i].Click, i, this, &FrmMain::LblXXK_Click);
        for (int n = 1; n <= 102; ++n) {
            forms::on(LblZHU[n].MouseUp, n, this, &FrmMain::LblZHU_MouseUp);
            forms::on(LblZHU[n].DblClick, n, this, &FrmMain::LblZHU_DblClick);
            forms::on(LblZHU[n].MouseMove, n, this, &FrmMain::LblZHU_MouseMove);
        }
        forms::on(ImgElse.MouseUp, this, &FrmMain::ImgElse_MouseUp);
        forms::on(ImgElse.DblClick, this, &FrmMain::ImgElse_DblClick);
        forms::on(PicMyPc.MouseUp, this, &FrmMain::PicMyPc_MouseUp);
        forms::on(PicMyPc.MouseMove, this, &FrmMain::PicMyPc_MouseMove);
        forms::on(PicTable.MouseUp, this, &FrmMain::PicTable_MouseUp);
        forms::on(PicTool.MouseUp, this, &FrmMain::PicTool_MouseUp);
        forms::on(StartMenu.MouseUp, this, &FrmMain::StartMenu_MouseUp);
        for (int r = 1; r <= 44; ++r) {
            forms::on(Lbl1J[r].MouseMove, r, this, &FrmMain::Lbl1J_MouseMove);
            forms::on(Lbl1J[r].Click, r, this, &FrmMain::Lbl1J_Click);
            forms::on(Lbl2J[r].MouseMove, r, this, &FrmMain::Lbl2J_MouseMove);
            forms::on(Lbl2J[r].Click, r, this, &FrmMain::Lbl2J_Click);
        }
        for (int r = 1; r <= 9; ++r) {
            forms::on(Lbl3J[r].MouseMove, r, this, &FrmMain::Lbl3J_MouseMove);
            forms::on(Lbl3J[r].Click, r, this, &FrmMain::Lbl3J_Click);
        }
        forms::on(Label1.DblClick, this, &FrmMain::Label1_DblClick);
        forms::on(Label1.MouseMove, this, &FrmMain::Label1_MouseMove);
        forms::on(Label1.MouseUp, this, &FrmMain::Label1_MouseUp);
        forms::on(Label4.MouseDown, this, &FrmMain::Label4_MouseDown);
        forms::on(Label4.MouseMove, this, &FrmMain::Label4_MouseMove);
        forms::on(Label4.MouseUp, this, &FrmMain::Label4_MouseUp);
        forms::on(Image1.Click, 1, this, &FrmMain::Image_Click);
        forms::on(Image2.Click, 2, this, &FrmMain::Image_Click);
        forms::on(Image3.Click, 3, this, &FrmMain::Image_Click);
        forms::on(Image4.Click, 4, this, &FrmMain::Image_Click);
        forms::on(Image5.Click, 5, this, &FrmMain::Image_Click);
        forms::on(Image6.Click, 6, this, &FrmMain::Image_Click);
        forms::on(Image5.MouseMove, this, &FrmMain::Image5_MouseMove);
        forms::on(Image5.MouseUp, this, &FrmMain::Image5_MouseUp);
        // The keys of the window and its picture boxes go to KeyClick.
        forms::on(KeyUp, this, &FrmMain::KeyClick);
        for (forms::PictureBox *p : {&Image6, &Pic1J, &Pic2J, &PicBottom, &PicMyPc, &PicTable, &PicTop, &PicCtrl})
            forms::on(p->KeyDown, this, &FrmMain::KeyClick);
        for (forms::PictureBox *p : {&PicHui, &PicLeft, &PicMenu, &PicRight, &PicTool}) forms::on(p->KeyUp, this, &FrmMain::KeyClick);
        forms::on(TimerDisFK.Tick, this, &FrmMain::TimerDisFK_Timer);
    }
    // The context menu's items 1 to 10 exist from the load on.
    void wireContextMenu() {
        for (forms::Menu &m : sTovkSub1) forms::on(m.Click, m.Index, this, &FrmMain::sTovkSub1_Click);
        for (forms::Menu &m : sTovkInde1) forms::on(m.Click, m.Index, this, &FrmMain::sTovkInde1_Click);
        for (forms::Menu &m : sTovkSub2) forms::on(m.Click, m.Index, this, &FrmMain::sTovkSub2_Click);
        for (forms::Menu &m : sTovkInde2) forms::on(m.Click, m.Index, this, &FrmMain::sTovkInde2_Click);
        for (forms::Menu &m : sTovkSub3) forms::on(m.Click, m.Index, this, &FrmMain::sTovkSub3_Click);
        for (forms::Menu &m : sTovkInde3) forms::on(m.Click, m.Index, this, &FrmMain::sTovkInde3_Click);
        for (forms::Menu &m : sTovkSub4) forms::on(m.Click, m.Index, this, &FrmMain::sTovkSub4_Click);
        for (forms::Menu &m : sTovkSub5) forms::on(m.Click, m.Index, this, &FrmMain::sTovkSub5_Click);
        for (forms::Menu &m : sTovkInde4) forms::on(m.Click, m.Index, this, &FrmMain::sTovkInde4_Click);
    }
};

extern forms::FormRef<FrmMain> FrmMain_;
