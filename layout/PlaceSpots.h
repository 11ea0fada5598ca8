#pragma once
// Applying the layout tables to a window's controls: a spot or a row takes
// its rectangle in one move.  The guarded operations (the menu layouts and
// the demonstration's set-up) run each placement as a statement of its own.
#include "core/layout/Geometry.h"
#include "core/layout/RowStacking.h"
#include "core/state/ModData.h"
#include "forms/Guard.h"

namespace ket::layout {

// The screen factors of the running program.
inline Scale currentScale() { return {ModData.ScaleX, ModData.ScaleY}; }

// How an operation runs its statements: one failure ends an unguarded
// operation, a guarded one skips the statement and goes on.
inline constexpr auto unguarded = [](auto &&statement) { statement(); };
inline constexpr auto guarded = [](auto &&statement) { forms::skip(statement); };

template <class C>
void place(C &control, const Rect &r) {
    control.Move(r.left, r.top, r.width, r.height);
}

template <class C>
Point placeOf(const C &control) {
    return {control.Left(), control.Top()};
}

template <class Array, class Run = decltype(unguarded)>
void placeSpots(Array &spots, const SpotPlaces &places, Run run = unguarded) {
    for (const SpotPlace &p : places) run([&] { place(spots[p.spot], p.rect); });
}

// Rows 1.. of a menu; element 0 of a row array is no row and stays put.
template <class Array, class Run = decltype(unguarded)>
void placeRows(Array &rows, const Rows &places, Run run = unguarded) {
    for (std::size_t i = 1; i < places.size(); ++i) run([&] { place(rows[static_cast<int>(i)], places[i]); });
}

} // namespace ket::layout
