/*
 * Reads the cursor slot into a pointer choice: the first character selects the kind, and the
 * fourth and fifth give the stock number or the file's number. targetPointer and dragPointer share
 * the same two helpers but part ways on a character that is neither "S" nor "M".
 */
#include "core/scene/CursorSlot.h"

#include "common/Numbers.h"
#include "core/scene/TextJoin.h"

#include <array>

namespace ket::scene {

namespace {

QStringView kindOf(QStringView slot) { return slot.mid(0, 1); }
// Offset 3 is the fourth character: "S0011" gives "11", which stock() turns into number 11, the
// hourglass.
QStringView numberOf(QStringView slot) { return slot.mid(3, 2); }

PointerChoice stock(QStringView slot) {
    return {PointerKind::Stock, static_cast<int>(roundHalfEven(val(numberOf(slot)))), {}};
}
PointerChoice file(QStringView slot) { return {PointerKind::CursorFile, 0, cursorFileName(numberOf(slot))}; }

// The index is the stock number, so the order of the entries must not change.
constexpr std::array<Qt::CursorShape, 16> kStockShapes{
    Qt::ArrowCursor,      // 0 default
    Qt::ArrowCursor,      // 1 arrow
    Qt::CrossCursor,      // 2 cross
    Qt::IBeamCursor,      // 3 I-beam
    Qt::CrossCursor,      // 4 small square
    Qt::SizeAllCursor,    // 5 four-way size
    Qt::SizeBDiagCursor,  // 6 north-east / south-west
    Qt::SizeVerCursor,    // 7 north / south
    Qt::SizeFDiagCursor,  // 8 north-west / south-east
    Qt::SizeHorCursor,    // 9 west / east
    Qt::UpArrowCursor,    // 10 up arrow
    Qt::WaitCursor,       // 11 hourglass
    Qt::ForbiddenCursor,  // 12 no drop
    Qt::BusyCursor,       // 13 arrow with hourglass
    Qt::WhatsThisCursor,  // 14 arrow with question mark
    Qt::SizeAllCursor,    // 15 size all
};

} // namespace

PointerChoice targetPointer(QStringView cursorSlot) {
    const QStringView kind = kindOf(cursorSlot);
    if (kind == u"S") return stock(cursorSlot);
    if (kind == u"M") return file(cursorSlot);
    return {};
}

PointerChoice dragPointer(QStringView cursorSlot) {
    return kindOf(cursorSlot) == u"S" ? stock(cursorSlot) : file(cursorSlot);
}

QString demoDragPictureFile(QStringView cursorSlot) {
    return kindOf(cursorSlot) == u"S" ? cursorFileName(u"00") : cursorFileName(numberOf(cursorSlot));
}

QString cursorFileName(QStringView cursorNo) {
    return joined({u"ico", cursorNo, u".CUR"});
}

std::optional<Qt::CursorShape> stockPointerShape(int number) {
    // Both bounds are tested before the cast, since a negative number would become a huge index.
    if (number < 0 || number >= static_cast<int>(kStockShapes.size())) return std::nullopt;
    return kStockShapes[static_cast<size_t>(number)];
}

} // namespace ket::scene
