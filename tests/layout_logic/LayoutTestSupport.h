#pragma once
#include "core/layout/Geometry.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>

namespace ket::layout::test {

inline constexpr Scale kUnit{1.0, 1.0};
inline constexpr Scale kSmall{0.8, 0.8};   // 12 twips a pixel (120 dpi)
inline constexpr Scale kTwoScales[] = {kUnit, kSmall};

// The rectangle a design rectangle becomes at a scale, compared to a few
// millionths of a twip: the windows add and multiply in their own order.
inline void expectRect(const Rect &actual, const Rect &design, Scale s, const QString &what = {}) {
    const Rect want = scaled(design, s);
    constexpr double eps = 1e-6;
    EXPECT_NEAR(actual.left, want.left, eps) << what.toStdString();
    EXPECT_NEAR(actual.top, want.top, eps) << what.toStdString();
    EXPECT_NEAR(actual.width, want.width, eps) << what.toStdString();
    EXPECT_NEAR(actual.height, want.height, eps) << what.toStdString();
}

inline Rect spotRect(const SpotPlaces &spots, int n) {
    const auto it = std::find_if(spots.begin(), spots.end(), [n](const SpotPlace &p) { return p.spot == n; });
    EXPECT_NE(it, spots.end()) << "spot " << n << " not placed";
    return it == spots.end() ? Rect{} : it->rect;
}

// A step record with the given characters at 1-based positions, blanks elsewhere.
inline QString record(std::initializer_list<std::pair<int, const char *>> fields, int length = 212) {
    QString r(length, u' ');
    for (const auto &[pos, text] : fields) {
        const QString t = QString::fromUtf8(text);
        if (r.size() < pos - 1 + t.size()) r.resize(pos - 1 + t.size(), u' ');
        r.replace(pos - 1, t.size(), t);
    }
    return r;
}

} // namespace ket::layout::test
