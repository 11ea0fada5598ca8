// The desktop's keyboard: the key events of the window and of its picture
// boxes go to KeyClick, which matches them against the step's KeyStroke
// code, its key slots and the shortcuts of the menu commands its "H" slots
// name.  A key that matches nothing does nothing.
#include "desktop/FrmMain.h"

#include "common/Numbers.h"
#include "core/desktop/Shortcuts.h"
#include "core/scene/ActionSlot.h"
#include "core/scene/CurrentStep.h"
#include "core/scene/KeySlot.h"

#include <optional>

using forms::skip;
using ket::scene::currentStep;
using ket::scene::KeyStroke;

// Every statement stands alone: a failing one (a code too big for ActionNo,
// a failure inside an advance) is skipped and the next check still runs.
// The checks of the code and the three key slots all run on what the record
// held at the key press, so one key may advance several steps; the
// shortcuts then read the record as it stands and stop at their first match.
void FrmMain::KeyClick(int KeyCode, int Shift) {
    const ket::scene::StepRecord pressed = currentStep();
    const KeyStroke key{Shift, KeyCode};
    skip([&] { ActionNo = pressed.actionNumber(); });
    skip([&] {
        if (ActionNo / 1000 != 6) return;
        if (ket::scene::keyStrokeOfCode(pressed.ActionCode()) == key) doNext();
    });
    for (int i = 1; i <= ket::scene::Field::kKeySlots; ++i) {
        const std::optional<KeyStroke> slot = ket::scene::keySlot(pressed, i);
        if (!slot) continue;
        skip([&] { ActionNo = ket::toInt16(ket::val(pressed.KeySlot(i).mid(1))); });
        skip([&] {
            if (*slot == key) doNext();
        });
    }
    const ket::scene::StepRecord now = currentStep();
    for (const QString &slot : {now.SlotA().text(), now.SlotB().text(), now.SlotC().text()}) {
        const ket::desktop::Shortcut *shortcut = ket::desktop::findShortcut(ket::desktop::shortcutPathOf(slot));
        if (shortcut && shortcut->keyCode == KeyCode && shortcut->shift == Shift) {
            skip([&] { doNext(); });
            return;
        }
    }
}
