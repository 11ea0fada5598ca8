/*
 * Maps menu command paths to their keys through one constant table. A caller takes the path out of
 * a slot with shortcutPathOf and looks it up with findShortcut; a slot of another type gives an
 * empty path, which matches no row.
 */
#include "core/desktop/Shortcuts.h"

#include "common/InputCodes.h"

#include <array>

namespace ket::desktop {

namespace {
using namespace ket::keys;

// Path codes are unique, but keys are not: Ctrl+V stands in eight rows, so a key alone does not
// name a command. Keep the array size equal to the number of rows, since a spare element would
// have an empty path code and match an empty path.
constexpr std::array<Shortcut, 50> kShortcuts{{
    {u"A201", 'Z', vbCtrlMask}, {u"A202", 'X', vbCtrlMask}, {u"A203", 'C', vbCtrlMask},
    {u"A204", 'V', vbCtrlMask}, {u"A208", 'A', vbCtrlMask}, {u"B101", 'N', vbCtrlMask},
    {u"B102", 'O', vbCtrlMask}, {u"B103", 'S', vbCtrlMask}, {u"B106", 'V', vbCtrlMask},
    {u"B201", 'Z', vbCtrlMask}, {u"B202", 'X', vbCtrlMask}, {u"B203", 'C', vbCtrlMask},
    {u"B204", 'V', vbCtrlMask}, {u"B210", 'A', vbCtrlMask}, {u"B206", 'F', vbCtrlMask},
    {u"B208", 'H', vbCtrlMask}, {u"D101", 'N', vbCtrlMask}, {u"D102", 'O', vbCtrlMask},
    {u"D103", 'S', vbCtrlMask}, {u"D108", 'V', vbCtrlMask}, {u"D114", vbKeyF4, vbAltMask},
    {u"D201", 'Z', vbCtrlMask}, {u"D202", 'Y', vbCtrlMask}, {u"D203", 'X', vbCtrlMask},
    {u"D204", 'C', vbCtrlMask}, {u"D205", 'V', vbCtrlMask}, {u"D207", 'A', vbCtrlMask},
    {u"D401", 'R', vbCtrlMask}, {u"D402", 'W', vbCtrlMask}, {u"D403", 'I', vbCtrlMask},
    {u"D404", 'E', vbCtrlMask}, {u"E201", 'C', vbCtrlMask}, {u"E202", 'V', vbCtrlMask},
    {u"G101", 'N', vbCtrlMask}, {u"G102", 'O', vbCtrlMask}, {u"G103", 'S', vbCtrlMask},
    {u"G105", 'V', vbCtrlMask}, {u"G201", 'Z', vbCtrlMask}, {u"G202", 'X', vbCtrlMask},
    {u"G203", 'C', vbCtrlMask}, {u"G204", 'V', vbCtrlMask}, {u"G207", 'A', vbCtrlMask},
    {u"G208", 'F', vbCtrlMask}, {u"G210", 'H', vbCtrlMask}, {u"0306", vbKeyF1, vbCtrlMask},
    {u"0418", 'K', vbCtrlMask}, {u"0517", vbKeyF1, vbShiftMask}, {u"0601", vbKeyF7, kNoShift},
    {u"0608", 'E', vbCtrlMask | vbShiftMask}, {u"0901", vbKeyF1, kNoShift},
}};
} // namespace

std::span<const Shortcut> shortcuts() { return kShortcuts; }

const Shortcut *findShortcut(QStringView pathCode) {
    for (const Shortcut &s : kShortcuts)
        if (s.pathCode == pathCode) return &s;
    return nullptr;
}

// The result is a view into the slot's own characters, so the slot's text must outlive it. A slot
// cut short gives fewer than four characters, which no row matches.
QStringView shortcutPathOf(QStringView slot) {
    if (!slot.startsWith(u'H')) return {};
    return slot.mid(1, 4);
}

} // namespace ket::desktop
