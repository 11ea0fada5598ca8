// The drawn context menu and submenu on the window: their reset before
// every step, their drawing at the pointer, and the controls that show them.
#include "demo/FrmYanShi.h"

#include "core/demo/DemoSteps.h"
#include "core/demo/DrawnMenus.h"
#include "core/scene/CurrentStep.h"
#include "core/state/ModData.h"
#include "core/desktop/MenuText.h"
#include "platform/Services.h"

using forms::skip;

namespace {

void showLabel(forms::Label &l, const ket::demo::MenuLabel &m) {
    skip([&] { l.setCaption(m.caption); });
    skip([&] { l.Move(m.box.left, m.box.top); });
    skip([&] { l.setVisible(m.visible); });
}

void showLine(forms::Line &l, const ket::demo::MenuLine &m) {
    skip([&] {
        l.setX1(m.line.x1);
        l.setY1(m.line.y1);
        l.setX2(m.line.x2);
        l.setY2(m.line.y2);
    });
    skip([&] { l.setVisible(m.visible); });
}

void showFace(forms::Label &face, forms::Shape &border, const ket::demo::Box &b, bool visible) {
    for (forms::Control *c : {static_cast<forms::Control *>(&face), static_cast<forms::Control *>(&border)}) {
        skip([&] { c->Move(b.left, b.top, b.width, b.height); });
        skip([&] { c->setVisible(visible); });
    }
}

} // namespace

// Every step starts with no menu of the last one open.  Shape1, the ring,
// Pic3J and the menu timers are left alone.
void FrmYanShi::CSH() {
    if (ModData.DemoRunning == 0) return;
    ket::demo::takeDown(DrawnMenu);
    ket::demo::takeDown(DrawnSub);
    showDrawnMenus();
    skip([&] { Pic2J.setVisible(false); });
    skip([&] { Pic1J.setVisible(false); });
    skip([&] { ImgMenu.setPicture(forms::Picture()); });
}

// The block the step's menus come from, read afresh for each menu;
// ActionNo and MenuNo follow the choice.
ket::demo::DemoMenuChoice FrmYanShi::chooseDrawnMenu(QStringList &block) {
    const ket::demo::DemoMenuChoice choice = ket::demo::demoMenuChoice(ket::scene::currentStep());
    ActionNo = choice.actionNo;
    MenuNo = static_cast<std::int16_t>(choice.menuNo);
    // A missing or short file leaves the lines it lacks empty.
    block = QStringList(ket::desktop::kMenuBlockLines, QString());
    forms::skip([&] {
        block = ket::desktop::readMenuBlock(platform::services().program->folder() + QStringLiteral("/sMenu.sys"),
                                            choice.set, choice.menuNo)
                    .lines;
    });
    return choice;
}

void FrmYanShi::aimAtMenuEntry(const ket::demo::MenuAim &aim, forms::Timer &mover) {
    showDrawnMenus();
    TgtX = aim.tgtX;
    TgtY = aim.tgtY;
    skip([&] { Shape1.Move(aim.frame.left, aim.frame.top, aim.frame.width, aim.frame.height); });
    skip([&] { aimPointer(); });
    skip([&] { mover.setEnabled(true); });
}

void FrmYanShi::RightKeyMenu() {
    if (ModData.DemoRunning == 0) return;
    QStringList block;
    const ket::demo::DemoMenuChoice choice = chooseDrawnMenu(block);
    const ket::demo::MenuPlace at{PtX, PtY, Width(), Height(), ModData.ScaleY, choice.expected, TgtX, TgtY};
    aimAtMenuEntry(ket::demo::drawContextMenu(DrawnMenu, block, at, measureMenuText(), ket::desktop::menuEntries),
                   TimerRM);
}

// Beside the main menu as it was finally placed, never moved to fit.
void FrmYanShi::RightKeySub() {
    if (ModData.DemoRunning == 0) return;
    QStringList block;
    const ket::demo::DemoMenuChoice choice = chooseDrawnMenu(block);
    aimAtMenuEntry(ket::demo::drawSubMenu(DrawnSub, DrawnMenu, block, choice.expected, measureMenuText(),
                                          ket::desktop::menuEntries),
                   TimerRS);
}

// The labels size themselves to their captions: the layout measures with a
// label of the same font.
ket::demo::MeasureText FrmYanShi::measureMenuText() {
    return [this](const QString &text) {
        MenuMeasure.setCaption(text);
        return QSizeF(MenuMeasure.Width(), MenuMeasure.Height());
    };
}

void FrmYanShi::showDrawnMenus() {
    showFace(LRightMMenu, ShapeRMain, DrawnMenu.face, DrawnMenu.visible);
    forms::ControlArray<forms::Label> *lists[] = {&LRM2, &LRM4, &LRM6, &LRM9};
    for (size_t r = 0; r < DrawnMenu.lists.size(); ++r)
        for (size_t k = 0; k < DrawnMenu.lists[r].size(); ++k) showLabel((*lists[r])[int(k)], DrawnMenu.lists[r][k]);
    for (size_t r = 0; r < DrawnMenu.cascades.size(); ++r) {
        const ket::demo::CascadeRow &c = DrawnMenu.cascades[r];
        const int row = ket::demo::kCascadeRows[r];
        showLabel(LRMJL[row], c.caption);
        skip([&] { ImgJLSanjiao[row].Move(c.arrowLeft, c.arrowTop); });
        skip([&] { ImgJLSanjiao[row].setVisible(c.arrowVisible); });
    }
    for (size_t i = 0; i < DrawnMenu.separators.size(); ++i) showLine(LRFGX[int(i)], DrawnMenu.separators[i]);
    showFace(LRightSub, ShapeRSUB, DrawnSub.face, DrawnSub.visible);
    for (size_t k = 0; k < DrawnSub.entries.size(); ++k) showLabel(LRS[int(k)], DrawnSub.entries[k]);
    for (size_t i = 0; i < DrawnSub.separators.size(); ++i) showLine(LRSFgx[int(i)], DrawnSub.separators[i]);
}
