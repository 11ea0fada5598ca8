#pragma once
#include "core/scene/RecordFields.h"

#include <QString>
#include <QStringView>
#include <cstdint>

// One step record, read field by field.  The record is a line of the step
// file after GBK decoding; positions count characters, and GBK decodes only
// to characters of the basic plane, so a QString index is a character.
//
// The reader keeps the text and nothing else: every accessor reads its field
// at the moment it is asked.  Handlers therefore wrap the *current*
// ModData.StepRecord each time they need a field (a nested build may have
// replaced it meanwhile), e.g. `StepRecord(ModData.StepRecord).ActionCode()`.
//
// Reading rules:
// - A field, or the part of it, beyond the end of a short record is empty
//   text; an empty field is never one of the "none" values (all-zero boxes,
//   "000" lines, "000000" pictures), which are exact comparisons.
// - Numbers are the number the field begins with (blanks passed over, 0 when
//   there is none).  Positions and sizes are 16-bit: a value that does not fit
//   throws RuntimeError overflow from the accessor, so the guarded statement
//   that asked for it is skipped and nothing else.
namespace ket::scene {

class ActionSlot;

class StepRecord {
public:
    StepRecord() = default;
    explicit StepRecord(QString record) : rec_(std::move(record)) {}

    const QString &text() const { return rec_; }

    // Raw access by field.
    QString field(FieldSpec f) const;
    QStringView view(FieldSpec f) const;
    double number(FieldSpec f) const;
    std::int16_t int16(FieldSpec f) const; // throws overflow
    bool fieldIs(FieldSpec f, QStringView exact) const { return view(f) == exact; }

    // Positions 4-7.
    QString ObjectType() const { return field(Field::ObjectType); }
    QString ObjectCode() const { return field(Field::ObjectCode); }
    QString ObjectVariant() const { return field(Field::ObjectVariant); }
    QString WindowType() const { return field(Field::WindowType); }
    QString ChromeCode() const { return field(Field::ChromeCode); }
    QString PaneCode() const { return field(Field::PaneCode); }
    // PaneCode as a number: d odd shows the toolbar, d \ 2 is the task pane.
    int paneNumber() const;
    // Window chrome is drawn for window types A-G and O unless 6-7 are "EE".
    bool hasWindowChrome() const;

    // Positions 8-11.
    QString ActionCode() const { return field(Field::ActionCode); }
    // The code's numeric value as the window variable ActionNo holds it ("L"
    // codes read 0); throws overflow for codes such as "9E99".
    std::int16_t actionNumber() const;
    QString DragShift() const { return field(Field::DragShift); }
    bool isQuestionEnd() const;

    QString BackPicture() const { return field(Field::BackPicture); }

    // Image slots 1 to 6.
    std::int16_t ImageX(int slot) const { return int16(Field::ImageX(slot)); }
    QString ImageBranch(int slot) const { return field(Field::ImageBranch(slot)); }
    std::int16_t ImageY(int slot) const { return int16(Field::ImageY(slot)); }
    QString ImagePicture(int slot) const { return field(Field::ImagePicture(slot)); }
    // "000000" hides a slot; slot 6 is also hidden when the record is too
    // short to hold its picture id.
    bool imageSlotHidden(int slot) const;

    // Target box, 66-85.
    QString TargetBox() const { return field(Field::TargetBox); }
    bool hasTargetBox() const;
    std::int16_t TargetX() const { return int16(Field::TargetX); }
    QString TargetBranch() const { return field(Field::TargetBranch); }
    std::int16_t TargetY() const { return int16(Field::TargetY); }
    std::int16_t TargetWidth() const { return int16(Field::TargetWidth); }
    std::int16_t TargetHeight() const { return int16(Field::TargetHeight); }

    // Positions 86-105: an input box when the twenty characters read as a
    // number other than 0, otherwise action slots B and C, the menu slot, the
    // key slots and the cursor slot.
    QString InputBox() const { return field(Field::InputBox); }
    bool hasInputBox() const;
    std::int16_t InputX() const { return int16(Field::InputX); }
    std::int16_t InputY() const { return int16(Field::InputY); }
    std::int16_t InputWidth() const { return int16(Field::InputWidth); }
    std::int16_t InputHeight() const { return int16(Field::InputHeight); }

    ActionSlot SlotA() const;
    ActionSlot SlotB() const;
    ActionSlot SlotC() const;
    QString MenuSlot() const { return field(Field::MenuSlot); }
    QString KeySlot(int i) const { return field(Field::KeySlot(i)); }
    // Read on every step; on steps with an input box or slot C its first
    // character is a digit and means the default pointer.
    QString CursorSlot() const { return field(Field::CursorSlot); }
    QString CursorKind() const { return field(Field::CursorKind); }
    QString DragBranch() const { return field(Field::DragBranch); }
    QString CursorNo() const { return field(Field::CursorNo); }

    // Text table lines; "000" means no text (an empty field does not).
    QString InitTextLine() const { return field(Field::InitTextLine); }
    QString AnswerLine() const { return field(Field::AnswerLine); }
    QString HintLine() const { return field(Field::HintLine); }

    // Hint place 112-121; ten "0" keep the previous hint.
    QString HintPlace() const { return field(Field::HintPlace); }
    bool keepsHint() const;
    std::int16_t HintX() const { return int16(Field::HintX); }
    std::int16_t HintY() const { return int16(Field::HintY); }

    // Positions 125-134: the input style on steps with an input box; slot A,
    // the back code and the tab code otherwise (and alongside each other).
    QString InputStyle() const { return field(Field::InputStyle); }
    QString BackCode() const { return field(Field::BackCode); }
    bool hasBackButton() const;
    QString TabCode() const { return field(Field::TabCode); }
    bool isTabStep() const;
    QString TabLetter() const { return field(Field::TabLetter); }
    QString TabShown() const { return field(Field::TabShown); }
    QString TabTarget() const { return field(Field::TabTarget); }
    QString TabHost() const { return field(Field::TabHost); }

    // Positions 167-176: the drop point is read on every step (a "W" at 167
    // makes DropX 0); the menu bar place when 167 is "W"; the extra picture's
    // id on steps whose ObjectType is "S".
    std::int16_t DropX() const { return int16(Field::DropX); }
    std::int16_t DropY() const { return int16(Field::DropY); }
    bool hasMenuBarPos() const;
    std::int16_t MenuBarX() const { return int16(Field::MenuBarX); }
    std::int16_t MenuBarY() const { return int16(Field::MenuBarY); }
    QString ExtraPicture() const { return field(Field::ExtraPicture); }

    // Source box, 177-196: absent when 187-196 are ten "0", whatever X and Y say.
    QString SourceBox() const { return field(Field::SourceBox); }
    bool hasSourceBox() const;
    std::int16_t SourceX() const { return int16(Field::SourceX); }
    QString SourceBranch() const { return field(Field::SourceBranch); }
    std::int16_t SourceY() const { return int16(Field::SourceY); }
    std::int16_t SourceWidth() const { return int16(Field::SourceWidth); }
    std::int16_t SourceHeight() const { return int16(Field::SourceHeight); }

private:
    QString rec_;
};

} // namespace ket::scene
