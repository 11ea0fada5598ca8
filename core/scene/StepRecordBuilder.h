#pragma once
#include "core/scene/RecordFields.h"

#include <QString>
#include <QStringView>

// Writes step records field by field, at the same positions the reader uses.
// Used by the sample generator and the tests.  A fresh record is 212 "0":
// no chrome, no code, every box, slot, line and hint place "none"; set what
// the step needs.  Too wide a value is a programming error and throws
// std::invalid_argument rather than shifting the fields behind it.
namespace ket::scene {

class StepRecordBuilder {
public:
    StepRecordBuilder();

    // Text fields: padded on the right with blanks to the field's width.
    StepRecordBuilder &set(FieldSpec f, QStringView text);
    // Numeric fields: written with leading zeros to the field's width.
    StepRecordBuilder &setNumber(FieldSpec f, int value);
    // Cuts the record after `length` characters (a short record).
    StepRecordBuilder &truncate(int length);

    const QString &record() const { return rec_; }

private:
    QString rec_;
};

// Texts of the shared-position fields, ready for set().
// Action slot "H" (click path) or "S" (double click: rows "0000"): type, hot
// spot, three menu rows as two digits, branch code.
QString actionSlotText(QChar type, QStringView hotSpotId, int row1, int row2, int row3, QChar jump);
// "D" slot: menu key, the pre-marked row, the four-character picture code.
QString preMarkSlotText(QStringView menuKey, int row, QStringView pictureCode);
// "P6SKK" key slot.
QString keySlotText(int shift, int key);
// "R" + four digits.
QString menuSlotText(int popupCode);
// Cursor kind, drag branch, CursorNo (two digits).
QString cursorSlotText(QChar kind, QChar dragBranch, int cursorNo);
// Ten style characters: size in tenths of a point, alignment letter, bits,
// font, text colour, background colour.
QString inputStyleText(int tenthsOfPoint, QChar align, int bits, int font, int fore, int back);
// "X", template letter, shown tab, target tab, host slot.
QString tabCodeText(QChar letter, QChar shown, QChar target, int hostSlot);
// "Q000" + the number of steps back.
QString backCodeText(int steps);

} // namespace ket::scene
