/*
 * Computes the demonstration window's starting values by multiplying design twips with the screen
 * factors. demoSetup collects them, taking the shared furniture from sceneFurniture and the spots
 * from toolLayout.
 */
#include "core/layout/DemoSetup.h"

#include "common/Numbers.h"

namespace ket::layout {

namespace {

constexpr Point kPointerStart{7680, 5760};
constexpr Point kWindowSize{12000, 9000};
constexpr Rect kLogo{10170, 8130, 1740, 345};
constexpr double kLHelpPoints = 11;
constexpr double kLstLAPoints = 9;
constexpr double kLblXXKPoints = 9;

} // namespace

SceneFurniture sceneFurniture(Scale s) {
    // Font sizes follow the horizontal factor alone, so a change of the vertical factor leaves
    // them as they are.
    return {scaled(kLogo, s), kLHelpPoints * s.x, kLstLAPoints * s.x, kLblXXKPoints * s.x};
}

DemoSetup demoSetup(Scale s) {
    DemoSetup out;
    out.ptX = static_cast<std::int32_t>(roundHalfEven(kPointerStart.x * s.x));
    out.ptY = static_cast<std::int32_t>(roundHalfEven(kPointerStart.y * s.y));
    out.width = kWindowSize.x * s.x;
    out.height = kWindowSize.y * s.y;
    out.furniture = sceneFurniture(s);
    out.panels = toolLayout(SceneWindow::FrmYanShi, s);
    return out;
}

Point demoWindowPlace(double screenWidth, double screenHeight, double width, double height,
                      bool desktopIsNormal, Point desktopPlace) {
    if (desktopIsNormal) return desktopPlace;
    // A screen 15360 wide and a window 12000 wide give a left of 1680; a window larger than the
    // screen gets a negative place.
    return {(screenWidth - width) / 2, (screenHeight - height) / 2};
}

} // namespace ket::layout
