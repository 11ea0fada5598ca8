/*
 * Builds one unit of questions played on the desktop, as plain data with no state kept between
 * calls. A question pairs its text with steps in playing order and closes with end(), which takes
 * the picture of the finished state. In a question of several steps, a step's background shows
 * what the step before it brought about, so a step added, dropped or moved needs its neighbours'
 * pictures checked too.
 */
#include "CommonSteps.h"
#include "PictureIds.h"
#include "Places.h"
#include "Units.h"

#include "core/scene/StepRecordBuilder.h"

namespace sample {

using namespace Qt::StringLiterals;
using place::box;

// Text, boxes, answers and pictures have to agree by hand. The new folder's name box, for example,
// is measured from kNewFolderRow, so it fits only while the picture behind it draws the icon in
// that row.
Unit desktopUnit() {
    // Shared by the two shortcut menu questions, so moving it moves the right click of both.
    const Box blank = box(place::kDesktopBlank);
    // The Control Panel question gives no target box, since its click path in slot A says where to
    // click. In the drag question the source is the folder picked up and the target the bin it is
    // dropped on. The browser's loading step, code 8888, goes on by itself and so has no target.
    return {
        u"Windows XP 桌面与窗口操作"_s,
        {
            {u"在桌面上打开“我的电脑”窗口。"_s, {},
             {{.action = u"0002"_s, .back = pic::kDesktop, .target = box(place::spot(place::kComputerIcon)),
               .hint = u"双击桌面上的“我的电脑”图标"_s},
              end(pic::kMyComputer)}},
            {u"通过“开始”菜单打开“控制面板”窗口。"_s, {},
             {{.action = u"7000"_s, .back = pic::kDesktop,
               .slotA = ket::scene::actionSlotText(u'H', u"76", 0, 0, 0, u'0'),
               .hint = u"单击“开始”按钮，再单击“控制面板”"_s, .hintAt = QPoint(1600, 8040)},
              end(pic::kControlPanel)}},
            {u"利用桌面的快捷菜单，将桌面上的图标按“名称”排列。"_s, {},
             {{.action = u"3110"_s, .back = pic::kDesktop, .target = blank,
               .hint = u"在桌面空白处单击右键，选择“排列图标”→“名称”"_s, .hintAt = place::hintOnTaskbar()},
              end(pic::kDesktop)}},
            {u"在桌面上新建一个文件夹，并将其命名为“练习”。"_s, {},
             {{.action = u"3130"_s, .back = pic::kDesktop, .target = blank,
               .hint = u"在桌面空白处单击右键，选择“新建”→“文件夹”"_s, .hintAt = place::hintOnTaskbar()},
              {.action = u"0024"_s, .back = pic::kDesktopNewFolder,
               .input = box(place::nameBox(place::userIcon(place::kNewFolderRow))),
               .style = ket::scene::inputStyleText(90, u'M', 0, 0, 0, 0), .answer = u"练习"_s},
              end(pic::kDesktopPractice)}},
            {u"使用键盘将桌面上已选中的“通知.txt”文件删除到回收站。"_s, {},
             {{.action = u"6046"_s, .back = pic::kDesktopNoticeSelected, .hint = u"按键盘上的 Delete 键"_s},
              clickYes(pic::kDesktopConfirmNotice),
              end(pic::kDesktopNoNotice)}},
            {u"用鼠标将桌面上的“资料”文件夹拖到“回收站”中删除。"_s, {},
             {{.action = u"0050"_s, .back = pic::kDesktop, .object = u"EE"_s, .target = box(place::spot(place::kRecycleBinIcon)),
               .source = box(place::userIcon(place::kDataFolderRow)),
               .cursor = ket::scene::cursorSlotText(u'M', u'0', 1),
               .hint = u"将“资料”文件夹拖到“回收站”图标上"_s},
              clickYes(pic::kDesktopConfirmFolder),
              end(pic::kDesktopNoFolder)}},
            {u"在桌面上启动“Internet Explorer”浏览器。"_s, {},
             // The icon's name takes two lines, below its spot.
             {{.action = u"0002"_s, .back = pic::kDesktop, .target = box(place::spot(place::kIeIcon).adjusted(0, 0, 0, 16)),
               .hint = u"双击桌面上的“Internet Explorer”图标"_s},
              {.action = u"8888"_s, .back = pic::kIeLoading, .hint = u"请稍候……"_s},
              end(pic::kIeWindow)}},
            {u"将鼠标指向任务栏右侧的时钟，查看当前的系统日期。"_s, {},
             {{.action = u"0030"_s, .back = pic::kDesktop, .target = box(place::kClock),
               .hint = u"先单击题目面板右上角的最小化按钮|再将鼠标指向任务栏右侧的时钟"_s, .hintAt = place::kHintBesideDockedPanel},
              end(pic::kDesktopClockTip)}},
        },
    };
}

} // namespace sample
