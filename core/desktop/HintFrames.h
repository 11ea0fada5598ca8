#pragma once
#include <QStringView>

// Hand-holding's red frames around the hot spot where an expected click path
// begins.  Each frame lies in the panel of the spots it frames; a path that
// starts on a panel's background frames the whole panel, and every Start
// menu path frames the Start button, where it begins.
namespace ket::desktop {

enum class HintFrame { None, ShapeMenu, ShapeTool, ShapeHui, ShapeCtrl, ShapeTable, ShapeStart, ShapeMyPc };

enum class FrameFit {
    Spot,        // exactly over LblZHU(n) in its panel
    WholePanel,  // 15 twips inside the panel's edges
    StartButton, // the fixed rectangle of the taskbar's Start button
};

struct FramePlacement {
    HintFrame frame = HintFrame::None;
    FrameFit fit = FrameFit::Spot;
};

// The frame number of a slot's id (characters 2-3): the number the id begins
// with; for a letter, the number of its second character; "Z" ids 100 plus
// it.  Ids beginning with "S" (the extra picture) give 0.
int frameNumber(QStringView hotSpotId);
// Where frame number n goes; frame None for numbers without a row (0, 67,
// 68, 104 and more).
FramePlacement framePlacement(int n);

// Slots C and B frame "H" paths and "D" pre-marked rows, slot A "H" only.
bool slotLaysFrame(QStringView slot, bool preMarkCounts);

// Design twips: the whole-panel inset, and the Start button's rectangle on
// the window.
inline constexpr int kFrameInset = 15;
struct DesignRect {
    int left, top, width, height;
};
inline constexpr DesignRect kStartButtonFrame{15, 8520, 1455, 450};

} // namespace ket::desktop
