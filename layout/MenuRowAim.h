#pragma once
// The demonstration's turn after a menu layout: the red frame goes round the
// row its path clicks next, the drawn pointer is aimed at the row's centre
// and the level's mover timer starts; its ticks carry the pointer there.
#include "core/layout/RowStacking.h"

class FrmYanShi;
namespace forms {
class Timer;
}

namespace ket::layout {

// A row that is not one of the placed rows (0 from a slot's "00", or past the
// menu's array) gives no new target: the pointer keeps its previous target
// and the mover starts all the same.
void aimAtMenuRow(FrmYanShi &w, const Rows &rows, int row, forms::Timer &mover);

} // namespace ket::layout
