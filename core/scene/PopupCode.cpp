/*
 * Splits a context-menu code into its decimal digits and picks the code a step carries, the menu
 * slot going before the action code.
 */
#include "core/scene/PopupCode.h"

#include "common/Numbers.h"
#include "core/desktop/MenuText.h"
#include "core/scene/StepRecord.h"

namespace ket::scene {

int menuSetOf(int code) { return desktop::menuSetOfCode(code); }

// Code 3124 gives menu 1, row 2, item 4.
PopupCode decodePopupCode(int code) {
    return {code, menuSetOf(code), code / 100 % 10, code / 10 % 10, code % 10};
}

std::optional<std::int16_t> menuSlotCode(QStringView slot) {
    if (!slot.startsWith(u"R")) return std::nullopt;
    // Tested before the general form, which would read "R8123" as 8123 instead of 6123.
    if (slot.startsWith(u"R8") || slot.startsWith(u"RA")) return toInt16(6000 + val(slot.mid(2)));
    return toInt16(val(slot.mid(1)));
}

std::int16_t popupCodeOf(const StepRecord &rec) {
    if (const auto slot = menuSlotCode(rec.view(Field::MenuSlot))) return *slot;
    return rec.actionNumber();
}

} // namespace ket::scene
