#pragma once

// The handlers of the desktop's spots act by the spot's number range, as
// the ranges of the hot-spot table stand (1-10 menu bar, 11-25 toolbar ...).
namespace ket::desktop {

constexpr bool inRange(int n, int first, int last) { return n >= first && n <= last; }

} // namespace ket::desktop
