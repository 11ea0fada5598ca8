/*
 * Classifies a demonstration step by its action code and tells the caller where the pointer goes,
 * what happens on arrival, and which ring, cursor or menu belongs to it. The functions keep no
 * state: the caller passes in whether a tab must still be selected and whether this is the second
 * approach. One code can match several tests, so their order in firstTarget and arrivalAction
 * decides the result.
 */
#include "core/demo/DemoSteps.h"

#include "core/scene/ActionCode.h"
#include "core/scene/PopupCode.h"
#include "core/scene/StepRecord.h"

namespace ket::demo {

namespace {

using scene::ActionKind;

constexpr std::uint32_t kRed = 0xFF;
constexpr std::uint32_t kGreen = 0xFF00;
constexpr std::uint32_t kYellow = 0xFFFF;

// The plain clicks and the hover: finished where the pointer arrives.
bool isPlainClick(QStringView code) {
    switch (scene::actionKind(code)) {
    case ActionKind::LeftClick:
    case ActionKind::DoubleClick:
    case ActionKind::RightClick:
    case ActionKind::PlainClick:
    case ActionKind::Hover: return true;
    default: return false;
    }
}

// Codes aimed at the target box: the clicks, the context menus and the
// buttons, by their first character.
bool aimsAtTargetBox(QStringView code) {
    return isPlainClick(code) || isDemoPopupCode(code) || code.startsWith(u'9');
}

bool isPictureDrag(QStringView code) { return code.startsWith(u"800"); }
bool isKeyStroke(QStringView code) { return code.startsWith(u'6'); }

} // namespace

bool isDemoPopupCode(QStringView code) {
    // Codes beginning "80" are left out so that the "800" codes of isPictureDrag do not count as
    // context menus.
    return code.startsWith(u'3') || code.startsWith(u'4') || code.startsWith(u'5') ||
           (code.startsWith(u'8') && !code.startsWith(u"80"));
}

bool selectsTab(const scene::StepRecord &rec) { return rec.isTabStep() && rec.TabTarget() != rec.TabShown(); }

FirstTarget firstTarget(QStringView code, bool tabToSelect) {
    if (tabToSelect) return FirstTarget::TabHeader;
    // Later tests win, as in the order the choice was made.
    FirstTarget t = FirstTarget::PreviousTarget;
    if (aimsAtTargetBox(code)) t = FirstTarget::TargetBox;
    if (scene::isDragCode(code)) t = FirstTarget::SourceBox;
    if (scene::isTypingCode(code)) t = FirstTarget::TypingBox;
    if (isPictureDrag(code)) t = FirstTarget::DragPicture;
    if (code == scene::kPathClickCode) t = FirstTarget::PathSpot;
    // Key strokes and the automatic next return at once, so the list pick test below cannot
    // replace their pause with a target.
    if (isKeyStroke(code)) return FirstTarget::KeyPause;
    if (code == scene::kAutoNextCode) return FirstTarget::AutoNextPause;
    if (scene::isListPick(code)) t = FirstTarget::ListBox;
    return t;
}

Arrival arrivalAction(QStringView code, bool tabToSelect, bool secondPhase) {
    if (tabToSelect && !secondPhase) return Arrival::TabPhase;
    // A second approach ends in a click whatever the code, so this test must stand before the drag
    // test: a drag code gives DragFirstPhase on the first approach and Click on the second.
    if (isPlainClick(code) || scene::isListPick(code) || secondPhase) return Arrival::Click;
    if (scene::isDragCode(code)) return Arrival::DragFirstPhase;
    if (code.startsWith(u'9') && code != scene::kQuestionEndCode) return Arrival::ButtonClick;
    if (isDemoPopupCode(code)) return Arrival::ContextMenu;
    if (scene::isTypingCode(code)) return Arrival::Typing;
    if (isPictureDrag(code)) return Arrival::PictureDrag;
    if (code == scene::kQuestionEndCode) return Arrival::QuestionEnd;
    if (code == scene::kPathClickCode) return Arrival::Path;
    return Arrival::Nothing;
}

bool isRubberBand(QStringView code) { return scene::actionKind(code) == ActionKind::RubberBand; }

bool showsDragCursor(QStringView code, bool secondPhase) {
    return isRubberBand(code) || (scene::actionKind(code) == ActionKind::DragDrop && secondPhase);
}

std::uint32_t ringColour(QStringView code) {
    std::uint32_t c = kRed;
    if (scene::actionKind(code) == ActionKind::DoubleClick) c = kGreen;
    // Tested last, so a context-menu code is yellow whatever kind actionKind gives it.
    if (scene::actionKind(code) == ActionKind::RightClick || isDemoPopupCode(code)) c = kYellow;
    return c;
}

DemoMenuChoice demoMenuChoice(const scene::StepRecord &rec) {
    DemoMenuChoice c;
    const QString code = rec.ActionCode();
    c.actionNo = scene::popupCodeOf(rec);
    c.set = scene::menuSetOf(c.actionNo);
    if (code.startsWith(u'3')) c.set = 1;
    if (code.startsWith(u'4')) c.set = 2;
    // The hundreds digit names the menu. With code "4137" and actionNo 4137 the set is 2, the menu
    // 41 % 10 = 1, the row 3 and the item 7.
    c.menuNo = c.actionNo / 100 % 10;
    c.expected = menuDigits(code);
    return c;
}

} // namespace ket::demo
