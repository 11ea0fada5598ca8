#include "TestSupport.h"

#include "common/RuntimeError.h"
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

#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>

using namespace ket;
using namespace ket::scene;

namespace {

// Mostly digits, as real records are, with the letters and marks that give
// fields other meanings, blanks, exponents, signs and wide characters.
const QString kAlphabet = QStringLiteral("0000000000123456789ABCDEFGHLMNOPQRSWXZaelr |.-+Ee宋体或");

QString randomText(QRandomGenerator &rng, int length) {
    QString s;
    for (int i = 0; i < length; ++i) s += kAlphabet[rng.bounded(static_cast<int>(kAlphabet.size()))];
    return s;
}

// Runs one read; only the 16-bit overflow a guarded statement skips may escape.
int overflows = 0;
void read(const std::function<void()> &f) {
    try {
        f();
    } catch (const RuntimeError &e) {
        ASSERT_EQ(e.code(), RuntimeError::kOverflow) << e.message().toStdString();
        ++overflows;
    }
}

void readEverything(const StepRecord &r) {
    const Scale s{1.25, 1.5};
    read([&] { (void)r.ObjectType(), (void)r.ObjectCode(), (void)r.ObjectVariant(), (void)r.ChromeCode(); });
    read([&] { (void)r.paneNumber(), (void)r.hasWindowChrome(), (void)r.isQuestionEnd(); });
    read([&] { (void)actionKind(r.ActionCode()); });
    read([&] { (void)r.actionNumber(); });
    read([&] { (void)keyStrokeOfCode(r.ActionCode()); });
    read([&] { (void)decodePopupCode(popupCodeOf(r)); });
    for (int k = 1; k <= 6; ++k) {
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
    for (const ActionSlot &slot : {r.SlotA(), r.SlotB(), r.SlotC(), demoPathSlot(r)}) {
        read([&] { (void)slot.Idx1J(), (void)slot.Idx2J(), (void)slot.Idx3J(); });
        read([&] { (void)slot.pathDepth(), (void)slot.PictureCode(), (void)branchStep(slot.JumpStep()); });
    }
    for (int i = 1; i <= Field::kKeySlots; ++i) read([&] { (void)keySlot(r, i); });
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
        ASSERT_EQ(d.headers.size(), static_cast<size_t>(std::clamp(d.tabCount, 0, kTabHeaders)) + 1);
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
        for (SceneWindow w : {SceneWindow::FrmMain, SceneWindow::FrmYanShi}) {
            (void)withLineBreaks(typingHint(r.ActionCode(), r.text(), w).caption);
            (void)typingBoxFor(r.ActionCode(), w);
        }
    });
    read([&] {
        (void)menuBarPicture(r.WindowType()), (void)toolbarPicture(r.ObjectVariant());
        (void)taskPanePicture(r.paneNumber() / 2), (void)controlPanelPicture(r.ObjectVariant());
        (void)drivePicture(r.ObjectVariant());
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

} // namespace

TEST(Fuzz, RandomAndTruncatedRecordsThroughEveryReader) {
    QRandomGenerator rng(20240117);
    for (int round = 0; round < 3000; ++round) {
        const QString full = randomText(rng, kRecordLength + rng.bounded(20));
        readEverything(StepRecord(full));
        readEverything(StepRecord(full.left(rng.bounded(kRecordLength + 1))));
    }
    readEverything(StepRecord());
    EXPECT_GT(overflows, 0); // the alphabet does reach numbers that overflow
}

TEST(Fuzz, RandomTemplatesAndLines) {
    QRandomGenerator rng(7);
    for (int round = 0; round < 2000; ++round) {
        const QString t = randomText(rng, rng.bounded(kTemplateLength + 10));
        const int shown = static_cast<int>(rng.bounded(16)) - 1;
        TabDialogLayout d = layOutTabDialog(t, 1, 2, shown, {1, 1});
        doubleXXK(d.headers, d.tabCount, frontRowFor(shown), t, 2, {1, 1});
        (void)tabPicture(t, shown);
        const QString line = randomText(rng, rng.bounded(12));
        const AcceptedAnswers a = acceptedAnswers(line);
        const QString text = wholeText(line);
        EXPECT_EQ(text.contains(u'|') ? a.first + u'|' + a.second : a.first, text);
        EXPECT_EQ(listItems(line).join(u'|'), wholeText(line));
    }
}
