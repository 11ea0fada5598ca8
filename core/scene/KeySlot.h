#pragma once
#include <QStringView>
#include <optional>

// Keys that complete a step: the KeyStroke action code "6" S K K and the key
// slots "P6SKK" at positions 86, 91 and 96.  S is the Shift state (1 Shift,
// 2 Ctrl, 4 Alt, sums); KK the key, read differently by each place.
namespace ket::scene {

class StepRecord;

struct KeyStroke {
    int shift = 0;
    int keyCode = 0;
    bool operator==(const KeyStroke &) const = default;
};

// The action code's key: KK 12 is F1 and 13 is F2, any other KK is the key
// code itself.  nullopt for codes that are no KeyStroke.
std::optional<KeyStroke> keyStrokeOfCode(QStringView code);

// Key slot i (1 to 3) when it begins with "P".  In slots 1 and 3 a KK of 0
// to 20 stands for key code KK + 100 (F1 to F9 among them); in slot 2 KK is
// always the key code (8 Backspace, 9 Tab, 13 Enter).
std::optional<KeyStroke> keySlot(const StepRecord &rec, int i);

} // namespace ket::scene
