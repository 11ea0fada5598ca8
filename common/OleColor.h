#pragma once
// Colours as the windows store them: &HBBGGRR (red in the low byte), or one
// of the system colours &H800000nn that follow the palette.  Plain numbers,
// so tables of pure logic can carry them; the forms layer turns them into
// Qt colours.
#include <cstdint>

namespace ket {

using OleColor = std::uint32_t;

// RGB(r, g, b) -> &HBBGGRR.
constexpr OleColor RGB(int r, int g, int b) {
    return static_cast<OleColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// The system colours the controls start with.
constexpr OleColor vbButtonFace = 0x8000000F;
constexpr OleColor vbButtonText = 0x80000012;
constexpr OleColor vbWindowBackground = 0x80000005;
constexpr OleColor vbWindowText = 0x80000008;
constexpr OleColor vbHighlight = 0x8000000D;
constexpr OleColor vbBlack = 0x000000, vbWhite = 0xFFFFFF, vbRed = 0x0000FF, vbGreen = 0x00FF00,
                   vbBlue = 0xFF0000, vbYellow = 0x00FFFF;

} // namespace ket
