// The input-method menu's items from the installed keyboard layouts.
#include "core/panel/ImeMenu.h"
#include "core/panel/QuestionGrid.h"

#include <gtest/gtest.h>

using namespace ket;
using namespace ket::panel;

namespace {

// The handle the cases give to a layout that is no input method; its description there is empty or
// blank.
constexpr std::int32_t kPlain = 0x04090409;

// Both handle and description depend on n, so a mixed-up item shows in either of them.
InstalledLayout ime(int n) { return {0x0E000804 + n, QStringLiteral("输入法%1").arg(n)}; }

// Numbered from 1 in list order, the order in which the menu must keep them.
std::vector<InstalledLayout> imes(int count) {
    std::vector<InstalledLayout> v;
    for (int n = 1; n <= count; ++n) v.push_back(ime(n));
    return v;
}

QStringList captions(const ImeMenuItems &m) {
    QStringList c;
    for (const ImeItem &i : m.chinese) c << i.caption;
    return c;
}

// "输入法from" to "输入法to".
QStringList names(int from, int to) {
    QStringList c;
    for (int n = from; n <= to; ++n) c << ime(n).description;
    return c;
}

// english is the first plain layout, or the first layout of all if no plain one is found, or 0 for
// an empty list. The captions stop at ten, but nextItem is one more than the input methods
// counted: twelve give 13. Only sixteen layouts are looked at, so a plain one in seventeenth place
// is not found and english falls back to the first input method.
TEST(ImeMenu, ItemsFromTheLayoutList) {
    std::vector<InstalledLayout> sixteenImesThenPlain = imes(16);
    sixteenImesThenPlain.push_back({kPlain, QString()});
    struct Case {
        const char *what;
        std::vector<InstalledLayout> installed;
        std::int32_t english;
        QStringList chinese;
        int nextItem;
    } cases[] = {
        {"one plain, two input methods", {{kPlain, ""}, ime(1), ime(2)}, kPlain, names(1, 2), 3},
        {"an input method first", {ime(1), {kPlain, "   "}, {kPlain + 1, ""}}, kPlain, names(1, 1), 2},
        {"no input method", {{kPlain, ""}}, kPlain, {}, 1},
        {"nothing installed", {}, 0, {}, 1},
        {"twelve input methods: ten items", imes(12), ime(1).handle, names(1, 10), 13},
        {"past sixteen layouts nothing counts", sixteenImesThenPlain, ime(1).handle, names(1, 10), 17},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ImeMenuItems m = imeMenuItems(c.installed);
        EXPECT_EQ(m.english, c.english);
        EXPECT_EQ(captions(m), c.chinese);
        EXPECT_EQ(m.nextItem, c.nextItem);
    }
    const ImeMenuItems two = imeMenuItems({{kPlain, ""}, ime(1), ime(2)});
    // The item must carry the handle of its own layout; with the plain layout first in the list,
    // the item at index 1 belongs to the installed layout at index 2.
    EXPECT_EQ(two.chinese[1].layout, ime(2).handle);
}

// The mark is decided first: a marked question is red whether its status is 0 or 9. Unmarked, 1
// and 9 are both green, and a status with no colour of its own, such as 5, gives an empty
// optional.
TEST(QuestionGrid, ColourByMarkThenStatus) {
    struct Case {
        int status;
        bool marked;
        std::optional<OleColor> colour;
    } cases[] = {
        {0, false, vbButtonFace}, {1, false, vbGreen}, {9, false, vbGreen}, {5, false, std::nullopt},
        {0, true, vbRed},         {9, true, vbRed},
    };
    for (const Case &c : cases) EXPECT_EQ(gridColour(c.status, c.marked), c.colour) << c.status << c.marked;
}

} // namespace
