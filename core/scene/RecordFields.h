#pragma once
#include <array>

// Where every field of a step record lies: 1-based character positions and
// widths.  The reader (StepRecord) and the writer (StepRecordBuilder) both
// take positions from here only, so a record written by the sample generator
// is read back field for field.  Several fields share positions; which one a
// position means is decided by the reader from the context (StepRecord).
namespace ket::scene {

struct FieldSpec {
    int pos;   // first character, 1-based
    int width; // characters
    constexpr int last() const { return pos + width - 1; }
};

// The first character of a field: the letter that tells shared positions apart.
constexpr FieldSpec headOf(FieldSpec f) { return {f.pos, 1}; }

// Positions 1 to 212 carry fields; nothing reads beyond 212.
inline constexpr int kRecordLength = 212;

namespace Field {
inline constexpr FieldSpec ObjectType{4, 1};
inline constexpr FieldSpec ObjectCode{4, 2};
inline constexpr FieldSpec ObjectVariant{5, 1};
inline constexpr FieldSpec WindowType{6, 1};
inline constexpr FieldSpec ChromeCode{6, 2};
inline constexpr FieldSpec PaneCode{7, 1};
inline constexpr FieldSpec ActionCode{8, 4};
inline constexpr FieldSpec DragShift{11, 1};
inline constexpr FieldSpec BackPicture{12, 6};

inline constexpr FieldSpec TargetBox{66, 20};
inline constexpr FieldSpec TargetX{66, 5};
inline constexpr FieldSpec TargetBranch{71, 1};
inline constexpr FieldSpec TargetY{72, 4};
inline constexpr FieldSpec TargetWidth{76, 5};
inline constexpr FieldSpec TargetHeight{81, 5};

inline constexpr FieldSpec InputBox{86, 20};
inline constexpr FieldSpec InputX{86, 5};
inline constexpr FieldSpec InputY{92, 4};
inline constexpr FieldSpec InputWidth{96, 5};
inline constexpr FieldSpec InputHeight{101, 5};

inline constexpr FieldSpec SlotB{86, 10};
inline constexpr FieldSpec SlotC{96, 10};
inline constexpr FieldSpec MenuSlot{86, 5};
inline constexpr FieldSpec CursorSlot{101, 5};
inline constexpr FieldSpec CursorKind{101, 1};
inline constexpr FieldSpec DragBranch{102, 1};
inline constexpr FieldSpec CursorNo{104, 2};

inline constexpr FieldSpec InitTextLine{106, 3};
inline constexpr FieldSpec AnswerLine{109, 3};
inline constexpr FieldSpec HintPlace{112, 10};
inline constexpr FieldSpec HintX{112, 5};
inline constexpr FieldSpec HintY{117, 5};
inline constexpr FieldSpec HintLine{122, 3};

inline constexpr FieldSpec InputStyle{125, 10};
inline constexpr FieldSpec StyleSize{126, 3};
inline constexpr FieldSpec StyleAlign{129, 1};
inline constexpr FieldSpec StyleBits{131, 1};
inline constexpr FieldSpec StyleFont{132, 1};
inline constexpr FieldSpec StyleFore{133, 1};
inline constexpr FieldSpec StyleBack{134, 1};

inline constexpr FieldSpec SlotA{125, 10};
inline constexpr FieldSpec BackCode{125, 5};
inline constexpr FieldSpec BackSteps{129, 1};
inline constexpr FieldSpec TabCode{130, 5};
inline constexpr FieldSpec TabLetter{131, 1};
inline constexpr FieldSpec TabShown{132, 1};
inline constexpr FieldSpec TabTarget{133, 1};
inline constexpr FieldSpec TabHost{134, 1};

inline constexpr FieldSpec DropX{167, 5};
inline constexpr FieldSpec DropY{172, 5};
inline constexpr FieldSpec MenuBarPos{167, 10};
inline constexpr FieldSpec MenuBarX{168, 4};
inline constexpr FieldSpec MenuBarY{173, 4};
inline constexpr FieldSpec ExtraPicture{167, 6};

inline constexpr FieldSpec SourceBox{177, 20};
inline constexpr FieldSpec SourceX{177, 5};
inline constexpr FieldSpec SourceBranch{182, 1};
inline constexpr FieldSpec SourceY{183, 4};
inline constexpr FieldSpec SourceWidth{187, 5};
inline constexpr FieldSpec SourceHeight{192, 5};
inline constexpr FieldSpec SourceSize{187, 10};

// Image slots 1 to 6: sixteen characters each, X (5), branch (1), Y (4),
// picture id (6).  Slots 4 to 6 lie after the style and tab fields.
inline constexpr int kImageSlots = 6;
inline constexpr std::array<int, kImageSlots> kImageSlotStart{18, 34, 50, 135, 151, 197};
constexpr FieldSpec ImageX(int slot) { return {kImageSlotStart[slot - 1], 5}; }
constexpr FieldSpec ImageBranch(int slot) { return {kImageSlotStart[slot - 1] + 5, 1}; }
constexpr FieldSpec ImageY(int slot) { return {kImageSlotStart[slot - 1] + 6, 4}; }
constexpr FieldSpec ImagePicture(int slot) { return {kImageSlotStart[slot - 1] + 10, 6}; }

// Key slots 1 to 3 at 86, 91 and 96.
inline constexpr int kKeySlots = 3;
constexpr FieldSpec KeySlot(int i) { return {86 + 5 * (i - 1), 5}; }
} // namespace Field

} // namespace ket::scene
