/*
 * Holds the cover's layout as two constant tables and hands out rows by key. row and tileRow
 * return references into them, and scaling and placing are left to the caller. Since the lookup
 * goes by key, the order of the rows does not affect it.
 */
#include "core/frontend/CoverLayout.h"

#include <algorithm>

namespace ket::cover {
namespace {

// OLE colours keep red in the lowest byte: 0x0000FF is red, and the 0xC0 of 0xC00000 is blue.
constexpr OleColor kSteelBlue = 0xB28A4F, kRed = 0x0000FF, kLightGrey = 0xC0C0C0, kDarkOlive = 0x004040,
                          kGrey = 0x808080, kOlive = 0x008080, kDarkBlue = 0xC00000;

// Sizes are 0 where the text or picture sets them. The panel ends at 420 + 8175 = 8595, just above
// the labels that start at 8610, so moving one means checking the other.
const Row kRows[] = {
    {Item::LblCaption, 4665, 135, 0, 0, Size::Own, {nullptr, 9, false, kSteelBlue}},
    // the title's shadow, 15 twips down and to the right of it
    {Item::LblKmMc1, 3600 + 15, 1440 + 15, 0, 0, Size::Own, {"黑体", 21, true, kLightGrey}},
    {Item::LblKmMc, 3600, 1440, 0, 0, Size::Own, {"黑体", 21, true, kRed}},
    {Item::LblTiKu, 2400, 2520, 2250, 2250, Size::Square, {}},
    {Item::LblKaCH, 6900, 2520, 2250, 2250, Size::Square, {}},
    {Item::Shape2, 9600, 7080, 1335, 495, Size::Unscaled, {}},
    // centred in Shape2 once it has its size
    {Item::LblExit, 0, 0, 0, 0, Size::Own, {"宋体", 12, false, vbButtonText, false}},
    {Item::Check1, 10095, 6420, 210, 210, Size::Unscaled, {}},
    {Item::Label2, 10335, 6420, 0, 0, Size::Own, {}},
    {Item::ImgClose, 11250, 0, 0, 0, Size::Picture, {}},
    {Item::LblAbout, 450, 8610, 2055, 375, Size::Scaled, {}},
    {Item::LblWeb1, 2610, 8610, 2235, 330, Size::Scaled, {}},
    {Item::LblQQ1, 8490, 8610, 1755, 330, Size::Scaled, {}},
    {Item::LblQQ2, 10290, 8610, 1035, 330, Size::Scaled, {}},
    {Item::Panel, 15, 420, 11970, 8175, Size::Scaled, {}},
    {Item::LblFanHui, 7320, 7650, 1620, 495, Size::Scaled, {}},
    {Item::LblExitPanel, 9390, 7650, 1620, 495, Size::Scaled, {}},
};

// Zero sizes mark texts; the two hot spots are 1770 x 375 twips, or 118 x 25 pixels before
// scaling.
const TileRow kTileRows[] = {
    {TilePart::LblShiJuanNo, 1470, 120, 0, 0, {"宋体", 16, true, kDarkOlive}},
    {TilePart::LblKSInFo, 180, 690, 0, 0, {nullptr, 9, false, kRed}},
    // 4500 to the right of LblKSInFo, on its line
    {TilePart::LblErr, 180 + 4500, 690, 0, 0, {nullptr, 9, false, kGrey}},
    {TilePart::LblStartKs, 3390, 90, 1770, 375, {}},
    {TilePart::LblUnitNo, 450, 120, 0, 0, {"宋体", 14, true, kOlive}},
    {TilePart::LblUnintSL, 1020, 645, 0, 0, {"宋体", 10, true, kDarkBlue}},
    // on LblUnintSL's line, in its size
    {TilePart::LblUnitWei, 2190, 645, 0, 0, {nullptr, 10, true, kRed}},
    {TilePart::LblJinRuXX, 1635, 75, 1770, 375, {}},
};

} // namespace

// The result of find is dereferenced without a test for the end, so a new Item must come with its
// row. The same holds for TilePart below.
const Row &row(Item item) { return *std::ranges::find(kRows, item, &Row::item); }

const TileRow &tileRow(TilePart part) { return *std::ranges::find(kTileRows, part, &TileRow::part); }

} // namespace ket::cover
