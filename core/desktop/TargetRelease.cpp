/*
 * Decides what a mouse release does from a table of rules, each pairing a test on the code with a
 * test on the release. targetReleaseEffect asks decidingRule for the row and applies its
 * condition; the result is only an effect value, which the caller must carry out. The menu-slot
 * and box tests stand apart from the table.
 */
#include "core/desktop/TargetRelease.h"

#include "common/InputCodes.h"

#include <array>

namespace ket::desktop {

namespace {
using namespace ket::keys;
constexpr int kDoubleClick = 2;

bool inRange(int n, int from, int to) { return n >= from && n <= to; }

// The codes of the rules, in the order they are tried.
bool buttonClickCode(int n) { return inRange(n, 9000, 9999); }
bool rightClickCode(int n) { return n == 3; }
bool popupCode(int n) { return inRange(n, 3000, 6000); }
bool highPopupCode(int n) { return inRange(n, 8100, 8999); }
bool leftClickCode(int n) { return n == 1; }
// TypeEnterOrClick, TypeThenClick and TypeCell: the typed answer counts once
// the target box is clicked.
bool clickTypedCode(int n) { return n == 22 || n == 26 || n == 28; }
bool anyCode(int) { return true; }

// "9SBB": button BB with Shift state S.
bool buttonAndShiftOfCode(const Release &r) {
    // 9102 asks for button 2 (9102 % 100) with Shift state 1 (102 / 100). The masks must be equal,
    // so an extra modifier key held down fails.
    return r.button == r.actionNo % 100 && r.shift == r.actionNo % 1000 / 100;
}
bool rightButton(const Release &r) { return r.button == vbRightButton; }
bool plainLeft(const Release &r) { return r.button == vbLeftButton && r.shift == kNoShift; }
bool leftButton(const Release &r) { return r.button == vbLeftButton; }
// A double click's own releases must not jump: its double-click takes the branch.
bool jumpsSomewhere(const Release &r) { return r.targetBranch != u"0" && r.actionNo != kDoubleClick; }

// The first six rules hold no code in common, so only the catch-all's place matters: it must stay
// last, or it would take the codes of the rules below it. Code 3 with a left release stops at
// RightClick and gives Nothing, even if TargetBranch names a step.
constexpr std::array<ReleaseRule, 7> kRules{{
    {"ButtonClick", buttonClickCode, buttonAndShiftOfCode, ReleaseEffect::GoOnByTargetBranch},
    {"RightClick", rightClickCode, rightButton, ReleaseEffect::GoOnByTargetBranch},
    {"PopupStep", popupCode, rightButton, ReleaseEffect::OpenPopup},
    {"PopupStep 8100-8999", highPopupCode, rightButton, ReleaseEffect::OpenPopup},
    {"LeftClick", leftClickCode, plainLeft, ReleaseEffect::GoOnByTargetBranch},
    {"typed answer then click", clickTypedCode, leftButton, ReleaseEffect::DoNextIfTyped},
    {"any other code", anyCode, jumpsSomewhere, ReleaseEffect::JumpToTargetBranch},
}};
} // namespace

std::span<const ReleaseRule> targetReleaseRules() { return kRules; }

const ReleaseRule &decidingRule(int actionNo) {
    for (const ReleaseRule &rule : kRules)
        if (rule.holdsCode(actionNo)) return rule;
    // Not reached while the last rule holds every code; it gives the function a result on each
    // path.
    return kRules.back();
}

ReleaseEffect targetReleaseEffect(const Release &r) {
    const ReleaseRule &rule = decidingRule(r.actionNo);
    return rule.condition(r) ? rule.effect : ReleaseEffect::Nothing;
}

bool menuSlotOpensPopup(int actionNo, int button) {
    const int set = actionNo / 1000;
    return set >= 3 && set <= 6 && button == vbRightButton;
}

// 3412 / 100 is 34, whose last digit gives menu 4.
int menuDigit(int code) { return code / 100 % 10; }

// A box without width or height still holds the points on its edge; a negative size holds none.
bool pointInBox(float x, float y, const Box &box) {
    const float right = box.left + box.width;
    const float bottom = box.top + box.height;
    return box.left <= x && x <= right && box.top <= y && y <= bottom;
}

} // namespace ket::desktop
