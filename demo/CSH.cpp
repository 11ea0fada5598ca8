// The reset of the demonstration's drawn context menus before every step.
#include "demo/FrmYanShi.h"

#include "core/state/ModData.h"

using forms::skip;

void FrmYanShi::CSH() {
    if (ModData.DemoRunning == 0) return;
    const auto hideAll = [](auto &array) {
        for (auto &c : array) skip([&] { c.setVisible(false); });
    };
    skip([&] { LRightMMenu.setVisible(false); });
    skip([&] { ShapeRMain.setVisible(false); });
    skip([&] { LRightSub.setVisible(false); });
    skip([&] { ShapeRSUB.setVisible(false); });
    hideAll(LRM2);
    hideAll(LRM4);
    hideAll(LRM6);
    hideAll(LRM9);
    hideAll(LRMJL);
    hideAll(ImgJLSanjiao);
    hideAll(LRFGX);
    hideAll(LRS);
    hideAll(LRSFgx);
    skip([&] { Pic1J.setVisible(false); });
    skip([&] { Pic2J.setVisible(false); });
    skip([&] { ImgMenu.setPicture(forms::Picture()); });
}
