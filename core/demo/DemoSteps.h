#pragma once
#include "core/demo/DrawnMenus.h"

#include <QStringView>
#include <cstdint>

// How the demonstration reads a step: where its pointer goes first, what it
// does on arrival and the colour of its click ring.  The demonstration tests
// the action code by its leading characters, not by the ranges the desktop
// matches with, so a code such as "3ABC" still draws a context menu here.
namespace ket::scene {
class StepRecord;
}

namespace ket::demo {

// Context-menu codes as the demonstration sees them: beginning "3", "4", "5",
// or "8" but not "80".
bool isDemoPopupCode(QStringView code);

// A tab step whose tab to select is not the one shown: the pointer goes to
// the tab header first, whatever the action code.
bool selectsTab(const scene::StepRecord &rec);

// The second approach of a step (after a tab header, a source box, or the
// typing of a type-then-click step) is marked by the green source frame's
// Left standing at exactly -100 twips, a place no source box ever has.
inline constexpr double kSecondPhaseLeft = -100;
inline bool isSecondPhase(double shape4Left) { return shape4Left == kSecondPhaseLeft; }

// Where the target choice sends the pointer first.
enum class FirstTarget {
    TabHeader,      // LblXXK(TabIdx)
    TargetBox,      // Label1
    SourceBox,      // Label4
    TypingBox,      // 300 twips into Text1, its vertical centre
    DragPicture,    // Image5
    PathSpot,       // the click path's hot spot, or the Start button
    KeyPause,       // the pointer stays; one second
    AutoNextPause,  // one second, no aim at all
    ListBox,        // LstLA
    PreviousTarget, // a code nothing names: aimed again at the last target
};
FirstTarget firstTarget(QStringView actionCode, bool tabToSelect);

// What the mover does when the pointer arrives, tested in this order.
enum class Arrival {
    TabPhase,       // at the tab header: on to Label1
    Click,          // doNext, or GoStep for a left click with a branch
    DragFirstPhase, // at the source box: on to Label1 with the drag
    ButtonClick,    // doNext
    ContextMenu,    // the drawn menu
    Typing,         // the typing timer
    PictureDrag,    // the picture follows the pointer to the drop point
    QuestionEnd,    // the end of the demonstration
    Path,           // the Start menu, or the hot spot's click
    Nothing,        // a code no row names: the mover keeps going
};
Arrival arrivalAction(QStringView actionCode, bool tabToSelect, bool secondPhase);

// During a drag's approach the cursor picture stands in for the arrow: both
// approaches of a rubber band, the second of a drag and drop.
bool showsDragCursor(QStringView actionCode, bool secondPhase);
bool isRubberBand(QStringView actionCode);

// The click ring's border colour (&HBBGGRR): red, green for a double click,
// yellow for a right click and the context-menu codes.
std::uint32_t ringColour(QStringView actionCode);

// The menu a context-menu step draws: the step's code (from its menu slot
// when that begins with "R"), whose set a code beginning "3" or "4" forces
// to set 1 or 2, and the menu within the set.  Row and item always come
// from the action code itself.
struct DemoMenuChoice {
    std::int16_t actionNo = 0; // ActionNo
    int set = 0;
    int menuNo = 0;            // MenuNo
    MenuDigits expected;
};
DemoMenuChoice demoMenuChoice(const scene::StepRecord &rec);

} // namespace ket::demo
