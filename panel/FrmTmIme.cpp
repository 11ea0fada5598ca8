// The input-method menu: the installed layouts, built once at the load,
// popped up above LblIME; the chosen layout is what the desktop's typing
// boxes switch to when they get the focus.
#include "core/panel/ImeMenu.h"
#include "core/state/ModData.h"
#include "desktop/FrmMain.h"
#include "panel/FrmTm.h"
#include "platform/Services.h"

using namespace forms;

namespace {
// Rows of the popup above the label, in unscaled twips.
constexpr double kPopupRow = 300;
} // namespace

void FrmTm::buildImeMenu() {
    ImeNextItem = 1;
    std::vector<ket::panel::InstalledLayout> installed;
    skip([&] {
        for (const platform::KeyboardLayout &l : platform::services().keyboard->installed(ket::panel::kMaxLayouts))
            installed.push_back({l.handle, l.description});
    });
    const ket::panel::ImeMenuItems items = ket::panel::imeMenuItems(installed);
    for (size_t i = 0; i < installed.size() && i < ket::panel::kMaxLayouts; ++i) LayoutList[i + 1] = installed[i].handle;
    skip([&] { mEng.setCaption(QStringLiteral("英语（美国）")); });
    itemLayouts_[0] = items.english;
    for (size_t k = 0; k < items.chinese.size(); ++k) {
        const int index = static_cast<int>(k) + 1;
        skip([&] { mCn(index).setCaption(items.chinese[k].caption); });
        itemLayouts_[static_cast<size_t>(index)] = items.chinese[k].layout;
    }
    ImeNextItem = items.nextItem;
    for (int i = ImeNextItem; i <= ket::panel::kChineseItems; ++i) skip([&] { mCn(i).setVisible(false); });
}

// The menu's right edge at the label's left, its top a row per item above.
void FrmTm::LblIME_Click() {
    skip([&] {
        PopupMenu(mIme, vbPopupMenuRightAlign, LblIME.Left(), LblIME.Top() + FrmZhuYa.Top() - ImeNextItem * kPopupRow);
    });
}

void FrmTm::mEng_Click() { chooseLayout(itemLayouts_[0]); }

void FrmTm::mCn_Click(int Index) { chooseLayout(itemLayouts_[static_cast<size_t>(Index)]); }

// A typing box activates the layout when it gets the focus; a step without
// one keeps the choice for the next.
void FrmTm::chooseLayout(std::int32_t layout) {
    ModData.ImeLayout = layout;
    skip([] { restoreDesktop(); });
    skip([] { FrmMain_->Text1.SetFocus(); });
}
