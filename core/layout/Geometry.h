#pragma once
#include <vector>

// Places and sizes of the simulated desktop, in twips.  Tables hold design
// twips of the 800 x 600 desktop (15 twips a pixel); what the windows get is
// already multiplied by the screen factors: horizontal values by Scale::x,
// vertical ones by Scale::y.  Fractions are kept: controls take them as they
// come, and only the values stored in whole-number variables get rounded.
namespace ket::layout {

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Rect &) const = default;
};

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point &) const = default;
};

// ModData.ScaleX / ScaleY: the screen's twips per pixel over 15.
struct Scale {
    double x = 1.0;
    double y = 1.0;
};

// The two windows that carry the simulated desktop.  On the practice desktop
// a spot is a child of its panel picture and sits relative to it; on the
// demonstration window every spot lies on the window itself.
enum class SceneWindow { FrmMain, FrmYanShi };

// One hot spot of the LblZHU array and where it goes.
struct SpotPlace {
    int spot = 0;
    Rect rect;
    bool operator==(const SpotPlace &) const = default;
};
using SpotPlaces = std::vector<SpotPlace>;

Rect scaled(const Rect &design, Scale s);
Point scaled(Point design, Scale s);
Rect shifted(Rect r, Point by);
void shiftAll(SpotPlaces &spots, Point by);

} // namespace ket::layout
