/*
 * Turns a pattern of group sizes into the rectangles of a menu's rows. The tops are first laid at
 * an even pitch, then each pattern character pushes down the rows after its group, and only the
 * rows the pattern counts are returned.
 */
#include "core/layout/RowStacking.h"

#include "common/Numbers.h"

#include <algorithm>
#include <array>

namespace ket::layout {

namespace {

// Values in which the two levels differ.
struct LevelRules {
    int bRows;           // rows "B" counts
    double gap;          // gap after a group
    double gapTallRows;  // gap when the rows are 330 high
    // Only the clickable height; the pitch between rows still follows the height passed in.
    double labelHeight;  // 0: the row height
};

constexpr LevelRules kFirst{0, 135, 150, 0};
constexpr LevelRules kSecond{11, 135, 135, 270};

constexpr double kFirstTop = 45;
constexpr double kRowLeft = 45;
constexpr int kTallRow = 330;

const LevelRules &rulesOf(MenuLevel level) { return level == MenuLevel::First ? kFirst : kSecond; }

int countOf(const LevelRules &rules, QChar c) {
    if (c >= u'1' && c <= u'9') return c.digitValue();
    return c == u'B' ? rules.bRows : 0;
}

} // namespace

int patternRowCount(MenuLevel level, QStringView pattern) {
    const LevelRules &rules = rulesOf(level);
    int n = 0;
    for (QChar c : pattern) n += countOf(rules, c);
    return n;
}

Rows stackRows(MenuLevel level, QStringView pattern, int width, int height, Scale s) {
    const LevelRules &rules = rulesOf(level);
    const double gap = (height == kTallRow ? rules.gapTallRows : rules.gap) * s.y;

    std::array<std::int64_t, kMaxStackedRows + 1> top{};
    top[1] = roundHalfEven(kFirstTop * s.y);
    // Builds on the rounded top above, so the rounding must run in row order.
    for (int i = 2; i <= kMaxStackedRows; ++i) top[i] = roundHalfEven(top[i - 1] + height * s.y);

    int rows = 0;
    for (QChar c : pattern) {
        rows += countOf(rules, c);
        // Pattern "23" with height 300 at first level and scale 1 gives tops 45, 345, 780, 1080,
        // 1380. A character that counts 0 still adds a gap, and a leading one moves row 1 too.
        for (int j = rows + 1; j <= kMaxStackedRows; ++j) top[j] = roundHalfEven(top[j] + gap);
    }

    // An empty count leaves just the unused element 0.
    const int placed = std::min(rows, kMaxStackedRows);
    const double labelHeight = (rules.labelHeight > 0 ? rules.labelHeight : height) * s.y;
    Rows out(placed + 1);
    for (int i = 1; i <= placed; ++i)
        out[i] = {kRowLeft * s.x, static_cast<double>(top[i]), width * s.x, labelHeight};
    return out;
}

} // namespace ket::layout
