#pragma once
#include "core/layout/Geometry.h"

#include <array>
#include <cstdint>

// The scene build runs the same sections on the practice desktop and on the
// demonstration window.  Where the two windows differ in what a section does,
// the difference is a column of this one table; controls that a window lacks
// are Absent members of it (forms/Absent.h) and need no row.
namespace ket::scene {

using layout::SceneWindow;

struct SceneDifferences {
    SceneWindow window;
    // Opening and closing: the question panel and the desktop are raised to
    // the top of the window order (the demonstration is topmost itself).
    bool raisesWindows;
    // Opening: ToolCSH, the click ring red, CSH; closing: CtrlCSH, CSH,
    // ToolCSH and the pointer aim.
    bool demoLayoutCalls;
    // Resets: the rubber band is hidden (desktop) or shrunk to 10 x 10 twips.
    bool hidesRubberBand;
    // Action-code section: Timer3 is the desktop's AutoNext timer; on the
    // demonstration it is the picture-drag mover and the build stops it.
    bool timer3IsAutoNext;
    // The end record ends the build inside the action-code section (the
    // demonstration's TimEnd takes over); the desktop's build goes on.
    bool endsBuildAtQuestionEnd;
    // Input box: caret at 0 with the whole text selected (desktop), or after
    // the last character with nothing selected.
    bool selectsInitialText;
    // Input box: the font size is set to 9 points again before the style.
    bool resetsFontBeforeStyle;
    // Input box: the fetched text-table line is kept in TypeText.
    bool keepsTypeText;
    // Input style: text colour code 3.  The desktop leaves the colour as it
    // was; -1 means unchanged, otherwise &HBBGGRR.
    std::int32_t foreColourCode3;
    // Typing hint phrases: which of "0025" and "0028" gets its own phrase.
    bool phraseForTypeExact;
    bool phraseForTypeCell;
    // Tab steps: the green source frame is hidden when the dialog begins.
    bool hidesSourceFrameOnTabs;
    // PathClick steps: the path of slot A or B goes into ZhuCode, Idx1J...
    bool readsDemoPath;
};

inline constexpr std::array<SceneDifferences, 2> kSceneDifferences{{
    // window                 raise  demo   hideRB T3Auto endAtQE selAll reFont keepTT fore3     0025   0028   tabSrc path
    {SceneWindow::FrmMain,    true,  false, true,  true,  false,  true,  true,  false, -1,      true,  false, false, false},
    {SceneWindow::FrmYanShi,  false, true,  false, false, true,   false, false, true,  0x99A055, false, true,  true,  true},
}};

constexpr const SceneDifferences &differences(SceneWindow w) {
    return kSceneDifferences[w == SceneWindow::FrmMain ? 0 : 1];
}

} // namespace ket::scene
