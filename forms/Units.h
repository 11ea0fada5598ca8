#pragma once
// Twips for the windows: every position and size the windows set is in twips,
// and the screen says how many twips make a pixel.  Tests pin the screen so a
// layout comes out the same on any machine.
#include <QPoint>
#include <QRect>
#include <optional>

namespace forms {

struct ScreenInfo {
    double TwipsPerPixelX = 15;
    double TwipsPerPixelY = 15;
    double Width = 0;   // whole screen, twips
    double Height = 0;

    // A screen of widthPx x heightPx pixels at the given logical DPI.
    static ScreenInfo fromDpi(double dpiX, double dpiY, int widthPx, int heightPx);
};

// The primary screen, or the pinned one.
const ScreenInfo &screen();
// Tests pin the screen; nullopt goes back to the real one.
void pinScreen(std::optional<ScreenInfo> info);

// Twips to whole pixels (nearest) and back, on either axis.
int pixelsX(double twips);
int pixelsY(double twips);
double twipsX(double pixels);
double twipsY(double pixels);

} // namespace forms
