// The context menu of a step: systemMenu fills wm100 with the menu block of
// sMenu.sys that the step's context-menu code names, and a chosen entry
// completes the step when its row and item are the code's.
#include "desktop/FrmMain.h"

#include "core/desktop/MenuText.h"
#include "core/desktop/TargetRelease.h"
#include "desktop/DesktopFiles.h"
#include "platform/Services.h"
#include "core/scene/CurrentStep.h"
#include "core/scene/PopupCode.h"

#include <array>
#include <optional>

using forms::skip;
using ket::desktop::kCascadeRows;
using ket::desktop::kListRows;
using ket::scene::currentStep;

namespace {
// Highest index filled in a menu array, so a line with twelve entries shows the first eleven and
// drops the last.
constexpr int kLastItem = 10;
const QString kMenuTextFile = QStringLiteral("sMenu.sys");
} // namespace

// MenuNo must be set before the call: showContextMenu derives it from ActionNo, which is then
// overwritten here with the step's popup code.
void FrmMain::systemMenu() {
    forms::Menu *captions[] = {&sTovkMain1, &sTovkMain2, &sTovkMain3, &sTovkMain4, &sTovkMain5};
    forms::ControlArray<forms::Menu> *lists[] = {&sTovkInde1, &sTovkInde2, &sTovkInde3, &sTovkInde4};
    forms::ControlArray<forms::Menu> *submenus[] = {&sTovkSub1, &sTovkSub2, &sTovkSub3, &sTovkSub4, &sTovkSub5};
    // Filling only ever shows items, so everything is hidden first; otherwise entries of an
    // earlier menu would remain beside a shorter new one.
    for (forms::Menu *caption : captions) caption->setVisible(false);
    for (auto *items : {lists[0], lists[1], lists[2], lists[3], submenus[0], submenus[1], submenus[2], submenus[3],
                        submenus[4]})
        for (forms::Menu &item : *items) item.setVisible(false);

    skip([this] { ActionNo = ket::scene::popupCodeOf(currentStep()); });
    const int set = ket::desktop::menuSetOfCode(ActionNo);
    const QString path = platform::services().program->folder() + u'/' + kMenuTextFile;
    const std::optional<ket::desktop::MenuBlock> block =
        ket::desktop::readLogged(path, [&] { return ket::desktop::readMenuBlock(path, set, MenuNo); });
    // No menu file: nothing shows, so no popup opens.
    if (!block) return;
    const auto fill = [](forms::ControlArray<forms::Menu> &items, const QString &line) {
        const QStringList entries = ket::desktop::menuEntries(line);
        for (int k = 0; k < entries.size() && k <= kLastItem; ++k) {
            items[k].setCaption(entries[k]);
            items[k].setVisible(true);
        }
    };
    // The table's line numbers count from 1 and block->lines from 0, so entriesLine 1 reads
    // lines[0]. Table row i fills lists[i], so both must keep the same order.
    for (size_t i = 0; i < std::size(kListRows); ++i) {
        const QString &line = block->lines[kListRows[i].entriesLine - 1];
        if (!ket::desktop::menuRowAbsent(line)) fill(*lists[i], line);
    }
    for (size_t i = 0; i < std::size(kCascadeRows); ++i) {
        const QString &caption = block->lines[kCascadeRows[i].captionLine - 1];
        // An absent caption skips its submenu too, which stays hidden from the reset above.
        if (ket::desktop::menuRowAbsent(caption)) continue;
        captions[i]->setCaption(caption);
        captions[i]->setVisible(true);
        fill(*submenus[i], block->lines[kCascadeRows[i].entriesLine - 1]);
    }
}

// The first argument is the row number compared with the popup code. Submenus and plain lists
// alternate up to row 7, then sTovkSub5 is 8 and sTovkInde4 is 9.
void FrmMain::sTovkSub1_Click(int Index) { menuItemChosen(1, Index); }
void FrmMain::sTovkInde1_Click(int Index) { menuItemChosen(2, Index); }
void FrmMain::sTovkSub2_Click(int Index) { menuItemChosen(3, Index); }
void FrmMain::sTovkInde2_Click(int Index) { menuItemChosen(4, Index); }
void FrmMain::sTovkSub3_Click(int Index) { menuItemChosen(5, Index); }
void FrmMain::sTovkInde3_Click(int Index) { menuItemChosen(6, Index); }
void FrmMain::sTovkSub4_Click(int Index) { menuItemChosen(7, Index); }
void FrmMain::sTovkSub5_Click(int Index) { menuItemChosen(8, Index); }
void FrmMain::sTovkInde4_Click(int Index) { menuItemChosen(9, Index); }

void FrmMain::menuItemChosen(int row, int item) {
    skip([this] { ActionNo = ket::scene::popupCodeOf(currentStep()); });
    const ket::scene::PopupCode code = ket::scene::decodePopupCode(ActionNo);
    // Item indexes are compared from 0: the third entry of sTovkInde1 arrives as row 2, item 2,
    // and advances only if the code holds both and its menu equals MenuNo. Any other choice leaves
    // the step as it was.
    if (code.item == item && code.menu == MenuNo && code.row == row) doNext();
}
