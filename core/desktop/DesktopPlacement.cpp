/*
 * Plain arithmetic that chooses between a maximised and a draggable desktop, centres the windowed
 * one and measures pointer travel.
 */
#include "core/desktop/DesktopPlacement.h"

#include <cmath>

namespace ket::desktop {

namespace {
constexpr double kTwipsPerPixel = 15;
constexpr double kMaximisedUpTo = 650;   // screen pixels high
constexpr layout::Rect kDesktop{0, 0, 12000, 9000};
constexpr double kPointerTravel = 3000;  // design twips
} // namespace

bool opensMaximised(double screenHeight, double scaleY) {
    // At scaleY 1 the limit is 9750 twips, as 9750 / 15 = 650; at 1.2 it is 780 pixels.
    return !(screenHeight / kTwipsPerPixel > kMaximisedUpTo * scaleY);
}

bool dragsWindow(double screenHeight, double scaleY) {
    return !(screenHeight / kTwipsPerPixel < kMaximisedUpTo * scaleY);
}

layout::Rect centredDesktop(double screenWidth, double screenHeight, layout::Scale s) {
    const layout::Rect size = layout::scaled(kDesktop, s);
    // A 15360 x 11520 screen at scale 1 gives left 1680 and top 1260.
    return {(screenWidth - size.width) / 2, (screenHeight - size.height) / 2, size.width, size.height};
}

bool travelledFar(double resetX, double resetY, double x, double y, layout::Scale s) {
    // Either axis is enough, and exactly 3000 does not count.
    return std::abs(x - resetX) > kPointerTravel * s.x || std::abs(y - resetY) > kPointerTravel * s.y;
}

} // namespace ket::desktop
