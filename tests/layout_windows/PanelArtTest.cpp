// The panel pictures the containers hold from their design: the desktop's
// icons each drawn in its own shape under its spot, and every name whole.
#include "core/layout/PanelLayout.h"
#include "layout/PanelArt.h"
#include "testsupport/ExerciseFolder.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

QRect pixelsOfSpot(int spot) {
    const ket::layout::Rect r = *ket::layout::panelSpotDesign(spot);
    return QRectF(r.left / 15, r.top / 15, r.width / 15, r.height / 15).toAlignedRect();
}

// The share of `area` that its commonest colour covers.
double commonestColourShare(const QImage &image, const QRect &area) {
    QHash<QRgb, int> counts;
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) most = std::max(most, ++counts[image.pixel(x, y)]);
    return double(most) / (area.width() * area.height());
}

// Names are white; the sky and the hill behind them are not near it.
bool holdsNameText(const QImage &image, int x, int top, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        const QRgb c = image.pixel(x, y);
        if (std::min({qRed(c), qGreen(c), qBlue(c)}) >= 220) return true;
    }
    return false;
}

TEST(DesktopIconsPicture, IconsHaveTheirShapesAndNamesStandWhole) {
    ket::test::ExerciseFolder folder;
    const QImage picture = ket::layout::desktopIconsPicture().image();
    for (int spot = 61; spot <= 65; ++spot) {
        const QRect cell = pixelsOfSpot(spot);
        const QRect icon(cell.center().x() - 16, cell.top() + 4, 32, 32);
        EXPECT_LT(commonestColourShare(picture, icon), 0.5) << "spot " << spot << ": a plain square";
        // The name's room: a name cut at its edge leaves text on the edge.
        const int left = cell.left() - 10, right = cell.right() + 10;
        EXPECT_FALSE(holdsNameText(picture, left, cell.top() + 38, cell.top() + 70)) << "spot " << spot << ": its name is cut";
        EXPECT_FALSE(holdsNameText(picture, right, cell.top() + 38, cell.top() + 70)) << "spot " << spot << ": its name is cut";
    }
}

// A name cut at its spot's edge leaves its ink stopping dead there.
TEST(MyComputerPicture, NamesStandWhole) {
    ket::test::ExerciseFolder folder;
    const QImage picture = ket::layout::myComputerPicture().image();
    auto inkAt = [&](int x, const QRect &row) {
        for (int y = row.top(); y <= row.bottom(); ++y)
            if (qGray(picture.pixel(x, y)) < 128) return true;
        return false;
    };
    for (int spot = 92; spot <= 102; ++spot) {
        const QRect item = pixelsOfSpot(spot);
        if (item.right() + 3 >= picture.width()) continue;
        const bool stopsAtEdge = inkAt(item.right() - 1, item) && !inkAt(item.right() + 1, item) &&
                                 !inkAt(item.right() + 2, item) && !inkAt(item.right() + 3, item);
        EXPECT_FALSE(stopsAtEdge) << "spot " << spot;
    }
}

} // namespace
