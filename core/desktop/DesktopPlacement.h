#pragma once
#include "core/layout/Geometry.h"

// Where the practice desktop stands.  It is the 800 x 600-pixel desktop:
// maximised on a screen up to 650 pixels high, where a window of that size
// and its panel would not fit, and otherwise a window centred on the screen
// that the examinee can drag by its top strip.
namespace ket::desktop {

// Screen sizes are twips; the pixel test divides them by 15 and compares
// with 650 x ScaleY.
bool opensMaximised(double screenHeight, double scaleY);
// The drag strip works from 650 pixels up: a screen of exactly 650 pixels
// opens maximised and still sends the drag.
bool dragsWindow(double screenHeight, double scaleY);

// The windowed desktop centred on the screen (not rounded).
layout::Rect centredDesktop(double screenWidth, double screenHeight, layout::Scale s);

// Pop-ups stay open while the pointer moves less than 200 pixels (3000
// design twips, scaled) in either direction from where it last reset them.
bool travelledFar(double resetX, double resetY, double x, double y, layout::Scale s);

} // namespace ket::desktop
