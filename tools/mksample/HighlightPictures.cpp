/*
 * Builds the list of see-through highlight pictures from the program's layout tables.
 * highlightPictures passes one collector through spots and then menuRows, and finally empties it
 * into the result. Each entry holds a name, a pixel size and a function that paints it later, so
 * nothing is drawn here. A name is taken once, by whichever rectangle comes first, which makes the
 * order of the calls matter.
 */
#include "HighlightPictures.h"

#include "InterfaceGeometry.h"
#include "MenuPictures.h"

#include "core/layout/HotSpots.h"
#include "core/layout/MenuBarLayout.h"
#include "core/layout/MenuLayout.h"
#include "core/layout/PanelLayout.h"
#include "core/scene/PictureNames.h"

#include <QPainter>
#include <set>

namespace sample {
namespace {

using ket::scene::nn;

// The selection blue of the menus, and the lighter hover of the panels.
const QColor kRowBlue(49, 106, 197, 110);
// The same blue with alpha 60 instead of 110 of 255, about 24 percent cover against 43.
const QColor kHoverBlue(49, 106, 197, 60);

class Highlights {
public:
    void add(const QString &name, const ket::layout::Rect &design, const QColor &fill) {
        if (design.width <= 0 || design.height <= 0) return;
        // Checked after the size, so an empty rectangle does not use up its name and a later one
        // with an area can still take it.
        if (!names_.insert(name).second) return;
        // Only the size counts, so the rectangle is moved to the origin. Part pixels round up:
        // 1000 twips / 15 = 66.7 gives 67.
        const QSize size = ui::whole(ui::pixels({0, 0, design.width, design.height})).size();
        // Size and colour are captured by value because the function outlives this call.
        out_.push_back({name, size,
                        [size, fill](QPainter &p) {
                            p.fillRect(QRect(QPoint(0, 0), size), fill);
                            p.setPen(fill.darker(160));
                            // A one-pixel pen draws one past the rectangle's width and height, so
                            // it is shrunk by one to keep the border inside the picture.
                            p.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
                        },
                        true});
    }
    // Hands over the pictures but keeps the names, so it is the last call on a collector.
    std::vector<Picture> take() { return std::move(out_); }

private:
    std::set<QString> names_;
    std::vector<Picture> out_;
};

// The number ranges differ in which states get a picture; a number without a design rectangle is
// skipped.
void spots(Highlights &h) {
    using ket::layout::panelSpotDesign;
    for (int n = 11; n <= 23; ++n) {
        if (const auto r = panelSpotDesign(n)) {
            h.add(ket::scene::hoverPicture(nn(n)), *r, kHoverBlue);
            h.add(ket::scene::pressedPicture(nn(n)), *r, kRowBlue);
        }
    }
    for (int n = 71; n <= 91; ++n)
        if (const auto r = panelSpotDesign(n)) h.add(ket::scene::hoverPicture(nn(n)), *r, kRowBlue);
    for (int n = 61; n <= 65; ++n)
        if (const auto r = panelSpotDesign(n)) h.add(ket::scene::pressedPicture(nn(n)), *r, kRowBlue);
    for (int n = 92; n <= 102; ++n)
        if (const auto r = panelSpotDesign(n)) h.add(ket::scene::pressedPicture(ket::layout::hotSpotId(u"", n)), *r, kRowBlue);
    for (const ket::layout::MenuBarGeometry &bar : ket::layout::menuBarTable())
        for (const ket::layout::SpotPlace &title : ket::layout::menuBarTitleSpots(bar.type, ui::kDesignScale))
            h.add(ket::scene::hoverPicture(ket::layout::hotSpotId(QString(bar.type), title.spot)), title.rect, kRowBlue);
}

void menuRows(Highlights &h) {
    using ket::layout::SceneWindow;
    for (QStringView code : ket::layout::firstLevelCodes()) {
        // Menus "01" to "09" take their rows' pictures from the window type.
        if (code.startsWith(u'0')) continue;
        const ket::layout::Rows rows = ket::layout::firstLevelRows(SceneWindow::FrmMain, code, ui::kDesignScale);
        // Entry 0 is passed over, and r is both the index and the row number in the picture's
        // name.
        for (std::size_t r = 1; r < rows.size(); ++r)
            h.add(ket::scene::firstLevelRowPicture(code, int(r), u"", u""), rows[r], kRowBlue);
    }
    for (const ket::layout::Cascade &c : ket::layout::cascades()) {
        const ket::layout::Rows rows = ket::layout::secondLevelRows(SceneWindow::FrmMain, c.key, ui::kDesignScale);
        for (std::size_t r = 1; r < rows.size(); ++r)
            h.add(ket::scene::secondLevelRowPicture(c.key, int(r)), rows[r], kRowBlue);
    }
    // A pre-marked row under the pointer shows its own code's picture.
    for (const PreMarkPicture &m : preMarkPictures()) {
        const ket::layout::Rows rows = ket::layout::firstLevelRows(SceneWindow::FrmMain, m.menu, ui::kDesignScale);
        h.add(m.code + QStringLiteral("00"), rows[std::size_t(m.row)], kRowBlue);
    }
    const ket::layout::Rows third = ket::layout::thirdLevelRows(SceneWindow::FrmMain, ui::kDesignScale);
    // The four cascade rows share the same rectangles and differ only in name.
    for (int cascadeRow = 1; cascadeRow <= 4; ++cascadeRow)
        for (std::size_t r = 1; r < third.size(); ++r)
            h.add(ket::scene::thirdLevelRowPicture(cascadeRow, int(r)), third[r], kRowBlue);
}

} // namespace

std::vector<Picture> highlightPictures() {
    Highlights h;
    spots(h);
    menuRows(h);
    return h.take();
}

} // namespace sample
