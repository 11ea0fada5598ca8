/*
 * Translates between spot numbers, the two-character ids of the step records and the keys of
 * second-level menus. The lookups run over two constant tables: one maps spot ranges to panels,
 * the other maps menu keys to cascades. subMenuKey builds the keys that findCascade compares, so
 * both must keep the same form: an id and a two-digit row.
 */
#include "core/layout/HotSpots.h"

#include "common/Numbers.h"

#include <algorithm>
#include <array>

namespace ket::layout {

namespace {

// The ranges follow one another without gap or overlap from 1 to 102, so at most one entry matches
// a spot.
constexpr std::array<SpotRange, 7> kRanges{{
    {Panel::PicMenu, 1, 10},
    {Panel::PicTool, 11, 25},
    {Panel::PicHui, 26, 40},
    {Panel::PicCtrl, 41, 60},
    {Panel::PicTable, 61, 70},
    {Panel::PicStart, 71, 91},
    {Panel::PicMyPc, 92, 102},
}};

// Numeric keys outside the desktop's own menu "69" overlap by 15, all others by 75.
constexpr std::array<Cascade, 29> kCascades{{
    {u"A104", u"A10477", 75}, {u"A110", u"A11077", 75}, {u"A111", u"A11177", 75},
    {u"A112", u"A11277", 75}, {u"A301", u"A30177", 75}, {u"A303", u"A30377", 75},
    {u"A309", u"A30977", 75}, {u"A312", u"A31277", 75}, {u"A403", u"A40377", 75},
    {u"6901", u"690177", 75}, {u"6906", u"A11177", 75}, {u"8401", u"840177", 15},
    {u"8408", u"840877", 15}, {u"8409", u"840977", 15}, {u"8410", u"841077", 15},
    {u"Z301", u"A30977", 75}, {u"Z306", u"A11177", 75}, {u"Z308", u"230077", 75},
    {u"S105", u"A10477", 75}, {u"S107", u"A11077", 75}, {u"S206", u"A11077", 75},
    {u"9206", u"A11077", 15}, {u"9306", u"A11077", 15}, {u"9406", u"A11077", 15},
    {u"F302", u"F30277", 75}, {u"C313", u"C31377", 75}, {u"C502", u"C50277", 75},
    {u"C503", u"C50377", 75}, {u"D305", u"D30577", 75},
}};

// The order matters: a letter's index is added to 95, so "D" at index 1 gives 96 and "A" at index
// 4 gives 99.
constexpr QStringView kDriveLetters = u"CDEFA";

} // namespace

std::span<const SpotRange> spotRanges() { return kRanges; }

Panel panelOfSpot(int n) {
    for (const SpotRange &r : kRanges)
        if (n >= r.first && n <= r.last) return r.panel;
    return Panel::None;
}

QString hotSpotId(QStringView windowType, int n) {
    // Keeping the last two characters drops the window letter from 10 on: "A5" stays, "A25"
    // becomes "25". "A100" would become "00", hence the "Z" form below, which repeats after ten
    // numbers: 110 would give "Z0" again.
    const QString id = (windowType.toString() + QString::number(n)).right(2);
    if (n > 99) return QStringLiteral("Z") + id.right(1);
    return id;
}

int spotOfId(QStringView id) {
    int n = static_cast<int>(roundHalfEven(val(id)));
    // An id that starts with a letter has no leading number, so its second character is read
    // instead: "A5" gives 5. "Z3" gives 3 here and 103 after the next step; "Z0" stays 0 here and
    // becomes 100.
    if (n == 0) n = static_cast<int>(roundHalfEven(val(id.mid(1, 1))));
    if (id.startsWith(u'Z')) n += 100;
    return n;
}

int driveSpot(QChar letter) {
    const qsizetype k = kDriveLetters.indexOf(letter);
    return k < 0 ? 0 : 95 + static_cast<int>(k);
}

QString subMenuKey(QStringView id, int row) { return id.toString() + twoDigits(row); }

std::span<const Cascade> cascades() { return kCascades; }

const Cascade *findCascade(QStringView key) {
    // The result points into the constant table, so callers own nothing and may keep it.
    const auto it = std::find_if(kCascades.begin(), kCascades.end(),
                                 [key](const Cascade &c) { return c.key == key; });
    return it == kCascades.end() ? nullptr : &*it;
}

bool opensSecondLevel(QStringView key) { return findCascade(key) != nullptr; }

bool opensThirdLevel(QStringView zhuCode, int idx1J, int row2) {
    return zhuCode == u"84" && idx1J == 10 && row2 >= 1 && row2 <= 4;
}

} // namespace ket::layout
