/*
 * Builds a record as a run of "0" and overwrites one field at a time, so each field keeps its
 * position whatever the order of the calls; where two fields share positions, the later set()
 * wins. The free functions only compose strings for such shared fields, and the record changes
 * once their result is passed to set().
 */
#include "core/scene/StepRecordBuilder.h"

#include "core/scene/TextJoin.h"

#include <stdexcept>

namespace ket::scene {

namespace {

// The sign needs its own test: -5 is two characters long and would pass for width 2. 123 in width
// 2 stays three characters and throws.
QString zeroPadded(int value, int width) {
    const QString digits = QString::number(value).rightJustified(width, u'0');
    if (value < 0 || digits.size() != width) throw std::invalid_argument("number does not fit its field");
    return digits;
}

QString twoDigitRow(int row) { return zeroPadded(row, 2); }

} // namespace

StepRecordBuilder::StepRecordBuilder() : rec_(kRecordLength, u'0') {}

StepRecordBuilder &StepRecordBuilder::set(FieldSpec f, QStringView text) {
    if (text.size() > f.width) throw std::invalid_argument("text wider than its field");
    // After truncate() the record may end before this field; the gap is refilled with "0" so that
    // the replace below finds its positions.
    if (rec_.size() < f.last()) rec_ = rec_.leftJustified(f.last(), u'0');
    rec_.replace(f.pos - 1, f.width, text.toString().leftJustified(f.width, u' '));
    return *this;
}

StepRecordBuilder &StepRecordBuilder::setNumber(FieldSpec f, int value) {
    return set(f, zeroPadded(value, f.width));
}

StepRecordBuilder &StepRecordBuilder::truncate(int length) {
    rec_.truncate(length);
    return *this;
}

// Rows 1, 2 and 0 become "010200"; each must lie in 0 to 99. The hot spot id goes in unpadded, so
// its length decides where the rows start.
QString actionSlotText(QChar type, QStringView hotSpotId, int row1, int row2, int row3, QChar jump) {
    return joined({QString(type), hotSpotId, twoDigitRow(row1), twoDigitRow(row2), twoDigitRow(row3), QString(jump)});
}

QString preMarkSlotText(QStringView menuKey, int row, QStringView pictureCode) {
    return joined({u"D", menuKey, twoDigitRow(row), u"0", pictureCode});
}

QString keySlotText(int shift, int key) { return joined({u"P6", zeroPadded(shift, 1), zeroPadded(key, 2)}); }

QString menuSlotText(int popupCode) { return joined({u"R", zeroPadded(popupCode, 4)}); }

QString cursorSlotText(QChar kind, QChar dragBranch, int cursorNo) {
    return joined({QString(kind), QString(dragBranch), u"0", zeroPadded(cursorNo, 2)});
}

QString inputStyleText(int tenthsOfPoint, QChar align, int bits, int font, int fore, int back) {
    return joined({u"0", zeroPadded(tenthsOfPoint, 3), QString(align), u"0", zeroPadded(bits, 1),
                   zeroPadded(font, 1), zeroPadded(fore, 1), zeroPadded(back, 1)});
}

QString tabCodeText(QChar letter, QChar shown, QChar target, int hostSlot) {
    return joined({u"X", QString(letter), QString(shown), QString(target), zeroPadded(hostSlot, 1)});
}

QString backCodeText(int steps) { return joined({u"Q000", zeroPadded(steps, 1)}); }

} // namespace ket::scene
