/*
 * Sorts the installed keyboard layouts into one English choice and a list of captioned input
 * methods.
 */
#include "core/panel/ImeMenu.h"

#include "core/frontend/Blanks.h"

namespace ket::panel {

ImeMenuItems imeMenuItems(const std::vector<InstalledLayout> &installed) {
    ImeMenuItems items;
    const size_t n = std::min(installed.size(), static_cast<size_t>(kMaxLayouts));
    // Provisional: the first layout with a blank description replaces it below.
    if (n > 0) items.english = installed[0].handle;
    bool plainSeen = false;
    for (size_t i = 0; i < n; ++i) {
        const InstalledLayout &l = installed[i];
        if (trimBlanks(l.description).isEmpty()) {
            if (!plainSeen) items.english = l.handle;
            plainSeen = true;
            continue;
        }
        // Twelve described layouts fill ten items but leave nextItem at 13.
        if (items.nextItem <= kChineseItems) items.chinese.push_back({l.description, l.handle});
        ++items.nextItem;
    }
    return items;
}

} // namespace ket::panel
