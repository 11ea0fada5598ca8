#pragma once
#include <QStringView>

// Action codes (step record positions 8-11): what completes a step.  Some
// codes are compared as text, the ranges by the code's numeric value, as the
// readers of the code do; a code outside the table has no meaning at all.
namespace ket::scene {

enum class ActionKind {
    Unknown,
    LeftClick,        // "0001"
    DoubleClick,      // "0002"
    RightClick,       // "0003"
    PlainClick,       // "0004"
    TypeAnswer,       // "0020"
    TypeMasked,       // "0021"
    TypeEnterOrClick, // "0022"
    SelectText,       // "0023"
    TypeEnter,        // "0024"
    TypeExact,        // "0025"
    TypeThenClick,    // "0026"
    TypeMultiLine,    // "0027"
    TypeCell,         // "0028"
    Hover,            // "0030"
    RubberBand,       // "004" + Shift state
    DragDrop,         // "005" + Shift state
    PopupStep,        // 3000-6000, 8100-8999 but 8888
    KeyStroke,        // 6001-6999: "6" S K K
    PathClick,        // "7000"
    PictureDrag,      // 8001-8009 but 8005
    AutoNext,         // "8888"
    ButtonClick,      // 9000-9998: "9" S B B
    QuestionEnd,      // "9999"
    ListPick,         // "L" + text table line
};

ActionKind actionKind(QStringView code);
QStringView actionKindName(ActionKind kind);

inline constexpr QStringView kQuestionEndCode = u"9999";
inline constexpr QStringView kAutoNextCode = u"8888";
inline constexpr QStringView kPathClickCode = u"7000";

// Typing steps: the hint's typing phrases apply to every code beginning "002".
bool isTypingCode(QStringView code);
// Codes beginning "80" shrink the target and source boxes to a point (the
// whole picture-drag family, 8005 and 8000 included).
bool shrinksBoxes(QStringView code);
bool isListPick(QStringView code);
// RubberBand and DragDrop: codes beginning "004" or "005".
bool isDragCode(QStringView code);

} // namespace ket::scene
