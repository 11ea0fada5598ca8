#pragma once
// The X server's test extension as an input device: real pointer motion,
// buttons and keys, through the window manager, on a real display.
#include "testsupport/Input.h"

#include <memory>

namespace ket::testsupport {

// Null when the application is not on an X display with the extension.
std::unique_ptr<InputDevice> makeXTestDevice();

// Whether a window manager has taken the application's X display (it names
// its check window on the root window).
bool windowManagerRuns();

} // namespace ket::testsupport
