/*
 * Cuts an action slot's text into fields by 1-based position and chooses which slot of a step
 * record supplies the demonstration's path.
 */
#include "core/scene/ActionSlot.h"

#include "common/Numbers.h"
#include "core/scene/StepRecord.h"

namespace ket::scene {

QString ActionSlot::part(int from, int width) const {
    if (from > text_.size()) return {};
    return text_.mid(from - 1, width);
}

std::int16_t ActionSlot::Idx1J() const { return toInt16(val(part(4, 2))); }
std::int16_t ActionSlot::Idx2J() const { return toInt16(val(part(6, 2))); }
std::int16_t ActionSlot::Idx3J() const { return toInt16(val(part(8, 2))); }

int ActionSlot::pathDepth() const {
    // The deepest level is tried first: "02", "05", "00" in the three pairs gives 2.
    for (int level = 3; level >= 1; --level)
        if (part(2 + 2 * level, 2) != u"00") return level;
    return 0;
}

ActionSlot demoPathSlot(const StepRecord &rec) {
    const ActionSlot a = rec.SlotA();
    return a.isClickPath() ? a : rec.SlotB();
}

} // namespace ket::scene
