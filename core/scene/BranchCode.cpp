#include "core/scene/BranchCode.h"

#include "common/Numbers.h"
#include "common/RuntimeError.h"

namespace ket::scene {

namespace {
constexpr QStringView kLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
}

bool isNoJump(QStringView code) { return code == kNoJump; }

std::optional<std::int16_t> branchStep(QStringView code) {
    if (isNoJump(code)) return std::nullopt;
    std::int16_t n = 0;
    try {
        n = toInt16(val(code));
    } catch (const RuntimeError &) {
        n = 0; // an overflowing number leaves the step to the letter rule
    }
    if (n != 0) return n;
    // The search finds an empty code at the start, as an empty search text
    // is found at position 1.
    const qsizetype at = code.isEmpty() ? 0 : kLetters.indexOf(code);
    return static_cast<std::int16_t>(at + 1 + 9);
}

} // namespace ket::scene
