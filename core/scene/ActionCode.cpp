/*
 * Classifies an action code by trying three tables in turn: whole texts, then prefixes, then
 * ranges of its numeric value, where the first match wins. The prefix tests at the end answer
 * questions about a family of codes without that lookup, so they can accept a code whose kind is
 * Unknown, such as "0029" for isTypingCode.
 */
#include "core/scene/ActionCode.h"

#include "common/Numbers.h"
#include "common/RuntimeError.h"

#include <array>
#include <optional>

namespace ket::scene {

namespace {

// A code text and its kind: compared whole in kExact, as a prefix in kPrefix.
struct CodeText {
    QStringView text;
    ActionKind kind;
};
constexpr std::array<CodeText, 17> kExact{{
    {u"0001", ActionKind::LeftClick},
    {u"0002", ActionKind::DoubleClick},
    {u"0003", ActionKind::RightClick},
    {u"0004", ActionKind::PlainClick},
    {u"0020", ActionKind::TypeAnswer},
    {u"0021", ActionKind::TypeMasked},
    {u"0022", ActionKind::TypeEnterOrClick},
    {u"0023", ActionKind::SelectText},
    {u"0024", ActionKind::TypeEnter},
    {u"0025", ActionKind::TypeExact},
    {u"0026", ActionKind::TypeThenClick},
    {u"0027", ActionKind::TypeMultiLine},
    {u"0028", ActionKind::TypeCell},
    {u"0030", ActionKind::Hover},
    {u"7000", ActionKind::PathClick},
    {u"8888", ActionKind::AutoNext},
    {u"9999", ActionKind::QuestionEnd},
}};

constexpr std::array<CodeText, 3> kPrefix{{
    {u"004", ActionKind::RubberBand},
    {u"005", ActionKind::DragDrop},
    {u"L", ActionKind::ListPick},
}};

// Ranges of the numeric value; the first row that holds the number wins.
struct RangeCode {
    int from;
    int to;
    int except; // a number inside the range that is not part of it, or 0
    ActionKind kind;
};
// Numbers that fall between the rows, such as 8000 or 8050, have no kind. The text "8888" is
// matched earlier in kExact; the exception here covers other spellings of that number, such as
// "08888".
constexpr std::array<RangeCode, 5> kRanges{{
    {3000, 6000, 0, ActionKind::PopupStep},
    {6001, 6999, 0, ActionKind::KeyStroke},
    {8001, 8009, 8005, ActionKind::PictureDrag},
    {8100, 8999, 8888, ActionKind::PopupStep},
    {9000, 9998, 0, ActionKind::ButtonClick},
}};

// Indexed by the enumerator's value, so the names must stay in the order of ActionKind, and a new
// kind needs its name at the same place.
constexpr std::array<QStringView, 25> kNames{
    u"Unknown", u"LeftClick", u"DoubleClick", u"RightClick", u"PlainClick",
    u"TypeAnswer", u"TypeMasked", u"TypeEnterOrClick", u"SelectText", u"TypeEnter",
    u"TypeExact", u"TypeThenClick", u"TypeMultiLine", u"TypeCell", u"Hover",
    u"RubberBand", u"DragDrop", u"PopupStep", u"KeyStroke", u"PathClick",
    u"PictureDrag", u"AutoNext", u"ButtonClick", u"QuestionEnd", u"ListPick",
};

// A number too big for 16 bits, such as "9D99" (9 x 10^99), makes the conversion throw; the empty
// result lets actionKind answer Unknown instead of passing the error on.
std::optional<int> codeNumber(QStringView code) {
    try {
        return toInt16(val(code));
    } catch (const RuntimeError &) {
        return std::nullopt;
    }
}

} // namespace

ActionKind actionKind(QStringView code) {
    for (const CodeText &e : kExact)
        if (code == e.text) return e.kind;
    for (const CodeText &p : kPrefix)
        if (code.startsWith(p.text)) return p.kind;
    const std::optional<int> n = codeNumber(code);
    if (!n) return ActionKind::Unknown;
    // "8005" lies within the third row but equals its exception, so the search goes on, finds no
    // other row and ends at Unknown.
    for (const RangeCode &r : kRanges)
        if (*n >= r.from && *n <= r.to && *n != r.except) return r.kind;
    return ActionKind::Unknown;
}

QStringView actionKindName(ActionKind kind) { return kNames[static_cast<size_t>(kind)]; }

bool isTypingCode(QStringView code) { return code.startsWith(u"002"); }
bool shrinksBoxes(QStringView code) { return code.startsWith(u"80"); }
bool isListPick(QStringView code) { return code.startsWith(u"L"); }
bool isDragCode(QStringView code) { return code.startsWith(u"004") || code.startsWith(u"005"); }

} // namespace ket::scene
