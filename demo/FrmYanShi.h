#pragma once
// The demonstration window: the same scene set as the practice desktop, on
// which a drawn pointer performs the steps of the current question.  Every
// control lies on the window itself; hot spots carry window coordinates.
#include "core/demo/DemoSteps.h"
#include "core/demo/DrawnMenus.h"
#include "core/layout/Geometry.h"
#include "core/scene/SceneVariables.h"
#include "forms/Absent.h"
#include "forms/Forms.h"
#include "layout/LayoutRoutines.h"

#include <QString>
#include <cstdint>
#include <vector>

// The layout routines (ToolCSH, MenuCSH, CtrlCSH, HuiRenwuCSH, Tool1JCSH to
// Tool3JCSH) come from layout/LayoutRoutines.h.
class FrmYanShi : public forms::Form,
              public ket::scene::SceneVariables,
              public ket::layout::LayoutOperations<FrmYanShi> {
public:
    // Where the ring and the pointer go after the end record: twips, unscaled.
    static constexpr double kOffStage = -500;
    static constexpr ket::layout::SceneWindow kSceneWindow = ket::layout::SceneWindow::FrmYanShi;

    FrmYanShi();

    // --- windowed controls, bottom first
    forms::TextBox Text2{this};        // masked input box
    forms::TextBox Text1{this, true};  // input box (several lines here)
    forms::TextBox Text4{this};        // the demonstration's cell strip
    forms::ListBox LstLA{this};
    forms::PictureBox PicBottom{this}; // the list's frame
    forms::PictureBox PicTop{this};
    forms::PictureBox PicRight{this};
    forms::PictureBox PicLeft{this};
    forms::PictureBox Image6{this};    // image slot 6

    // --- windowless, bottom first
    forms::Image Image1{this};         // image slots 1 to 5
    forms::Image Image2{this};
    forms::Image Image3{this};
    forms::Image Image4{this};
    forms::Image Image5{this};
    forms::Image PicMenu{this};        // panel pictures (plain pictures here)
    forms::Image PicTool{this};
    forms::Image PicHui{this};
    forms::Image PicMyPc{this};
    forms::Image PicStart{this};
    forms::Image ImgMenu{this};        // highlights
    forms::Image ImgTool{this};
    forms::Image ImgHui{this};
    forms::Image ImgStart{this};
    forms::Image ImgMyPc{this};
    forms::Image Pic1J{this};          // open menus
    forms::Image Img1J{this};
    forms::Image Pic2J{this};
    forms::Image Img2J{this};
    forms::Image Pic3J{this};
    forms::Image ImgLogo{this};
    forms::ControlArray<forms::Label> LblXXK{forms::Bounds{0, 13}, this};
    forms::Label LHelp{this};
    forms::Label Label1{this};         // target box
    forms::Label Label4{this};         // source box
    forms::ControlArray<forms::Label> LblZHU{forms::Bounds{0, 105}, this};
    forms::ControlArray<forms::Label> Lbl1J{forms::Bounds{0, 44}, this};
    forms::ControlArray<forms::Label> Lbl2J{forms::Bounds{0, 44}, this};
    forms::ControlArray<forms::Label> Lbl3J{forms::Bounds{0, 10}, this};

    // --- the drawn context menu and its submenu (the submenu above)
    forms::Label LRightMMenu{this};
    forms::Shape ShapeRMain{this};
    forms::ControlArray<forms::Line> LRFGX{forms::Bounds{0, 9}, this};
    forms::ControlArray<forms::Label> LRMJL{forms::Bounds{1, 8}, this};
    forms::ControlArray<forms::Image> ImgJLSanjiao{forms::Bounds{1, 8}, this};
    forms::ControlArray<forms::Label> LRM2{forms::Bounds{0, 9}, this};
    forms::ControlArray<forms::Label> LRM4{forms::Bounds{0, 9}, this};
    forms::ControlArray<forms::Label> LRM6{forms::Bounds{0, 9}, this};
    forms::ControlArray<forms::Label> LRM9{forms::Bounds{0, 9}, this};
    forms::Label LRightSub{this};
    forms::Shape ShapeRSUB{this};
    forms::ControlArray<forms::Line> LRSFgx{forms::Bounds{0, 5}, this};
    forms::ControlArray<forms::Label> LRS{forms::Bounds{0, 9}, this};
    forms::Label MenuMeasure{this};    // never shown: measures menu captions

    // --- frames, click ring, drag picture and the drawn pointer, on top
    forms::Shape Shape6{this};         // rubber band
    forms::Shape Shape2{this};         // yellow frame
    forms::Shape Shape4{this};         // green frame of the source box
    forms::Shape Shape1{this};         // red frame: target, or what the pointer aims at
    forms::Shape Shape5{this};         // click ring
    forms::Image ImgICO{this};         // drag picture
    forms::ControlArray<forms::Line> LPoint{forms::Elements{0, 7}, this};
    forms::ControlArray<forms::Line> LPoinB{forms::Elements{0, 5}, this};

    // --- timers (all off until a step starts them)
    forms::Timer Timer1{this, 500, false};   // typing
    forms::Timer Timer2{this, 100, false};   // pointer mover and arrival
    forms::Timer Timer3{this, 100, false};   // picture drag
    forms::Timer Timer4{this, 200, false};   // pause
    forms::Timer Timer5{this, 100, false};   // ring blink
    forms::Timer Timer6{this, 100, false};   // menu-row movers
    forms::Timer Timer7{this, 200, false};
    forms::Timer Timer8{this, 100, false};
    forms::Timer Timer9{this, 100, false};   // fallback
    forms::Timer TimerStart{this, 100, false};
    forms::Timer TimerRM{this, 100, false};
    forms::Timer TimerRS{this, 100, false};
    forms::Timer TimEnd{this, 100, false};   // end of the demonstration

    // --- controls of the scene set that only the practice desktop has
    forms::Absent StartMenu{this};
    forms::Absent PicCtrl{this};
    forms::Absent PicTable{this};
    forms::Absent ImgElse{this};
    forms::Absent Text3{this};
    forms::Absent ImgHui2{this};
    forms::Absent LblSuccess{this};
    forms::Absent TimerDisFK{this};

    // --- window variables of the demonstration
    std::int16_t Idx3J = 0;
    QString JumpStep;
    std::int16_t StartMenuOpen = 0;
    std::int16_t DragBox = 0;
    std::int16_t TickCount = 0;
    QString TypeText;
    std::int16_t TypedLen = 0;
    // The drawn pointer (the player's).
    std::int32_t PtX = 0;
    std::int32_t PtY = 0;
    std::int32_t TgtX = 0;
    std::int32_t TgtY = 0;
    std::int16_t StepX = 0;
    std::int16_t StepY = 0;
    double StepLen = 0;
    // The drawn context menu and submenu as laid out; their controls show them.
    ket::demo::ContextMenu DrawnMenu;
    ket::demo::SubMenu DrawnSub;

    // --- operations
    // The set-up's panel layout: the desktop's panel table in window twips.
    void layOutPanels() { ket::layout::layOutPanels(*this); }
    void setData();
    void MuBiaoWei();
    void doNext();
    void DoubleXXK();
    void CSH();
    void GoStep(const QString &cStep);
    // The player.
    void pointMove();
    void aimPointer();
    void RightKeyMenu();
    void RightKeySub();

protected:
    void Form_Load() override;

private:
    // Abort: a double click on the window or an overlay picture, or Enter,
    // Space, Esc.
    void Form_DblClick();
    void Image_DblClick();
    void Form_KeyUp(int &KeyCode, int Shift);
    void TimEnd_Timer();
    // Mover and arrival dispatcher.
    void Timer2_Timer();
    // Action timers.
    void Timer1_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Timer7_Timer();
    void Timer8_Timer();
    void Timer9_Timer();
    void TimerRM_Timer();
    void TimerRS_Timer();
    void TimerStart_Timer();

    void wire() {
        forms::on(DblClick, this, &FrmYanShi::Form_DblClick);
        forms::on(Image1.DblClick, this, &FrmYanShi::Image_DblClick);
        forms::on(Image2.DblClick, this, &FrmYanShi::Image_DblClick);
        forms::on(Image3.DblClick, this, &FrmYanShi::Image_DblClick);
        forms::on(Image4.DblClick, this, &FrmYanShi::Image_DblClick);
        forms::on(Image5.DblClick, this, &FrmYanShi::Image_DblClick);
        forms::on(KeyUp, this, &FrmYanShi::Form_KeyUp);
        forms::on(TimEnd.Tick, this, &FrmYanShi::TimEnd_Timer);
        forms::on(Timer1.Tick, this, &FrmYanShi::Timer1_Timer);
        forms::on(Timer2.Tick, this, &FrmYanShi::Timer2_Timer);
        forms::on(Timer3.Tick, this, &FrmYanShi::Timer3_Timer);
        forms::on(Timer4.Tick, this, &FrmYanShi::Timer4_Timer);
        forms::on(Timer5.Tick, this, &FrmYanShi::Timer5_Timer);
        forms::on(Timer6.Tick, this, &FrmYanShi::Timer6_Timer);
        forms::on(Timer7.Tick, this, &FrmYanShi::Timer7_Timer);
        forms::on(Timer8.Tick, this, &FrmYanShi::Timer8_Timer);
        forms::on(Timer9.Tick, this, &FrmYanShi::Timer9_Timer);
        forms::on(TimerRM.Tick, this, &FrmYanShi::TimerRM_Timer);
        forms::on(TimerRS.Tick, this, &FrmYanShi::TimerRS_Timer);
        forms::on(TimerStart.Tick, this, &FrmYanShi::TimerStart_Timer);
    }

    // Steps of the arrival dispatcher.
    void drawPointerOrCursor(const QString &code);
    void dispatchArrival(const QString &code);
    void tabPhase();
    void dragFirstPhase(const QString &code);
    void typingSetUp();
    void pictureDragSetUp();
    void pathStep();
    void openStartMenu(int n);
    // Clicks of a path.
    void DemoZhuMouseUp(QString &code);
    void DemoLbl1JClick(std::int16_t &row);
    void DemoLbl2JClick(std::int16_t &row);
    void DemoLbl3JClick(std::int16_t &row);
    void endPath();
    // The pointer's motion.
    void stepPointer();
    bool pointerArrived() const;
    void aimAtCentreOf(const forms::Control &c);
    bool moverArrived();
    bool moverTick();
    void blinkRing(bool restartCount);
    void ringToPointer();
    // The drawn menus.
    void stackDrawnMenus();
    std::vector<forms::Label *> drawnMenuLabels();
    void showDrawnMenus();
    ket::demo::MeasureText measureMenuText();
    ket::demo::DemoMenuChoice chooseDrawnMenu(QStringList &block);
    void aimAtMenuEntry(const ket::demo::MenuAim &aim, forms::Timer &mover);
};

extern forms::FormRef<FrmYanShi> FrmYanShi_;
