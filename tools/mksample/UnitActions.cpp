#include "CommonSteps.h"
#include "PictureIds.h"
#include "Places.h"
#include "Units.h"

#include "core/scene/StepRecordBuilder.h"

namespace sample {

using namespace Qt::StringLiterals;
using ket::scene::actionSlotText;
using ket::scene::keySlotText;
using place::box;

namespace {

Question oneStep(const QString &text, Step step, const QString &endBack) {
    return {text, {}, {std::move(step), end(endBack)}};
}

// A step the desktop completes by a key slot or a menu slot: its action
// code, a click path, has no slot of that type to follow.
Step slotsOnly(const QString &back, const QString &slotB, const QString &slotC, const QString &hint) {
    return {.action = u"7000"_s, .back = back, .slotB = slotB, .slotC = slotC, .hint = hint,
            .hintAt = place::kHintLowLeft};
}

// A menu command whose keyboard shortcut the examinee may press instead of
// clicking down its path; the hint stands on the title bar above the menu.
Step menuCommand(const QString &back, const QString &chrome, QStringView title, int row, const QString &hint) {
    return {.action = u"7000"_s, .back = back, .chrome = chrome,
            .slotA = actionSlotText(u'H', title, row, 0, 0, u'0'), .hint = hint,
            .hintAt = place::hintOnTitleBar(place::menuBarTitle(title[0], title.mid(1).toInt()))};
}

} // namespace

// One question for each way of acting that the other units do not show: the
// right click, button and Shift clicks, a click that jumps, a double click,
// context menus of the second and fourth menu sets (by action code and by
// the "R8" menu slot), the three key slots, keyboard shortcuts of menu
// commands, and the hint frames of the three slots of a step, all three
// round the one spot the step clicks.
Unit actionsUnit() {
    const Box recycleBin = box(place::spot(place::kRecycleBinIcon));
    Step jump{.action = u"0004"_s, .back = pic::kDesktop, .target = box(place::kDesktopBlank), .hint = u"单击桌面空白处"_s,
              .hintAt = place::hintOnTaskbar()};
    jump.target->branch = u'3';
    Step frames{.action = u"7000"_s, .back = pic::kMyComputer, .object = u"P0"_s, .chrome = u"A1"_s,
                .slotA = actionSlotText(u'H', u"95", 0, 0, 0, u'0'),
                .slotB = actionSlotText(u'H', u"95", 0, 0, 0, u'0'),
                .slotC = handHoldingFrame(u"95"),
                .hint = u"单击“本地磁盘 (C:)”"_s, .hintAt = place::hintOverAddressBar(place::spot(95))};
    return {
        u"鼠标与键盘的各种操作"_s,
        {
            oneStep(u"用鼠标右键单击桌面上的“回收站”图标。"_s,
                    {.action = u"0003"_s, .back = pic::kDesktop, .target = recycleBin,
                     .hint = u"右键单击“回收站”图标"_s},
                    pic::kDesktop),
            {u"按住 Shift 键单击“回收站”，再按住 Ctrl 键用鼠标中键单击它。"_s, {},
             {{.action = u"9101"_s, .back = pic::kDesktop, .target = recycleBin, .hint = u"Shift+单击“回收站”"_s},
              {.action = u"9204"_s, .target = recycleBin, .hint = u"Ctrl+中键单击“回收站”"_s},
              end(pic::kDesktop)}},
            {u"单击桌面的空白处，取消所有选择。"_s, {},
             // The click on the blank goes on at step 3; the demonstration,
             // which takes no jump, shows step 2 as well.
             {jump, {.action = u"0001"_s, .target = recycleBin, .hint = u"单击“回收站”图标"_s}, end(pic::kDesktop)}},
            oneStep(u"双击桌面上的“我的文档”图标，打开“我的文档”窗口。"_s,
                    {.action = u"0002"_s, .back = pic::kDesktop, .target = box(place::spot(place::kDocumentsIcon)),
                     .hint = u"双击桌面上的“我的文档”图标"_s},
                    pic::kDocs),
            oneStep(u"利用快捷菜单选中文本框中的全部文字。"_s,
                    {.action = u"4127"_s, .back = pic::kDesktopNotepad, .target = box(place::kNotepadText),
                     .hint = u"右键单击，选择“全选”"_s},
                    pic::kDesktopNotepadSelected),
            oneStep(u"利用网页的快捷菜单，将图片另存为背景。"_s,
                    [&] {
                        Step s = slotsOnly(pic::kIePicture, u"R8123"_s, {}, u"右键单击，选择“另存为背景”"_s);
                        // Below the picture it names, where its frame is.
                        s.target = box(place::kWebPicture);
                        s.hintAt.reset();
                        return s;
                    }(),
                    pic::kIePicture),
            {u"依次按 Shift+F1、Enter 键和小键盘的 9 键。"_s, {},
             {slotsOnly(pic::kDesktop, keySlotText(1, 12) + keySlotText(2, 12), {}, u"按 Shift+F1"_s),
              slotsOnly(pic::kDesktop, u"00000"_s + keySlotText(0, 13), {}, u"按 Enter 键"_s),
              slotsOnly(pic::kDesktop, {}, keySlotText(0, 5) + u"00000"_s, u"按小键盘的 9 键"_s),
              end(pic::kDesktop)}},
            {u"在“我的文档”窗口中撤消上一次操作，然后选定窗口中的全部内容。"_s, {},
             {menuCommand(pic::kDocs, u"A3"_s, u"A2", 1, u"按 Ctrl+Z 或单击“编辑”→“撤消”"_s),
              menuCommand(pic::kDocs, u"A3"_s, u"A2", 8, u"按 Ctrl+A 或单击“编辑”→“全选”"_s),
              end(pic::kDocsAllSelected)}},
            oneStep(u"在“我的电脑”窗口中选中“本地磁盘 (C:)”。"_s, frames, pic::kMyComputer),
        },
    };
}

} // namespace sample
