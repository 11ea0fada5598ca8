#pragma once
// A window wires its handlers in one table, its wire() right below the
// handler declarations, one line per handler, run once the design
// properties are set (so setting them raises nothing):
//   void wire() {
//       forms::on(CmdLog.Click, this, &FrmLogon::CmdLog_Click);
//       forms::on(TxtSFZ.KeyPress, this, &FrmLogon::TxtSFZ_KeyPress);
//       for (int i = 0; i <= 13; ++i) forms::on(LblStartKs[i].Click, i, this, &FrmFengmian::LblStartKs_Click);
//   }
// A handler takes the event's arguments, or none at all; an element of a
// control array gets its index first, as the old toolkit passed it.
#include <functional>
#include <type_traits>

namespace forms {

template <class... Args, class W, class C, class... H>
void on(std::function<void(Args...)> &event, W *window, void (C::*handler)(H...)) {
    static_assert(std::is_base_of_v<C, W>);
    if constexpr (sizeof...(H) == 0)
        event = [window, handler](Args...) { (window->*handler)(); };
    else
        event = [window, handler](Args... args) { (window->*handler)(args...); };
}

template <class... Args, class W, class C, class... H>
void on(std::function<void(Args...)> &event, int index, W *window, void (C::*handler)(int, H...)) {
    static_assert(std::is_base_of_v<C, W>);
    if constexpr (sizeof...(H) == 0)
        event = [window, handler, index](Args...) { (window->*handler)(index); };
    else
        event = [window, handler, index](Args... args) { (window->*handler)(index, args...); };
}

} // namespace forms
