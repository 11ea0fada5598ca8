#pragma once
#include "common/OleColor.h"

// Where the cover's controls lie, in design twips of an 800 x 600 screen at
// 15 twips per pixel.  Positions are multiplied by the screen factors; how a
// size is taken is said per row.
namespace ket::cover {

enum class Size {
    Own,      // a text label: sized to its text
    Scaled,   // width x ScaleX, height x ScaleY
    Square,   // width x ScaleX for both, so the icon's hot spot stays square
    Unscaled, // as it stands
    Picture,  // the picture's own pixels
};

// How a text looks.  No font name: the window's default font; points 0:
// the default size.
struct TextStyle {
    const char *fontName = nullptr;
    double points = 0;
    bool bold = false;
    OleColor colour = vbButtonText;
    bool scaledFont = true;
};

enum class Item {
    LblCaption, LblKmMc1, LblKmMc, LblTiKu, LblKaCH, Shape2, LblExit, Check1, Label2, ImgClose,
    LblAbout, LblWeb1, LblQQ1, LblQQ2,
    Panel,                    // PicTiKu and PicKaCH
    LblFanHui, LblExitPanel,  // back and quit on either panel
};

struct Row {
    Item item;
    int left, top, width, height;
    Size size;
    TextStyle text;
};
const Row &row(Item item);

// The texts and hot spots of one tile, from the tile's corner (scaled, not
// rounded).
enum class TilePart { LblShiJuanNo, LblKSInFo, LblErr, LblStartKs, LblUnitNo, LblUnintSL, LblUnitWei, LblJinRuXX };

struct TileRow {
    TilePart part;
    int dx, dy;
    int width, height; // hot spots only; texts size themselves
    TextStyle text;
};
const TileRow &tileRow(TilePart part);

} // namespace ket::cover
