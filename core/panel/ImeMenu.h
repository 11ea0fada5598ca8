#pragma once
#include <QString>
#include <cstdint>
#include <vector>

// The panel's input-method menu: one English item and up to ten Chinese
// items, built from the installed keyboard layouts in the order the system
// lists them.
namespace ket::panel {

struct InstalledLayout {
    std::int32_t handle;
    QString description;  // empty for a plain keyboard layout
};

constexpr int kMaxLayouts = 16;     // layouts taken from the system at most
constexpr int kChineseItems = 10;   // mCn(1) to mCn(10)

struct ImeItem {
    QString caption;
    std::int32_t layout;
};

struct ImeMenuItems {
    // mEng: the first plain layout; the first layout when every one is an
    // input method; 0 when there is none.
    std::int32_t english = 0;
    std::vector<ImeItem> chinese;  // mCn(1) onwards, at most ten
    // 1 + the number of described layouts, counted past ten as well
    // (ImeNextItem): the popup stands this many rows above its label.
    int nextItem = 1;
};

ImeMenuItems imeMenuItems(const std::vector<InstalledLayout> &installed);

} // namespace ket::panel
