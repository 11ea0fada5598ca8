#pragma once
#include "core/layout/Geometry.h"

#include <QString>
#include <QStringView>
#include <optional>

// The Control Panel's spots LblZHU 41-60 in its category view (0) and its
// classic view (1) (CtrlCSH).
namespace ket::layout {

// View of a step: the digit at position 5 (ObjectVariant); 0 when it is not
// a digit or the record is shorter.
int controlPanelView(QStringView stepRecord);

// Name of the view's interface picture: "NN000" and position 5 as it stands
// ("NN0000" category, "NN0001" classic; just "NN000" for a short record).
QString controlPanelPicture(QStringView stepRecord);

// Parking place of a spot the view does not use (scaled like the others).
inline constexpr Rect kControlPanelHidden{-30, -30, 15, 15};

// Design rectangle of spot n (41-60) in a view, relative to PicCtrl;
// kControlPanelHidden for a spot the view does not use and for views other
// than 0 and 1.
Rect controlPanelSpotDesign(int view, int n);

// All twenty spots, scaled: relative to PicCtrl on FrmMain; on FrmYanShi,
// which has no Control Panel picture, moved down by PicCtrl's Top on the
// desktop, so each lands where it would be there (parked ones too).
SpotPlaces controlPanelSpots(SceneWindow w, int view, Scale s);

} // namespace ket::layout
