// The practice desktop's own part: the panel pictures it holds, its drag
// strip along the top, the pointer-travel reset that closes pop-ups when the
// pointer moves far, the bare window's move, the tooltips its load gives the
// hot spots and the hand over the links.
#include "core/desktop/DesktopPlacement.h"
#include "desktop/FrmMain.h"
#include "frontend/HandPointer.h"
#include "layout/PanelArt.h"
#include "layout/PlaceSpots.h"
#include "scene/QuestionPanel.h"

#include "common/Numbers.h"

#include <array>

namespace {

struct SpotTip {
    int spot;
    const char16_t *tip;
};

// Toolbar buttons and task-pane links; 14, 15 and the other links have none.
constexpr std::array<SpotTip, 19> kSpotTips{{
    {11, u"返回"},
    {12, u"前进"},
    {13, u"向上"},
    {16, u"剪切"},
    {17, u"复制"},
    {18, u"粘贴"},
    {19, u"撤消"},
    {20, u"删除"},
    {21, u"属性"},
    {22, u"文件夹选项"},
    {23, u"查看"},
    {28, u"将选择的项目复制到您选择的位置。"},
    {31, u"将选择的文件发送到打印机。"},
    {32, u"将选择的项目移动到回收站。如果您稍后想恢复它们，请转到回收站。"},
    {34, u"包含信件，报告和其它文档以及文件。"},
    {35, u"包含在此计算机的用户之间共享的文件和文件夹。"},
    {36, u"显示连接到此计算机的驱动器和硬件。"},
    {37, u"显示到网站，网络计算机和 FTP 站点的快捷方式。"},
    {38, u"发送包含选择的文件或在选择的文件夹中的文件副本的电子邮件。"},
}};

// The links of the task pane and the Control Panel show a pointing hand.
constexpr int kFirstLinkSpot = 26;
constexpr int kLastLinkSpot = 60;

} // namespace

void FrmMain::designDesktop() {
    PicStart.setPicture(ket::layout::startMenuPicture());
    PicTable.setPicture(ket::layout::desktopIconsPicture());
    PicMyPc.setPicture(ket::layout::myComputerPicture());
    for (int n = kFirstLinkSpot; n <= kLastLinkSpot; ++n) {
        LblZHU[n].setMouseIcon(ket::handPointer());
        LblZHU[n].setMousePointer(forms::vbCustom);
    }
}

void FrmMain::setSpotToolTips() {
    for (const SpotTip &t : kSpotTips) LblZHU[t.spot].setToolTipText(QString::fromUtf16(t.tip));
}

// Positions compare as the controls report them, each from its own corner,
// so crossing from one picture to another may reset at once.
void FrmMain::pointerTravelReset(double X, double Y) {
    if (!ket::desktop::travelledFar(ResetX, ResetY, X, Y, ket::layout::currentScale())) return;
    ResetX = ket::toInt32(X);
    ResetY = ket::toInt32(Y);
    frmCsh();
}

void FrmMain::Form_MouseMove(int, int, double, double) { frmCsh(); }

void FrmMain::Pictures_MouseMove(int, int, double X, double Y) { pointerTravelReset(X, Y); }

void FrmMain::LblMove_MouseDown(int Button, int, double, double) {
    if (!ket::desktop::dragsWindow(forms::screen().Height, ModData.ScaleY)) return;
    forms::dragWindow(*this, Button);
    ket::scene::questionPanel().dock();
}
