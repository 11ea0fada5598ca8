#pragma once
// A control of a shared control set that one window does not have.  Two
// windows that share a set of controls under the same names (the practice
// desktop and the demonstration window) declare the missing ones as Absent,
// so code written once for both can name them; forms::onControl skips every
// statement on an Absent member, which then has no effect at all.
#include "forms/Guard.h"

#include <type_traits>
#include <utility>

namespace forms {

struct Absent {
    template <class... A>
    explicit Absent(A &&...) {}
};

template <class C>
inline constexpr bool isAbsent = std::is_same_v<std::remove_cvref_t<C>, Absent>;

// One guarded statement on a control the window may lack:
//   onControl(w.StartMenu, [](auto &c) { c.setVisible(true); });
// Returns whether the statement ran to its end (never for an Absent control).
template <class C, class F>
bool onControl(C &control, F &&statement) {
    if constexpr (isAbsent<C>) return false;
    else return skip([&] { std::forward<F>(statement)(control); });
}

} // namespace forms
