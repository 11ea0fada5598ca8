/*
 * Turns places on the 800 x 600 desktop into rectangles and hint points, recomputing them on each
 * call. Some come from fixed pixel grids, some from the program's layout tables, which are in
 * twips and pass through a conversion to pixels, and some are derived from a frame, an icon or
 * measured text. Hint points go the other way, from pixels to twips, because step records store
 * twips. Places that depend on each other are computed from one another, so moving a base
 * rectangle moves what hangs on it.
 */
#include "Places.h"

#include "XpDrawing.h"

#include "core/layout/ControlPanelLayout.h"
#include "core/layout/MenuBarLayout.h"
#include "core/layout/PanelLayout.h"

#include <cmath>

namespace sample::place {
namespace {

constexpr int kTwipsPerPixel = 15;

// A spot of the program's own panel layout, on the window, in pixels.
QRect panelSpot(int spot) {
    using namespace ket::layout;
    // A spot without a design falls back to a default Rect at the panel's origin instead of
    // failing, so a caller that must tell the two apart asks panelSpotDesign first.
    return pixelsOf(panelSpotDesign(spot).value_or(Rect{}), panelPlace(panelOfSpot(spot)));
}

// Grid of equal cells in reading order.
struct Grid {
    QPoint origin;
    QSize pitch;
    QSize cell;
    int columns;
    // Cells count from 0 and rows have no upper limit. In kFolderGrid, i = 6 is column 1, row 1: x
    // = 225 + 110 = 335, y = 125 + 95 = 220.
    QRect at(int i) const {
        return QRect(origin.x() + pitch.width() * (i % columns), origin.y() + pitch.height() * (i / columns),
                     cell.width(), cell.height());
    }
};

constexpr int kMenuRowHeight = 20;
constexpr int kMenuSeparatorHeight = 7;

const Grid kFolderGrid{{225, 125}, {110, 95}, {80, 76}, 5};
const Grid kCategoryGrid{{235, 185}, {270, 52}, {250, 40}, 2};
const Grid kClassicGrid{{220, 125}, {95, 85}, {80, 72}, 6};
// The 99 columns keep the titles on one row; the row pitch is 0.
const Grid kMenuTitles{{2, 27}, {52, 0}, {50, 22}, 99};
const Grid kTaskLinks{{24, 154}, {0, 20}, {160, 18}, 1};
const Grid kDetailsRows{{210, 135}, {0, 18}, {570, 18}, 1};
const Grid kUserIcons{{722, 10}, {0, 80}, {52, 62}, 1};

} // namespace

int twips(int px) { return px * kTwipsPerPixel; }

// The origin is added before rounding: 7 + 7 twips give 14 / 15, which rounds to 1 pixel, while
// each 7 alone would round to 0.
QRect pixelsOf(const ket::layout::Rect &r, ket::layout::Point origin) {
    return QRect(int(std::lround((r.left + origin.x) / kTwipsPerPixel)),
                 int(std::lround((r.top + origin.y) / kTwipsPerPixel)),
                 int(std::lround(r.width / kTwipsPerPixel)), int(std::lround(r.height / kTwipsPerPixel)));
}

QRect menuBarTitle(QChar type, int n, QPoint bar) {
    for (const ket::layout::SpotPlace &s : ket::layout::menuBarTitleSpots(type, {}))
        if (s.spot == n) return pixelsOf(s.rect, {double(bar.x()), double(bar.y())});
    // A number the bar does not have gives a null rectangle.
    return {};
}

Box box(const QRect &px, QChar branch) {
    return Box{twips(px.x()), twips(px.y()), twips(px.width()), twips(px.height()), branch};
}

// Division drops any remainder, so only whole multiples of 15 twips, such as box() makes, come
// back exactly.
QRect pixelsOf(const Box &b) {
    return QRect(b.x / kTwipsPerPixel, b.y / kTwipsPerPixel, b.w / kTwipsPerPixel, b.h / kTwipsPerPixel);
}

QRect spot(int n) { return panelSpot(n); }

QPoint hintOverAddressBar(const QRect &spot) { return QPoint(twips(spot.x()), twips(kAddressBar.y() + 3)); }
QPoint hintOnTitleBar(const QRect &frame) { return QPoint(twips(frame.x()), twips(3)); }
QRect userIcon(int row) { return kUserIcons.at(row); }

QRect startButton() {
    const ket::layout::Rect r = ket::layout::startButtonRect({});
    return QRect(int(r.left) / kTwipsPerPixel, int(r.top) / kTwipsPerPixel, int(r.width) / kTwipsPerPixel,
                 int(r.height) / kTwipsPerPixel);
}

QRect taskbarBlank() {
    // QRect's right() is the last pixel inside, so the +1 and -1 make the blank touch the button
    // and the clock without overlapping either.
    return QRect(QPoint(startButton().right() + 1, kTaskbar.top()), QPoint(kClock.left() - 1, kTaskbar.bottom()));
}

QPoint hintOnTaskbar() { return QPoint(twips(taskbarBlank().left() + 8), twips(kTaskbar.top() + 6)); }

QRect menuTitle(int i) { return kMenuTitles.at(i); }
QRect taskLink(int row) { return kTaskLinks.at(row); }
QRect folderItem(int i) { return kFolderGrid.at(i); }
QRect detailsRow(int i) { return kDetailsRows.at(i); }
QRect categoryTile(int i) { return kCategoryGrid.at(i); }

QRect controlPanelSpot(int view, int n) {
    return pixelsOf(ket::layout::controlPanelSpotDesign(view, n), ket::layout::panelPlace(ket::layout::Panel::PicCtrl));
}
QRect classicIcon(int i) { return kClassicGrid.at(i); }

// Separators count as rows, so 平铺 is row 5. The "-" text is what viewMenu and viewMenuRow test for
// to pick the smaller height.
QStringList viewMenuRows() {
    return {QStringLiteral("工具栏(T)"), QStringLiteral("状态栏(B)"), QStringLiteral("浏览器栏(E)"),
            QStringLiteral("-"), QStringLiteral("缩略图(H)"), QStringLiteral("平铺(S)"),
            QStringLiteral("图标(N)"), QStringLiteral("列表(L)"), QStringLiteral("详细信息(D)"),
            QStringLiteral("-"), QStringLiteral("排列图标(I)"), QStringLiteral("选择详细信息(C)..."),
            QStringLiteral("-"), QStringLiteral("转到(O)"), QStringLiteral("刷新(R)")};
}

// Row 4 starts below three rows and a separator: 49 + 3 + 3 * 20 + 7 = 119. A row past the end
// lands just under the last one.
QRect viewMenuRow(int row) {
    const QStringList rows = viewMenuRows();
    const QRect menu = viewMenu();
    int y = menu.top() + 3;
    for (int i = 0; i < row && i < rows.size(); ++i)
        y += rows[i] == QStringLiteral("-") ? kMenuSeparatorHeight : kMenuRowHeight;
    return QRect(menu.left() + 3, y, menu.width() - 6, kMenuRowHeight);
}

QRect viewMenu() {
    const QStringList rows = viewMenuRows();
    // The 6 is a 3-pixel margin above and below, matching the offset in viewMenuRow; 12 rows and 3
    // separators make 267.
    int h = 6;
    for (const QString &r : rows) h += r == QStringLiteral("-") ? kMenuSeparatorHeight : kMenuRowHeight;
    const QRect title = menuTitle(2);
    return QRect(title.left(), title.bottom() + 1, 170, h);
}

// Buttons are 75 wide and 83 apart, and the row is set back from the right edge. On displaySheet
// the three start at x = 208, 291 and 374.
QRect Sheet::ok() const { return QRect(frame.right() - 3 * 83 - 2, frame.bottom() - 34, 75, 23); }
QRect Sheet::cancel() const { return ok().translated(83, 0); }
QRect Sheet::apply() const { return ok().translated(166, 0); }
// The page begins on the tabs' last pixel row: tabs cover 32 to 52 below the frame's top.
QRect Sheet::page() const {
    return QRect(frame.left() + 8, frame.top() + 52, frame.width() - 16, frame.height() - 52 - 44);
}
// Widths are estimated from the character count, not measured. On displaySheet, tab 2 starts at 50
// + 40 + 40 = 130 and is 14 + 13 * 6 = 92 wide.
QRect Sheet::tab(int i) const {
    int x = frame.left() + 10;
    auto width = [](const QString &t) { return 14 + 13 * int(t.size()); };
    for (int k = 0; k < i && k < tabs.size(); ++k) x += width(tabs[k]);
    return QRect(x, frame.top() + 32, width(tabs.value(i)), 21);
}

Sheet displaySheet() {
    return {QRect(40, 60, 420, 470), {QStringLiteral("主题"), QStringLiteral("桌面"), QStringLiteral("屏幕保护程序"),
                                       QStringLiteral("外观"), QStringLiteral("设置")}};
}
Sheet mouseSheet() {
    return {QRect(50, 90, 400, 430), {QStringLiteral("鼠标键"), QStringLiteral("指针"), QStringLiteral("指针选项"),
                                       QStringLiteral("轮"), QStringLiteral("硬件")}};
}
Sheet dateTimeSheet() {
    return {QRect(50, 90, 400, 400),
            {QStringLiteral("时间和日期"), QStringLiteral("时区"), QStringLiteral("Internet 时间")}};
}
Sheet taskbarSheet() {
    return {QRect(70, 100, 360, 420), {QStringLiteral("任务栏"), QStringLiteral("「开始」菜单")}};
}
Sheet fileSheet() { return {QRect(100, 70, 300, 440), {QStringLiteral("常规")}}; }

// The caption's width is a fixed 150 whatever its text; a 13-pixel box grows to 19 high.
QRect withCaption(const QRect &checkBox) {
    return QRect(checkBox.left(), checkBox.top() - 3, 150, checkBox.height() + 6);
}

QRect nameBox(const QRect &icon) { return QRect(icon.left() - 10, icon.top() + 37, icon.width() + 20, 18); }

QFont nameBoxFont() {
    QFont f(QStringLiteral("黑体"));
    f.setPixelSize(12); // 9 points at 96 dots an inch
    return f;
}

QRect namePartIn(const QRect &box, const QString &name, qsizetype from, qsizetype length) {
    // The box's text starts two pixels in from its left edge.
    constexpr int kTextInset = 2;
    // The offset is the width of the text before `from`, so the metrics must be of the font the
    // box is shown in, or the part drifts off its characters.
    const QFontMetrics metrics = xp::pictureMetrics(nameBoxFont());
    return QRect(box.left() + kTextInset + metrics.horizontalAdvance(name.left(from)), box.top(),
                 metrics.horizontalAdvance(name.mid(from, length)), box.height());
}

} // namespace sample::place
