/*
 * Turns a hot spot's id into a frame number and looks that number up in a table of ranges for the
 * frame and its fit; slotLaysFrame separately tests whether a slot's first letter asks for a
 * frame.
 */
#include "core/desktop/HintFrames.h"

#include "common/Numbers.h"

#include <array>

namespace ket::desktop {

namespace {
struct FrameRange {
    int first;
    int last;
    FramePlacement placement;
};
// Ranges must not overlap, or the first match would hide a later one.
constexpr std::array<FrameRange, 10> kFrames{{
    {1, 10, {HintFrame::ShapeMenu, FrameFit::Spot}},
    {11, 24, {HintFrame::ShapeTool, FrameFit::Spot}},
    {25, 25, {HintFrame::ShapeTool, FrameFit::WholePanel}},
    {26, 40, {HintFrame::ShapeHui, FrameFit::Spot}},
    {41, 60, {HintFrame::ShapeCtrl, FrameFit::Spot}},
    {61, 66, {HintFrame::ShapeTable, FrameFit::Spot}},
    {69, 69, {HintFrame::ShapeTable, FrameFit::WholePanel}},
    {70, 91, {HintFrame::ShapeStart, FrameFit::StartButton}},
    {92, 102, {HintFrame::ShapeMyPc, FrameFit::Spot}},
    {103, 103, {HintFrame::ShapeMyPc, FrameFit::WholePanel}},
}};
} // namespace

int frameNumber(QStringView id) {
    // The min keeps first() within an id shorter than two characters, the empty one included.
    double n = val(id.first(std::min<qsizetype>(2, id.size())));
    const QStringView second = id.mid(1, 1);
    if (!id.startsWith(u'S') && n <= 0) n = val(second);
    // Replaces whatever was read above: "Z3" gives 103, the last range.
    if (id.startsWith(u'Z')) n = 100 + val(second);
    return static_cast<int>(n);
}

FramePlacement framePlacement(int n) {
    for (const FrameRange &r : kFrames)
        if (n >= r.first && n <= r.last) return r.placement;
    return {};
}

bool slotLaysFrame(QStringView slot, bool preMarkCounts) {
    return slot.startsWith(u'H') || (preMarkCounts && slot.startsWith(u'D'));
}

} // namespace ket::desktop
