#pragma once
#include <QStringView>
#include <span>

// What a mouse release on the target box does.  The step's code (ActionNo)
// picks the first rule whose range holds it, and that rule alone decides:
// when its condition fails nothing happens and no later rule is tried.
namespace ket::desktop {

enum class ReleaseEffect {
    Nothing,
    GoOnByTargetBranch, // doNext for "0", GoStep otherwise
    OpenPopup,          // MenuNo from the code, systemMenu, popup; then end
    DoNextIfTyped,      // doNext when Text1 passes the loose match
    JumpToTargetBranch, // GoStep with TargetBranch
};

// Buttons: 1 left, 2 right, 4 middle.  Shift mask: 1 Shift, 2 Ctrl, 4 Alt.
struct Release {
    int actionNo = 0;
    int button = 0;
    int shift = 0;
    QStringView targetBranch;
};

struct ReleaseRule {
    const char *name;
    bool (*holdsCode)(int actionNo);
    bool (*condition)(const Release &);
    ReleaseEffect effect;
};
std::span<const ReleaseRule> targetReleaseRules();

// The rule that decides a code (the last rule holds every code).
const ReleaseRule &decidingRule(int actionNo);
ReleaseEffect targetReleaseEffect(const Release &r);

// Before the rules: a menu slot's code opens its context menu on a right
// release when its thousands digit names a menu set of 3 to 6 (set 1 to 4).
bool menuSlotOpensPopup(int actionNo, int button);
// The menu within its set: the code's hundreds digit.
int menuDigit(int code);

// The release point lies in a box, its edges included.  Sums are taken in
// single precision, as the control places are held.
struct Box {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};
bool pointInBox(float x, float y, const Box &box);

} // namespace ket::desktop
