#pragma once
#include "core/layout/Geometry.h"

#include <QStringView>

// Which box a typing step types into, beside the plain input box Text1.
namespace ket::scene {

using layout::Rect;
using layout::SceneWindow;

enum class TypingBox {
    Text1,    // the plain input box
    Text2,    // masked box of TypeMasked, both windows
    Text3,    // multi-line box of TypeMultiLine, practice desktop only
    CellStrip // TypeCell in the demonstration: the empty strip Text4 shown beside Text1
};

TypingBox typingBoxFor(QStringView actionCode, SceneWindow w);

// The demonstration's cell strip Text4: the formula bar of the spreadsheet
// screenshots, in design twips, and its font size in points.  Its caption
// phrase is the hint's (typingHint), applied once.
inline constexpr Rect kCellStripDesign{2880, 1560, 8865, 225};
inline constexpr double kCellStripPoints = 11;

} // namespace ket::scene
