#pragma once
#include "core/layout/Geometry.h"
#include "core/layout/HotSpots.h"

#include <QString>
#include <QStringView>

// The demonstration's click on a hot spot of a click path and on the rows of
// the menus it opens: which highlight and which menu picture each spot
// shows, where the menus open and how they are kept on the window.  Pictures
// are the names of interface pictures (without ".rar"); empty means none.
namespace ket::scene {
class StepRecord;
}

namespace ket::demo {

using layout::Point;
using layout::Rect;
using layout::Scale;

enum class Highlight { None, ImgMenu, ImgTool, ImgStart, ImgMyPc };
enum class PopupPlace {
    None,
    BelowSpot,   // Left = spot's Left, Top = spot's bottom
    SpotCentre,  // the popup's corner at the spot's centre
    Fixed,       // `fixedPlace`, design twips
};
enum class PopupFit { None, Title, Window };

struct SpotClick {
    Highlight highlight = Highlight::None;
    QString highlightPicture;   // at the spot's Left and Top
    QString bankHighlight;      // instead: a picture of the bank (the extra picture's titles)
    QString popupPicture;       // Pic1J
    PopupPlace place = PopupPlace::None;
    Point fixedPlace;
    PopupFit fit = PopupFit::None;
    bool showPopup = false;
    bool layOutRows = false;    // Tool1JCSH: frame and aim at the path's first row
};

// The click on LblZHU(n) for a path that goes on into a menu.  A spot whose
// row hands over to nothing (the task pane, most Start-menu items, the two
// My Computer spots without a menu) leaves the demonstration standing still
// until the viewer ends it.
SpotClick spotClick(int n, QStringView zhuCode, const scene::StepRecord &rec);

// A menu-bar popup that would reach past the window is moved to end at the
// title's left, or above it.
Rect titleFit(Rect popup, const Rect &spot, Scale s);
// A My Computer popup that would pass the window's right or bottom edge
// opens to the left of, or above, the point it opened at.
Rect windowFit(Rect popup, double windowWidth, double windowHeight);

// Where a second-level menu opens beside the first: overlapping it by the
// cascade's overlap, level with the clicked row, kept above 8820 and left of
// 11850 design twips (then it opens to the left of the first level).
Point cascadePlace(const layout::Cascade &cascade, const Rect &firstLevel, const Rect &row, double width,
                   double height, Scale s);

// Where the Start menu's one third level opens: at the second level's right
// edge less 15, level with the clicked row.
Point thirdLevelPlace(const Rect &secondLevel, const Rect &row, Scale s);

} // namespace ket::demo
