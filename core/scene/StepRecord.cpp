/*
 * Reads a fixed-width step record by position. Every accessor goes through view, directly or
 * through the number and text readers built on it, and the yes/no queries tell which meaning a
 * shared position has in this step.
 */
#include "core/scene/StepRecord.h"

#include "common/Numbers.h"
#include "core/scene/ActionSlot.h"

namespace ket::scene {

namespace {
constexpr QStringView kTwentyZeros = u"00000000000000000000";
constexpr QStringView kTenZeros = u"0000000000";
} // namespace

// Positions count from 1. A field starting past the end of the record gives an empty view and one
// running over the end is cut short. The view points into the record's own text, so it must not
// outlive it.
QStringView StepRecord::view(FieldSpec f) const {
    if (f.pos < 1 || f.pos > rec_.size()) return {};
    return QStringView(rec_).mid(f.pos - 1, f.width);
}

QString StepRecord::field(FieldSpec f) const { return view(f).toString(); }

double StepRecord::number(FieldSpec f) const { return val(view(f)); }

std::int16_t StepRecord::int16(FieldSpec f) const { return toInt16(number(f)); }

int StepRecord::paneNumber() const { return static_cast<int>(number(Field::PaneCode)); }

bool StepRecord::hasWindowChrome() const {
    const QStringView w = view(Field::WindowType);
    // "EE" has to be excluded separately because its first letter is among the accepted window
    // types.
    return w.size() == 1 && QStringView(u"ABCDEFGO").contains(w[0]) && view(Field::ChromeCode) != u"EE";
}

std::int16_t StepRecord::actionNumber() const { return int16(Field::ActionCode); }

bool StepRecord::isQuestionEnd() const { return fieldIs(Field::ActionCode, u"9999"); }

bool StepRecord::imageSlotHidden(int slot) const {
    const QStringView pic = view(Field::ImagePicture(slot));
    // Slot 6 has its picture id at 207 to 212, the very end of the record, so a shorter record
    // hides that slot; in slots 1 to 5 only six zeros do.
    return pic == u"000000" || (slot == Field::kImageSlots && pic.isEmpty());
}

// Compared as text: only twenty zeros mean no box, so a field cut short counts as present.
bool StepRecord::hasTargetBox() const { return view(Field::TargetBox) != kTwentyZeros; }

bool StepRecord::hasInputBox() const { return number(Field::InputBox) != 0; }

ActionSlot StepRecord::SlotA() const { return ActionSlot(field(Field::SlotA)); }
ActionSlot StepRecord::SlotB() const { return ActionSlot(field(Field::SlotB)); }
ActionSlot StepRecord::SlotC() const { return ActionSlot(field(Field::SlotC)); }

bool StepRecord::keepsHint() const { return view(Field::HintPlace) == kTenZeros; }

bool StepRecord::hasBackButton() const { return fieldIs(headOf(Field::BackCode), u"Q"); }

bool StepRecord::isTabStep() const { return fieldIs(headOf(Field::TabCode), u"X"); }

bool StepRecord::hasMenuBarPos() const { return fieldIs(headOf(Field::MenuBarPos), u"W"); }

// Only width and height decide; the box's X and Y are not looked at.
bool StepRecord::hasSourceBox() const { return view(Field::SourceSize) != kTenZeros; }

} // namespace ket::scene
