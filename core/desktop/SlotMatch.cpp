/*
 * Compares fixed-width action slots with clicks on spots and menu rows. Each slot test first
 * checks the type letter and the id through startsPath, then the row pairs its level needs;
 * slotBranch reads where a matched slot leads. No state is kept, and the order of calls is up to
 * the caller.
 */
#include "core/desktop/SlotMatch.h"

#include "common/Numbers.h"

namespace ket::desktop {

namespace {
// Characters `from`.. of a slot, 1-based; a short record gives fewer.
QStringView chars(QStringView slot, int from, int width) { return slot.mid(from - 1, width); }

// The number a pair of characters begins with: "03" is row 3.
int pairNumber(QStringView slot, int from) { return static_cast<int>(val(chars(slot, from, 2))); }

bool startsPath(QStringView slot, QChar type, QStringView zhuCode) {
    return chars(slot, 1, 1) == QStringView(&type, 1) && chars(slot, 2, 2) == zhuCode;
}
} // namespace

// Slot "H03020500A" matches id "03" on the second level when idx1J is 2 and row is 5; the first
// level refuses it because characters 6-7 are "05", not "00".
bool matchesClickPath(QStringView slot, PathLevel level, const ClickAt &at) {
    if (!startsPath(slot, u'H', at.zhuCode)) return false;
    switch (level) {
    case PathLevel::Spot:
        return chars(slot, 4, 4) == u"0000";
    case PathLevel::FirstRow:
        return pairNumber(slot, 4) == at.idx1J && chars(slot, 6, 2) == u"00";
    case PathLevel::SecondRow:
        return pairNumber(slot, 4) == at.idx1J && pairNumber(slot, 6) == at.row && chars(slot, 8, 2) == u"00";
    case PathLevel::ThirdRow:
        return pairNumber(slot, 4) == at.idx1J && pairNumber(slot, 6) == at.idx2J && pairNumber(slot, 8) == at.row;
    }
    return false;
}

bool matchesDoubleClick(QStringView slot, QStringView zhuCode) {
    return startsPath(slot, u'S', zhuCode) && chars(slot, 4, 4) == u"0000";
}

// Characters 6-9 are not tested, so deeper rows in the slot do not keep it from matching.
bool matchesPreMarkedRow(QStringView slot, QStringView zhuCode, int idx1J) {
    return startsPath(slot, u'D', zhuCode) && pairNumber(slot, 4) == idx1J;
}

QString slotBranch(QStringView slot) { return chars(slot, 10, 1).toString(); }

bool spotCarriesId(int n, QStringView zhuCode) {
    // Both characters are indexed below, so the length must be settled first. Spot 7 then takes
    // "07" and "A7" to "G7", spot 42 only "42", and spot 101 only "Z1".
    if (zhuCode.size() != 2) return false;
    const QChar head = zhuCode[0];
    const QChar tail = zhuCode[1];
    if (n >= 1 && n <= 9)
        return tail == QChar(u'0' + n) && (head == u'0' || (head >= u'A' && head <= u'G'));
    if (n >= 10 && n <= 99) return zhuCode == QString::number(n);
    if (n >= 100 && n <= 102) return head == u'Z' && tail == QChar(u'0' + n % 10);
    return false;
}

} // namespace ket::desktop
