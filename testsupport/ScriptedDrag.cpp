/*
 * Replays path against the window's position read once at the start, so offsets do not accumulate.
 */
#include "testsupport/ScriptedDrag.h"

#include "forms/Form.h"

namespace forms {

void ScriptedDrag::run(Form &window) {
    ++runs;
    const double left = window.Left(), top = window.Top();
    for (const QPoint &p : path) {
        followPointer(window, left, top, p);
        if (step) step();
    }
}

} // namespace forms
