#pragma once
#include <QString>
#include <QStringView>
#include <span>

// Hot-spot ids (HotSpotId) and second-level menu keys (SubMenuKey): the one
// vocabulary that the desktop's handlers, the demonstration and the names of
// the interface pictures share.
namespace ket::layout {

// The panel pictures of the practice desktop and the LblZHU range each holds.
enum class Panel { None, PicMenu, PicTool, PicHui, PicCtrl, PicTable, PicStart, PicMyPc };

struct SpotRange {
    Panel panel;
    int first;
    int last;
};
std::span<const SpotRange> spotRanges();
// The panel whose picture holds LblZHU(n) on FrmMain; None outside 1-102.
Panel panelOfSpot(int n);

// Ids of areas without a spot of their own.  "69", "25" and "70" are the ids
// that the out-of-reach spots 69, 25 and 70 would give.
inline constexpr QStringView kNoMenu = u"00";
inline constexpr QStringView kDesktopBackground = u"69";
inline constexpr QStringView kToolbarBackground = u"25";
inline constexpr QStringView kStartButton = u"70";
inline constexpr QStringView kMyPcBackground = u"Z3";

// Id of LblZHU(n) in a window of `windowType` (step record position 6):
// spots 1-9 take the window letter ("A1"), 10-99 their two digits, 100 and
// above "Z" and their last digit ("Z0"), so no spot is ever "00".
QString hotSpotId(QStringView windowType, int n);

// The LblZHU spot an id from a step record names: "A5" 5, "25" 25, "Z0" 100,
// "Z3" 103, "S1" 1 (the demonstration moves that spot over the extra
// picture).  May give a number that names no spot; callers check the range.
int spotOfId(QStringView id);

// My Computer drive spot of a letter of "CDEFA" (C is 95, A is 99); 0 when
// the letter names no drive.
int driveSpot(QChar letter);

// The id of the open first-level menu followed by the row as two digits.
QString subMenuKey(QStringView id, int row);

// The 29 keys whose row opens a second-level menu, with the cascade's
// interface picture (several keys share one) and how far it overlaps the
// first-level menu it opens from, in design twips (scaled by ScaleX).
struct Cascade {
    QStringView key;
    QStringView picture;
    int overlap;
};
std::span<const Cascade> cascades();
// The cascade a key opens; nullptr for a key that is not one of the 29.
const Cascade *findCascade(QStringView key);

// Whether a key is one of the 29, compared as a whole entry.  A search for
// the key inside the keys joined by "-" would also find a short or partial
// key straddling two entries ("4-A" inside "A104-A110") and open a wrong menu.
bool opensSecondLevel(QStringView key);

// The only third-level menus hang from rows 1-4 of the Start menu's cascade
// "8410" (entry 84, row 10).
bool opensThirdLevel(QStringView zhuCode, int idx1J, int row2);

} // namespace ket::layout
