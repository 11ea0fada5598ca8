#pragma once
#include "core/layout/Geometry.h"
#include "core/layout/HotSpots.h"

#include <optional>
#include <span>

// The fixed panels of the simulated desktop (ToolCSH): the Start button, the
// panel pictures' places and the rectangles of the toolbar (LblZHU 11-25),
// desktop icon (61-70), Start menu (71-91) and My Computer (92-102) spots.
namespace ket::layout {

// Where a panel picture stands on the window, in design twips (scaled X / Y).
struct PanelPlace {
    Panel panel;
    Point design;
};
std::span<const PanelPlace> panelPlaces();
// The design place of one panel picture; {} for Panel::None.
Point panelPlace(Panel panel);

// Rectangle of a panel spot relative to its picture, design twips; nullopt for
// spots this layout does not place.  Icons 66-70 sit at Top -1050, out of
// reach; toolbar spots 24 and 25 share a place beyond the desktop's right edge.
std::optional<Rect> panelSpotDesign(int n);

// The Start button's hot spot (FrmMain's StartMenu label), in window twips.
Rect startButtonRect(Scale s);

// Top of the highlight pictures ImgHui / ImgHui2 and the ImgCtrl line while
// nothing is highlighted: just above their panel (multiply by ScaleY).
inline constexpr double kHighlightParkTop = -90;

struct PanelLayout {
    SpotPlaces spots;            // ordered by spot number
    std::vector<PanelPlace> panels; // scaled places of the panel pictures this window moves
};

// FrmMain: the spots relative to their pictures; the panels PicStart, PicTool,
// PicHui, PicTable and PicMyPc.
// FrmYanShi (its set-up): the same rectangles turned into window twips, plus
// LblZHU(69) over the whole desktop and LblZHU(103) over the My Computer
// window; the window has no desktop-icon picture, so PicTable is not placed.
PanelLayout toolLayout(SceneWindow w, Scale s);

// The Start menu spots 71-91 on the demonstration window, laid out again when
// its pointer opens the Start menu: the table plus PicStart's place.
SpotPlaces startMenuSpots(Scale s, Point picStart);

} // namespace ket::layout
