// The step's target box (Label1), source box (Label4) and overlay pictures:
// clicks with their buttons and Shift states, hovers, the context menu,
// rubber bands, drags and picture drags.  Each handler reads the record at
// the moment it needs a field; what it read before an advance keeps the old
// step's value.
#include "desktop/FrmMain.h"

#include "common/Numbers.h"

#include <algorithm>
#include <cmath>
#include "core/desktop/PictureDrag.h"
#include "core/desktop/TargetRelease.h"
#include "desktop/DesktopFiles.h"
#include "core/desktop/TypingChecks.h"
#include "core/scene/ActionCode.h"
#include "core/scene/BranchCode.h"
#include "core/scene/CurrentStep.h"
#include "core/scene/CursorSlot.h"
#include "core/scene/PopupCode.h"
#include "scene/SceneStatements.h"

using forms::skip;
using ket::desktop::ReleaseEffect;
using ket::scene::currentStep;

namespace {

constexpr QStringView kDoubleClickCode = u"0002";
constexpr QStringView kHoverCode = u"0030";
constexpr QStringView kTypeCellCode = u"0028";
constexpr QStringView kNoChrome = u"EE";
constexpr double kBandStart = 15; // twips

bool isRubberBand(QStringView code) { return code.startsWith(u"004"); }

// The Shift state a rubber band or drag needs: position 11 as a digit.
int dragShift() { return static_cast<int>(ket::val(currentStep().DragShift())); }

bool typedAnswerMatches(const QString &text) {
    const auto answers = ket::desktop::stepAnswers();
    return answers && ket::desktop::matchesAnswer(text, *answers);
}

// What identifies the step shown: an item chosen in a popup may have moved on.
struct StepShown {
    int question = ModData.QuestionNo;
    int step = ModData.StepNo;
    int status = ModData.QuestionStatus[static_cast<size_t>(std::clamp<int>(ModData.QuestionNo, 0, 40))];
    QString record = ModData.StepRecord;
    bool operator==(const StepShown &) const = default;
};

// A pointer of the cursor slot: a stock number, or a cursor file that stays
// the default pointer when it cannot be read.
void applyPointer(forms::Label &box, const ket::scene::PointerChoice &p) {
    using ket::scene::PointerKind;
    switch (p.kind) {
    case PointerKind::Stock:
        if (ket::scene::stockPointerShape(p.stockNumber)) box.setMousePointer(p.stockNumber);
        else box.setMousePointer(forms::vbDefault);
        return;
    case PointerKind::CursorFile:
        if (const auto picture = ket::desktop::cursorPicture(p.cursorFile)) {
            box.setMouseIcon(*picture);
            box.setMousePointer(forms::vbCustom);
        } else {
            box.setMousePointer(forms::vbDefault);
        }
        return;
    case PointerKind::Default:
        box.setMousePointer(forms::vbDefault);
        return;
    }
}

} // namespace

void FrmMain::Label1_DblClick() {
    if (currentStep().ActionCode() == kDoubleClickCode) goOnBy(currentStep().TargetBranch());
}

void FrmMain::Label1_MouseMove(int, int, double, double) {
    const QString code = currentStep().ActionCode();
    if (code == kHoverCode) doNext();
    if (ket::scene::isDragCode(code)) Label1.setMousePointer(forms::vbDefault);
    else applyPointer(Label1, ket::scene::targetPointer(currentStep().CursorSlot()));
}

bool FrmMain::showContextMenu() {
    const StepShown before;
    MenuNo = static_cast<std::int16_t>(ket::desktop::menuDigit(ActionNo));
    systemMenu();
    // A menu file that could not be read leaves nothing to show.
    if (wm100.visibleItems().empty()) return true;
    PopupMenu(wm100);
    return StepShown() == before;
}

void FrmMain::Label1_MouseUp(int Button, int Shift, double, double) {
    const QString branch = currentStep().TargetBranch();
    // A menu slot names the step's menu whatever its action code.  A code
    // that does not fit 16 bits fails the setting, not the program.
    if (const QString slot = currentStep().MenuSlot(); slot.startsWith(u'R')) {
        skip([&] { ActionNo = ket::scene::menuSlotCode(slot).value_or(ActionNo); });
        if (ket::desktop::menuSlotOpensPopup(ActionNo, Button) && !showContextMenu()) return;
    }
    skip([&] { ActionNo = currentStep().actionNumber(); });
    switch (ket::desktop::targetReleaseEffect({ActionNo, Button, Shift, branch})) {
    case ReleaseEffect::GoOnByTargetBranch: goOnBy(branch); break;
    case ReleaseEffect::OpenPopup: showContextMenu(); break;
    case ReleaseEffect::DoNextIfTyped:
        if (typedAnswerMatches(Text1.Text())) doNext();
        break;
    case ReleaseEffect::JumpToTargetBranch: GoStep(branch); break;
    case ReleaseEffect::Nothing: break;
    }
}

void FrmMain::Label4_MouseDown(int Button, int Shift, double X, double Y) {
    const ket::scene::StepRecord rec = currentStep();
    if (Button == forms::vbLeftButton && rec.ChromeCode() != kNoChrome && rec.ObjectCode() != kNoChrome &&
        rec.SourceBranch() == ket::scene::kNoJump && rec.ActionCode() != kTypeCellCode) {
        doNext();
        return;
    }
    const QString code = rec.ActionCode();
    if (Shift != dragShift()) return;
    if (isRubberBand(code)) {
        Shape6.Move(Shape6.Left(), Shape6.Top(), kBandStart, kBandStart);
        Shape6.setVisible(true);
        BandX = ket::toInt32(Label4.Left() + X);
        BandY = ket::toInt32(Label4.Top() + Y);
    }
    if (ket::scene::isDragCode(code)) DragArmed = true;
}

void FrmMain::Label4_MouseMove(int, int Shift, double X, double Y) {
    const QString code = currentStep().ActionCode();
    if (Shift != dragShift()) return;
    if (isRubberBand(code)) {
        if (!Shape6.Visible()) return;
        // The band grows right and down from its anchor: a pointer to the left
        // or above gives the mirrored size.
        Shape6.Move(BandX, BandY, std::abs(Label4.Left() + X - BandX), std::abs(Label4.Top() + Y - BandY));
    }
    if (ket::scene::isDragCode(code) && DragArmed)
        applyPointer(Label4, ket::scene::dragPointer(currentStep().CursorSlot()));
}

void FrmMain::Label4_MouseUp(int, int Shift, double X, double Y) {
    const float x = static_cast<float>(Label4.Left()) + static_cast<float>(X);
    const float y = static_cast<float>(Label4.Top()) + static_cast<float>(Y);
    const bool inTarget = ket::desktop::pointInBox(
        x, y,
        {static_cast<float>(Label1.Left()), static_cast<float>(Label1.Top()), static_cast<float>(Label1.Width()),
         static_cast<float>(Label1.Height())});
    const QString code = currentStep().ActionCode();
    if (Shift == dragShift() && isRubberBand(code)) {
        Shape6.setWidth(kBandStart);
        Shape6.setHeight(kBandStart);
        if (Shape6.Visible() && inTarget) {
            doNext();
            return;
        }
        Shape6.setVisible(false);
    }
    if (Shift == dragShift() && ket::scene::isDragCode(code)) {
        DragArmed = false;
        // A drag counts once a move has shown the drag pointer.
        if (inTarget && Label4.MousePointer() != forms::vbDefault) {
            goOnBy(currentStep().DragBranch());
            return;
        }
        Label4.setMousePointer(forms::vbDefault);
    }
    if (currentStep().ActionCode() == kTypeCellCode && typedAnswerMatches(Text1.Text())) {
        doNext();
        return;
    }
    if (const QString branch = currentStep().SourceBranch(); branch != ket::scene::kNoJump) GoStep(branch);
}

void FrmMain::Image_Click(int slot) { GoStep(currentStep().ImageBranch(slot)); }

// The picture follows the pointer at half speed along the code's axes.
void FrmMain::Image5_MouseMove(int Button, int, double X, double Y) {
    if (Button == forms::vbLeftButton) {
        if (const auto rule = ket::desktop::dropRule(ActionNo)) {
            if (rule->xSense != 0) Image5.setLeft(DragPicX + X / 2);
            if (rule->ySense != 0) Image5.setTop(DragPicY + Y / 2);
            if (rule->xSense != 0) skip([&] { DragPicX = ket::toInt32(Image5.Left()); });
            if (rule->ySense != 0) skip([&] { DragPicY = ket::toInt16(Image5.Top()); });
        }
    }
    pointerTravelReset(X, Y);
}

void FrmMain::Image5_MouseUp(int, int, double, double) {
    const auto rule = ket::desktop::dropRule(ActionNo);
    if (!rule) return;
    const double dx = DropX * ModData.ScaleX;
    const double dy = DropY * ModData.ScaleY;
    if (ket::desktop::dropSucceeds(*rule, DragPicX, DragPicY, dx, dy)) {
        if (rule->ySense != 0) Image5.setTop(dy);
        if (rule->xSense != 0) Image5.setLeft(dx);
        doNext();
        return;
    }
    // Short of the line it springs back to its home place.
    const ket::scene::StepRecord rec = currentStep();
    if (rule->ySense != 0) skip([&] { Image5.setTop(rec.ImageY(5) * ModData.ScaleY); });
    if (rule->xSense != 0) skip([&] { Image5.setLeft(rec.ImageX(5) * ModData.ScaleX); });
    skip([&] { DragPicX = ket::toInt32(Image5.Left()); });
    skip([&] { DragPicY = ket::toInt16(Image5.Top()); });
}
