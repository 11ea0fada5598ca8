#include "core/desktop/Shortcuts.h"

#include <array>

namespace ket::desktop {

namespace {
constexpr int kNone = 0;
constexpr int kShift = 1;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;

constexpr int kF1 = 112;
constexpr int kF4 = 115;
constexpr int kF7 = 118;

constexpr std::array<Shortcut, 50> kShortcuts{{
    {u"A201", 'Z', kCtrl}, {u"A202", 'X', kCtrl}, {u"A203", 'C', kCtrl}, {u"A204", 'V', kCtrl},
    {u"A208", 'A', kCtrl},
    {u"B101", 'N', kCtrl}, {u"B102", 'O', kCtrl}, {u"B103", 'S', kCtrl}, {u"B106", 'V', kCtrl},
    {u"B201", 'Z', kCtrl}, {u"B202", 'X', kCtrl}, {u"B203", 'C', kCtrl}, {u"B204", 'V', kCtrl},
    {u"B210", 'A', kCtrl}, {u"B206", 'F', kCtrl}, {u"B208", 'H', kCtrl},
    {u"D101", 'N', kCtrl}, {u"D102", 'O', kCtrl}, {u"D103", 'S', kCtrl}, {u"D108", 'V', kCtrl},
    {u"D114", kF4, kAlt},
    {u"D201", 'Z', kCtrl}, {u"D202", 'Y', kCtrl}, {u"D203", 'X', kCtrl}, {u"D204", 'C', kCtrl},
    {u"D205", 'V', kCtrl}, {u"D207", 'A', kCtrl},
    {u"D401", 'R', kCtrl}, {u"D402", 'W', kCtrl}, {u"D403", 'I', kCtrl}, {u"D404", 'E', kCtrl},
    {u"E201", 'C', kCtrl}, {u"E202", 'V', kCtrl},
    {u"G101", 'N', kCtrl}, {u"G102", 'O', kCtrl}, {u"G103", 'S', kCtrl}, {u"G105", 'V', kCtrl},
    {u"G201", 'Z', kCtrl}, {u"G202", 'X', kCtrl}, {u"G203", 'C', kCtrl}, {u"G204", 'V', kCtrl},
    {u"G207", 'A', kCtrl}, {u"G208", 'F', kCtrl}, {u"G210", 'H', kCtrl},
    {u"0306", kF1, kCtrl}, {u"0418", 'K', kCtrl}, {u"0517", kF1, kShift}, {u"0601", kF7, kNone},
    {u"0608", 'E', kCtrl | kShift}, {u"0901", kF1, kNone},
}};
} // namespace

std::span<const Shortcut> shortcuts() { return kShortcuts; }

const Shortcut *findShortcut(QStringView pathCode) {
    for (const Shortcut &s : kShortcuts)
        if (s.pathCode == pathCode) return &s;
    return nullptr;
}

QStringView shortcutPathOf(QStringView slot) {
    if (!slot.startsWith(u'H')) return {};
    return slot.mid(1, 4);
}

} // namespace ket::desktop
