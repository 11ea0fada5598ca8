#pragma once
#include "core/layout/Geometry.h"

#include <QStringView>

// The task pane's link spots LblZHU 26-40 (HuiRenwuCSH).  Four pane pictures
// put the links at different heights; links a pane lacks go out of reach.
namespace ket::layout {

// Pane of a step: its PaneCode (position 7) as a digit, halved; 0 no pane,
// 1 to 4 a pane.  A character that is not a digit gives 0.
int paneNumber(QStringView stepRecord);

// Top of a link the pane does not show, below the desktop.
inline constexpr double kTaskPaneOutTop = 9600;
// Height of the pane's highlight strip ImgHui (multiply by ScaleY).
inline constexpr double kTaskPaneHighlightHeight = 15;

// Design rectangle of link n (26-40) in a pane, relative to the pane picture.
// Panes 2 and 4, and any other number, share the common layout.
Rect taskPaneSpotDesign(int pane, int n);

// All fifteen links, scaled, plus `origin`: FrmMain passes nothing (the links
// are children of PicHui); FrmYanShi passes PicHui's current place, the
// out-of-reach links included.
SpotPlaces taskPaneSpots(int pane, Scale s, Point origin = {});

} // namespace ket::layout
