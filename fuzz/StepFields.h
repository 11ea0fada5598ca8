/*
 * Calls the step-record readers one after another on a single record and throws the results away,
 * so what counts is whether a call fails. The caller supplies read, which runs each small group of
 * calls and decides what a RuntimeError means. Since groups are separate, a failure in one need
 * not keep the later ones from running. One group also compares two results and reports a
 * contradiction with FieldWalkBroken.
 */
#pragma once
// Every reader of a step record and of a text-table line, walked over one
// record: the random-record test and the step-record fuzz target share the
// walk, so a reader added here is exercised by both.
#include "core/scene/ActionCode.h"
#include "core/scene/ActionSlot.h"
#include "core/scene/BranchCode.h"
#include "core/scene/CursorSlot.h"
#include "core/scene/HintText.h"
#include "core/scene/InputStyle.h"
#include "core/scene/KeySlot.h"
#include "core/scene/ListBox.h"
#include "core/scene/PictureNames.h"
#include "core/scene/PopupCode.h"
#include "core/scene/StepRecord.h"
#include "core/scene/TabLayout.h"
#include "core/scene/TabTemplates.h"
#include "core/scene/TextTable.h"
#include "core/scene/TypingVariants.h"

#include <algorithm>

namespace ket::scene {

// A reader that ran but gave a result that contradicts another reader.
struct FieldWalkBroken {
    // The struct is not a RuntimeError, so a caller that tolerates only those lets it through. The
    // pointer is not owned; it is given a string literal below.
    const char *what;
};

// `read` runs each statement the way a guarded build would: one statement,
// whose RuntimeError the caller judges.
template <class Read>
void readEveryField(const StepRecord &r, Read read) {
    const Scale s{1.25, 1.5};
    // Within one lambda the calls run left to right, and a throw skips the rest of that lambda.
    // Readers that can fail independently therefore belong in separate reads. The lambdas capture
    // locals and loop counters by reference, so read must run them at once and not store them.
    read([&] { (void)r.ObjectType(), (void)r.ObjectCode(), (void)r.ObjectVariant(), (void)r.ChromeCode(); });
    read([&] { (void)r.paneNumber(), (void)r.hasWindowChrome(), (void)r.isQuestionEnd(); });
    read([&] { (void)actionKind(r.ActionCode()); });
    read([&] { (void)r.actionNumber(); });
    // The action code goes to this reader whatever actionKind made of it, and likewise to
    // listTableLine and typingHint below. Each of them has to cope with codes meant for another
    // kind of action.
    read([&] { (void)keyStrokeOfCode(r.ActionCode()); });
    read([&] { (void)decodePopupCode(popupCodeOf(r)); });
    for (int k = 1; k <= 6; ++k) {
        // X and Y are read apart, so a bad X does not hide what Y does. The other coordinates and
        // sizes below follow the same pattern.
        read([&] { (void)r.ImageX(k); });
        read([&] { (void)r.ImageY(k); });
        read([&] { (void)r.imageSlotHidden(k), (void)branchStep(r.ImageBranch(k)); });
    }
    read([&] { (void)r.hasTargetBox(), (void)branchStep(r.TargetBranch()); });
    read([&] { (void)r.TargetX(); });
    read([&] { (void)r.TargetY(); });
    read([&] { (void)r.TargetWidth(); });
    read([&] { (void)r.TargetHeight(); });
    read([&] { (void)r.hasInputBox(); });
    read([&] { (void)r.InputX(); });
    read([&] { (void)r.InputY(); });
    read([&] { (void)r.InputWidth(); });
    read([&] { (void)r.InputHeight(); });
    // The four slots are built outside read, so an error raised while building them goes straight
    // to the caller of the walk. Only the queries on a finished slot are run through read.
    for (const ActionSlot &slot : {r.SlotA(), r.SlotB(), r.SlotC(), demoPathSlot(r)}) {
        read([&] { (void)slot.Idx1J(), (void)slot.Idx2J(), (void)slot.Idx3J(); });
        read([&] { (void)slot.pathDepth(), (void)slot.PictureCode(), (void)branchStep(slot.JumpStep()); });
    }
    for (int i = 1; i <= Field::kKeySlots; ++i) read([&] { (void)keySlot(r, i); });
    // The one cursor slot is interpreted as target pointer, drag pointer and demo picture in turn,
    // and the stock number found by the first is then turned into a shape.
    read([&] {
        (void)targetPointer(r.CursorSlot()), (void)dragPointer(r.CursorSlot());
        (void)demoDragPictureFile(r.CursorSlot()), (void)stockPointerShape(targetPointer(r.CursorSlot()).stockNumber);
        (void)branchStep(r.DragBranch());
    });
    read([&] { (void)r.keepsHint(), (void)r.HintLine(); });
    read([&] { (void)r.HintX(); });
    read([&] { (void)r.HintY(); });
    read([&] { (void)decodeInputStyle(r.InputStyle()); });
    read([&] {
        const QString templ = tabTemplate(r.TabLetter());
        const TabDialogLayout d = layOutTabDialog(templ, 10, 20, tabNumber(r.TabShown()), s);
        // The layout must hold one header more than the tab count after clamping to
        // 0..kTabHeaders. A count of 0 or below therefore expects exactly one entry, and a count
        // above the limit expects kTabHeaders + 1.
        if (d.headers.size() != static_cast<size_t>(std::clamp(d.tabCount, 0, kTabHeaders)) + 1)
            throw FieldWalkBroken{"tab headers do not match the tab count"};
        (void)tabPicture(templ, tabNumber(r.TabShown())), (void)chooseTabHint(tabNumber(r.TabTarget()));
        (void)stepAfterButton(r.BackCode(), 1), (void)r.hasBackButton(), (void)r.isTabStep();
    });
    read([&] { (void)r.DropX(); });
    read([&] { (void)r.DropY(); });
    read([&] { (void)r.hasMenuBarPos(), (void)r.ExtraPicture(); });
    read([&] { (void)r.MenuBarX(); });
    read([&] { (void)r.MenuBarY(); });
    read([&] { (void)r.hasSourceBox(), (void)branchStep(r.SourceBranch()); });
    read([&] { (void)r.SourceX(); });
    read([&] { (void)r.SourceY(); });
    read([&] { (void)r.SourceWidth(); });
    read([&] { (void)r.SourceHeight(); });
    read([&] { (void)listTableLine(r.ActionCode()); });
    read([&] { (void)listIndex(r.InitTextLine()); });
    read([&] {
        // Hint and typing box depend on the window as well as the code, so both windows are tried.
        for (SceneWindow w : {SceneWindow::FrmMain, SceneWindow::FrmYanShi}) {
            (void)withLineBreaks(typingHint(r.ActionCode(), r.text(), w).caption);
            (void)typingBoxFor(r.ActionCode(), w);
        }
    });
    read([&] {
        (void)menuBarPicture(r.WindowType()), (void)toolbarPicture(r.ObjectVariant());
        (void)taskPanePicture(r.paneNumber() / 2), (void)controlPanelPicture(r.ObjectVariant());
        (void)drivePicture(r.ObjectVariant());
        // The same object code keys the row pictures of both the exercise and the demo. For the
        // second level, left(4) returns the whole menu slot when it is shorter than four
        // characters, so short slots need no check.
        const QString key = r.ObjectCode();
        (void)firstLevelRowPicture(key, 3, r.WindowType(), r.SlotC().text());
        (void)demoFirstLevelRowPicture(key, 3, r.SlotB().text());
        (void)secondLevelRowPicture(r.MenuSlot().left(4), 2), (void)secondLevelMenuPicture(r.MenuSlot());
    });
    // The text table uses, on the record's own text as if it were a line.
    read([&] {
        (void)initialText(r.text()), (void)acceptedAnswers(r.text()), (void)wholeText(r.text());
        (void)typedText(r.text()), (void)listItems(r.text());
    });
}

} // namespace ket::scene
