/*
 * Sets the target before the pointer is aimed and the timer enabled; each guarded step fails
 * alone, so a failed frame still starts the timer.
 */
#include "layout/MenuRowAim.h"

#include "core/layout/MenuRowMarks.h"
#include "demo/FrmYanShi.h"
#include "layout/PlaceSpots.h"

namespace ket::layout {

void aimAtMenuRow(FrmYanShi &w, const Rows &rows, int row, forms::Timer &mover) {
    if (const std::optional<RowAim> aim = aimAtRow(rows, row)) {
        w.TgtX = aim->tgtX;
        w.TgtY = aim->tgtY;
        guarded([&] { place(w.Shape1, aim->frame); });
    }
    guarded([&] { w.aimPointer(); });
    guarded([&] { mover.setEnabled(true); });
}

} // namespace ket::layout
