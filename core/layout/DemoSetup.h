#pragma once
#include "core/layout/Geometry.h"
#include "core/layout/PanelLayout.h"
#include "core/state/ModData.h"

#include <cstdint>

// What the demonstration window's load computes before its first scene: its
// size and place, the furniture it shares with the practice desktop, the
// pointer's start and its panel spots in window twips.
namespace ket::layout {

// Placed the same on both scene windows (their loads set them alike).
struct SceneFurniture {
    Rect logo;              // ImgLogo
    double lHelpFont;       // LHelp, points
    double lstLAFont;       // LstLA, points
    double lblXXKFont;      // LblXXK(0), points
};
SceneFurniture sceneFurniture(Scale s);

// The demonstration always runs in hand-holding mode (ModData.RunMode) from
// its first step, so the scene shows the hint text and frames.
inline constexpr int kDemoRunMode = state::kHandHolding;

struct DemoSetup {
    std::int32_t ptX = 0;   // the pointer's start: whole twips, halves to even
    std::int32_t ptY = 0;
    double width = 0;       // the window: the 800 x 600 desktop
    double height = 0;
    SceneFurniture furniture;
    PanelLayout panels;     // toolLayout(FrmYanShi): spots in window twips
};
DemoSetup demoSetup(Scale s);

// Where the window goes: centred on the screen (not rounded), unless the
// practice desktop is a normal window, whose place it then takes so that the
// demonstration covers the desktop exactly.
Point demoWindowPlace(double screenWidth, double screenHeight, double width, double height,
                      bool desktopIsNormal, Point desktopPlace);

} // namespace ket::layout
