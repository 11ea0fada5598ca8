#pragma once
#include <QStringView>
#include <cstdint>
#include <optional>

// Branch codes: one character naming a step of the current question, "0" no
// jump, "1"-"9" steps 1 to 9, "A"-"Z" steps 10 to 35.
namespace ket::scene {

inline constexpr QStringView kNoJump = u"0";

bool isNoJump(QStringView code);

// The step GoStep goes to: nullopt for "0" (exactly), otherwise the number the
// code begins with, or, when that is 0 or too big for a step number, 9 plus
// the place of the code in "ABC...Z".  So a lower-case letter, a blank or a
// mark gives 9 and an empty code (a record too short to hold it) gives 10.
std::optional<std::int16_t> branchStep(QStringView code);

} // namespace ket::scene
