#pragma once
#include "forms/Colors.h"

// The design properties of the scene set that both scene windows share (what
// their controls look like before any build), and its colours (&HBBGGRR).
namespace ket::scene {

inline constexpr forms::OleColor kDesktopBlue = 0xF9D9C3;
inline constexpr forms::OleColor kRed = 0x0000FF;
inline constexpr forms::OleColor kGreen = 0x00FF00;
inline constexpr forms::OleColor kYellow = 0x00FFFF;
inline constexpr forms::OleColor kWhite = 0xFFFFFF;
inline constexpr forms::OleColor kHintBack = 0xC0FFFF;
inline constexpr forms::OleColor kListFrame = 0xB99D7F;
inline constexpr int kFrameWidth = 2; // pixels

// The window borderless on the desktop's blue; transparent boxes and tab
// headers; the hint label; the input boxes; the list's frame strips; image
// slot 6; the red, green and yellow frames and the dotted rubber band.
template <class W> void designSceneSet(W &w);

} // namespace ket::scene
