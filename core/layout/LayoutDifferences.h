#pragma once
#include "core/layout/Geometry.h"

#include <array>

// Both scene windows run one implementation of each layout operation.  The
// tables of layout/ already give each window its rectangles; what differs in
// how a window applies them is a column of this table.
namespace ket::layout {

struct LayoutDifferences {
    SceneWindow window;
    // The panel and menu pictures are plain images and the spots lie on the
    // window beside them: each layout adds the picture's place to its spots.
    bool spotsOnWindow;
    // After a first-level layout the step's "D" slot pre-marks a row.
    bool preMarksRow;
    // After a menu layout the red frame goes round the row the path clicks
    // next, the drawn pointer is aimed at it and that level's mover starts.
    bool aimsAtRow;
    // The Control Panel layout shows the view's picture (the demonstration
    // window has no Control Panel picture).
    bool showsControlPanelPicture;
};

inline constexpr std::array<LayoutDifferences, 2> kLayoutDifferences{{
    // window                 onWindow preMark aim    ctrlPicture
    {SceneWindow::FrmMain,    false,   true,   false, true},
    {SceneWindow::FrmYanShi,  true,    false,  true,  false},
}};

constexpr const LayoutDifferences &layoutDifferences(SceneWindow w) {
    return kLayoutDifferences[w == SceneWindow::FrmMain ? 0 : 1];
}

} // namespace ket::layout
