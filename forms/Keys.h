#pragma once
// Mouse buttons, modifier masks and key codes as the windows' handlers
// receive them: Button 1 left, 2 right, 4 middle; Shift 1, Ctrl 2, Alt 4;
// KeyCode the Windows virtual-key code; KeyAscii the typed character.
#include "common/InputCodes.h"

#include <Qt>

class QKeyEvent;

namespace forms {

// The codes themselves are named once, in common/InputCodes.h.
using namespace ket::keys;

int buttonOf(Qt::MouseButton b);        // one button, 0 when none of the three
int buttonsOf(Qt::MouseButtons bs);     // the held buttons as a mask
int shiftOf(Qt::KeyboardModifiers m);

// The virtual-key code of a key event; 0 for keys without one.
int keyCodeOf(const QKeyEvent &e);
// The character a key types as KeyAscii: Backspace 8, Enter 13, Esc 27,
// Ctrl+letter 1-26, else the character's code; 0 when it types nothing.
int keyAsciiOf(const QKeyEvent &e);

} // namespace forms
