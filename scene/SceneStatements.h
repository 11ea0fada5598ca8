#pragma once
// Small helpers for the statements of the scene build: each guarded on its
// own, scaled from design twips, on controls a window may lack.
#include "core/state/ModData.h"
#include "forms/Absent.h"
#include "forms/Guard.h"
#include "forms/Picture.h"

namespace forms {
class Form;
}

namespace ket::scene {

using forms::onControl;
using forms::skip;

inline double scaledX(double design) { return design * ModData.ScaleX; }
inline double scaledY(double design) { return design * ModData.ScaleY; }

inline constexpr auto show = [](auto &c) { c.setVisible(true); };
inline constexpr auto hide = [](auto &c) { c.setVisible(false); };
inline constexpr auto clearPicture = [](auto &c) { c.setPicture(forms::Picture()); };

// The question panel, then the desktop, to the top of the window order (the
// panel is topmost itself, so it stays above); each guarded.
void raisePanelAndDesktop(forms::Form &desktop);

} // namespace ket::scene
