/*
 * Draws the open menus and the pre-marked rows from the same row tables that place the hot spots.
 * Row lists are used from index 1, and a width of zero or less marks a row the menu lacks. Each
 * builder fetches its rows, derives the picture size from them and returns a lambda that hands
 * them to drawMenu with two callbacks, one for a row's caption and one telling whether it opens a
 * further menu. menuPictures has to add the first-level menus first, because the cascades are
 * checked against the names already in the list.
 */
#include "MenuPictures.h"

#include "InterfaceGeometry.h"
#include "MenuRowNames.h"
#include "XpDrawing.h"

#include "core/layout/HotSpots.h"
#include "core/layout/MenuLayout.h"
#include "core/scene/PictureNames.h"

#include <QPainter>

namespace sample {
namespace {

using namespace Qt::StringLiterals;
using ket::layout::Rows;

// Gives the highest row number with a positive width, or 0 if there is none, in which case the
// drawing loops do not run.
int lastRow(const Rows &rows) {
    int last = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].width > 0) last = int(i);
    return last;
}

// The picture reaches 45 twips right of the widest row and below the
// lowest, as the screenshots the tables were measured on do.
QSize menuSize(const Rows &rows) {
    double right = 0, bottom = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].width <= 0) continue;
        right = std::max(right, rows[i].left + rows[i].width);
        bottom = std::max(bottom, rows[i].top + rows[i].height);
    }
    // The margin of 45 twips is 3 pixels. Position 0, 0 makes the rectangle's size reach from the
    // menu's corner to the far edge.
    return ui::whole(ui::pixels({0, 0, right + 45, bottom + 45})).size();
}

// Separators lie in the gaps between the rows of one column.
void drawSeparators(QPainter &p, const Rows &rows, int width) {
    p.setPen(QColor(0xAC, 0xA8, 0x99));
    // Stops one short of the last row, because each step also reads the row after it.
    for (int i = 1; i < lastRow(rows); ++i) {
        const QRectF a = ui::pixels(rows[i]);
        const QRectF b = ui::pixels(rows[i + 1]);
        const double gap = b.top() - a.bottom();
        // Gaps up to 5 pixels are plain spacing. A row ending at 60 with the next starting at 70
        // gets its line halfway, at 65.
        if (gap > 5) p.drawLine(QPointF(4, a.bottom() + gap / 2), QPointF(width - 5, a.bottom() + gap / 2));
        // Here the next row lies higher, so the gap above came out negative and drew nothing; the
        // space is measured from the next row's foot to this row's top instead.
        if (b.top() < a.top()) {   // a column stacked upwards ("84")
            const double up = a.top() - b.bottom();
            if (up > 5) p.drawLine(QPointF(4, b.bottom() + up / 2), QPointF(width - 5, b.bottom() + up / 2));
        }
    }
}

void drawMenu(QPainter &p, QSize size, const Rows &rows, const std::function<QString(int)> &name,
              const std::function<bool(int)> &cascades) {
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    p.setPen(QColor(0x80, 0x80, 0x80));
    // QPainter draws a one pixel outline one pixel beyond the rectangle's width and height, so
    // without the shrink the right and bottom edges would fall outside the picture.
    p.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    drawSeparators(p, rows, size.width());
    for (int i = 1; i <= lastRow(rows); ++i) {
        const QRect row = ui::whole(ui::pixels(rows[i]));
        // The 14 pixels kept free on the right hold the cascade arrow, which spans from 10 to 6
        // pixels before the row's edge.
        xp::label(p, row.adjusted(20, 0, -14, 0), name(i));
        if (!cascades(i)) continue;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const QPointF tip(row.right() - 6, row.center().y());
        p.drawPolygon(QPolygonF({tip + QPointF(-4, -4), tip, tip + QPointF(-4, 4)}));
    }
}

Picture firstLevelMenu(QStringView code) {
    const Rows rows = ket::layout::firstLevelRows(ket::layout::SceneWindow::FrmMain, code, ui::kDesignScale);
    // The view does not own its text, so the lambda, which runs later, needs a string of its own.
    const QString menu = code.toString();
    return {ket::scene::firstLevelMenuPicture(code), menuSize(rows), [rows, menu](QPainter &p) {
                drawMenu(p, menuSize(rows), rows, [&](int r) { return menuRowName(menu, r); },
                         [&](int r) { return ket::layout::opensSecondLevel(ket::layout::subMenuKey(menu, r)); });
            }};
}

// Works like firstLevelMenu, but a cascade's key also holds its parent: "8410" splits into menu
// "84" and row 10, which with the row asked about decide whether an arrow is drawn.
Picture cascadeMenu(QStringView key) {
    const Rows rows = ket::layout::secondLevelRows(ket::layout::SceneWindow::FrmMain, key, ui::kDesignScale);
    const QString menu = key.toString();
    return {ket::scene::secondLevelMenuPicture(key), menuSize(rows), [rows, menu](QPainter &p) {
                drawMenu(p, menuSize(rows), rows, [&](int r) { return menuRowName(menu, r); },
                         [&](int r) { return ket::layout::opensThirdLevel(menu.left(2), menu.mid(2).toInt(), r); });
            }};
}

// All third levels share one set of row rectangles; secondRow changes only the picture's name and
// the captions.
Picture thirdLevelMenu(int secondRow) {
    const Rows rows = ket::layout::thirdLevelRows(ket::layout::SceneWindow::FrmMain, ui::kDesignScale);
    return {ket::scene::thirdLevelMenuPicture(secondRow), menuSize(rows), [rows, secondRow](QPainter &p) {
                drawMenu(p, menuSize(rows), rows, [&](int r) { return thirdLevelRowName(secondRow, r); },
                         [](int) { return false; });
            }};
}

// A pre-marked row: the row's own size, its text after a check mark.
Picture preMarkedRow(const PreMarkPicture &m) {
    const Rows rows = ket::layout::firstLevelRows(ket::layout::SceneWindow::FrmMain, m.menu, ui::kDesignScale);
    const QSize size = ui::whole(ui::pixels(rows[m.row])).size();
    return {ket::scene::preMarkedRowPicture(m.code), size, [size, text = m.text](QPainter &p) {
                p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(QPen(Qt::black, 1.6));
                const double y = size.height() / 2.0;
                // In a row 20 pixels high the mark runs from (6, 10) down to (9, 13) and up to
                // (15, 6). The text starts at 20, the indent drawMenu uses, so it lines up with
                // the menu's captions.
                p.drawPolyline(QPolygonF({QPointF(6, y), QPointF(9, y + 3), QPointF(15, y - 4)}));
                xp::label(p, QRect(20, 0, size.width() - 20, size.height()), text);
            }};
}

} // namespace

const std::vector<PreMarkPicture> &preMarkPictures() {
    // The row must exist in the menu's table, since preMarkedRow indexes with it unchecked. The
    // text repeats the caption menuRowName gives for that row, so the two need changing together.
    static const std::vector<PreMarkPicture> marks{
        {u"A3ZT"_s, u"A3"_s, 2, u"状态栏(B)"_s},
        {u"A3XX"_s, u"A3"_s, 8, u"详细信息(D)"_s},
    };
    return marks;
}

std::vector<Picture> menuPictures() {
    std::vector<Picture> out;
    for (QStringView code : ket::layout::firstLevelCodes()) out.push_back(firstLevelMenu(code));
    std::vector<QString> drawn;
    for (const ket::layout::Cascade &c : ket::layout::cascades()) {
        const QString name = ket::scene::secondLevelMenuPicture(c.key);
        // Several cascade keys may lead to one picture name; the first of them draws the picture.
        if (std::find(drawn.begin(), drawn.end(), name) != drawn.end()) continue;
        drawn.push_back(name);
        // "Z308" shows the toolbar's views menu, a first-level menu drawn above.
        if (std::any_of(out.begin(), out.end(), [&](const Picture &p) { return p.name == name; })) continue;
        out.push_back(cascadeMenu(c.key));
    }
    // These are the rows of cascade "8410" from 辅助工具 to 娱乐.
    for (int row = 1; row <= 4; ++row) out.push_back(thirdLevelMenu(row));
    for (const PreMarkPicture &m : preMarkPictures()) out.push_back(preMarkedRow(m));
    return out;
}

} // namespace sample
