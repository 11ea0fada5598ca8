#pragma once
// The rows of an open menu go over its picture: on the practice desktop as
// the tables give them (the rows are the picture's children), on the
// demonstration window moved by the picture's place.  Every row is a
// statement of its own.
#include "core/layout/LayoutDifferences.h"
#include "core/layout/MenuLayout.h"
#include "layout/PlaceSpots.h"

namespace ket::layout {

template <class W, class Picture, class Labels>
Rows placeMenuRows(Rows rows, const Picture &picture, Labels &labels) {
    if constexpr (layoutDifferences(W::kSceneWindow).spotsOnWindow) shiftRows(rows, placeOf(picture));
    placeRows(labels, rows, guarded);
    return rows;
}

} // namespace ket::layout
