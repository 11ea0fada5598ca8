#pragma once
// Mouse buttons, modifier masks and key codes as the windows' handlers
// receive them: Button 1 left, 2 right, 4 middle; Shift 1, Ctrl 2, Alt 4;
// KeyCode the Windows virtual-key code; KeyAscii the typed character.
#include "common/InputCodes.h"

namespace forms {

// The codes themselves are named once, in common/InputCodes.h; the forms
// layer turns Qt's events into them (forms/Detail.h).
using namespace ket::keys;

} // namespace forms
