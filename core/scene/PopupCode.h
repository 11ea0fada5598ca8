#pragma once
#include <QStringView>
#include <cstdint>
#include <optional>

// Context-menu codes: four digits abcd naming the menu set (a), the menu in
// the set (b), the row (c) and the item of the row's list (d).  A step takes
// its code from the menu slot (positions 86-90) when that begins with "R",
// otherwise from its action code.
namespace ket::scene {

class StepRecord;

struct PopupCode {
    int code = 0;
    int set = 0;  // 1 to 4; 0 when the first digit names no set
    int menu = 0; // 1 to 9
    int row = 0;  // 1 to 9
    int item = 0; // 0 to 9
    bool operator==(const PopupCode &) const = default;
};

// First digit 3, 4, 5 give sets 1 to 3; 6 and 8 both give set 4.
int menuSetOf(int code);
PopupCode decodePopupCode(int code);

// The code a menu slot carries: "R" + four digits gives them as they stand;
// "R8" or "RA" + three digits xyz gives 6xyz (set 4).  The desktop and the
// demonstration menus read both short forms, so both are accepted here.
// nullopt when the slot does not begin with "R".  Throws overflow like any
// 16-bit field.
std::optional<std::int16_t> menuSlotCode(QStringView slot);

// The step's effective code: the menu slot's, else the action code's number.
std::int16_t popupCodeOf(const StepRecord &rec);

} // namespace ket::scene
