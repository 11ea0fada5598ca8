#include "core/scene/KeySlot.h"

#include "common/InputCodes.h"
#include "common/Numbers.h"
#include "common/RuntimeError.h"
#include "core/scene/ActionCode.h"
#include "core/scene/StepRecord.h"

namespace ket::scene {

namespace {
// "6SKK" from its first character: the Shift digit and the two-digit key.
KeyStroke splitKey(QStringView code) {
    return {static_cast<int>(val(code.mid(1, 1))), static_cast<int>(val(code.mid(2, 2)))};
}

// Whether the slot's four characters after "P" read as a KeyStroke code.
// They may spell a number no integer holds ("9D99" is 9 x 10^99): such a
// slot names no key.
bool isKeyStrokeCode(QStringView code) {
    try {
        return toInt32(val(code)) / 1000 == 6;
    } catch (const RuntimeError &) {
        return false;
    }
}
} // namespace

std::optional<KeyStroke> keyStrokeOfCode(QStringView code) {
    if (actionKind(code) != ActionKind::KeyStroke) return std::nullopt;
    KeyStroke k = splitKey(code);
    // The codes name only the two function keys the bank needs.
    if (k.keyCode == 12) k.keyCode = keys::vbKeyF1;
    else if (k.keyCode == 13) k.keyCode = keys::vbKeyF2;
    return k;
}

std::optional<KeyStroke> keySlot(const StepRecord &rec, int i) {
    const QStringView slot = rec.view(Field::KeySlot(i));
    if (!slot.startsWith(u"P")) return std::nullopt;
    // Only a KeyStroke code counts: "P" before anything else is no key.
    if (!isKeyStrokeCode(slot.mid(1))) return std::nullopt;
    KeyStroke k = splitKey(slot.mid(1));
    if (i != 2 && k.keyCode >= 0 && k.keyCode <= 20) k.keyCode += 100;
    return k;
}

} // namespace ket::scene
