#pragma once
// The Shift states as the desktop's handlers receive them.
namespace ket::test {
inline constexpr int kShift = 1, kCtrl = 2, kAlt = 4;
} // namespace ket::test
