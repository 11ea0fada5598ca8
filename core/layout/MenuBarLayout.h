#pragma once
#include "core/layout/Geometry.h"

#include <QChar>
#include <QStringView>
#include <array>
#include <optional>
#include <span>

// The menu bar of the application windows "A" to "G" (MenuCSH): the bar
// picture's place and the ten title spots LblZHU 1-10.
namespace ket::layout {

// The window type of a step when it has a menu bar: position 6 one of "A" to
// "G" and positions 6-7 not "EE".
std::optional<QChar> menuBarType(QStringView stepRecord);

// Title geometry of a window type: spot i at Left firstLeft + pitch x (i - 1),
// then at most two spots moved.  Where two spots end up on one place the
// higher number lies on top and takes the click.
struct TitleMove {
    int spot = 0;                  // 0: no move
    bool takesSpot8Left = false;   // the Left that spot 8 got
    double left = 0;               // otherwise this Left
};
struct MenuBarGeometry {
    QChar type;
    double firstLeft;
    double pitch;
    double top;
    double width;
    double height;
    std::array<TitleMove, 2> moves;
};
std::span<const MenuBarGeometry> menuBarTable();

inline constexpr int kMenuBarTitles = 10;

// The bar's place, scaled: (15, 405), or the step's "W" place (position 167
// "W", X from 168-171, Y from 173-176; a field that is no number gives 0).
Point menuBarPlace(QStringView stepRecord, Scale s);

// Spots 1-10 of a window type, scaled, relative to the bar; empty for a type
// outside "A" to "G".
SpotPlaces menuBarTitleSpots(QChar type, Scale s);

struct MenuBarLayout {
    Point bar;         // PicMenu's Left and Top
    SpotPlaces spots;  // empty when the step's type has no titles
};

// FrmMain: the spots relative to PicMenu.  FrmYanShi: the bar's place added.
MenuBarLayout menuBarLayout(SceneWindow w, QStringView stepRecord, Scale s);

} // namespace ket::layout
