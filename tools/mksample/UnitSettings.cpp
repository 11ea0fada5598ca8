/*
 * Builds one study unit: a title and eight questions on Control Panel and system settings, each
 * with the steps that answer it. The values several questions or steps share, such as the list
 * contents and the slider positions, are worked out first, and the nested initializer then uses
 * them. A step pairs a background picture with what has to be done there: a click target, a typed
 * answer, a list choice or a drag. clickOk makes the confirming step and end closes each question
 * with the picture left on screen.
 */
#include "CommonSteps.h"
#include "PictureIds.h"
#include "Places.h"
#include "Units.h"

namespace sample {

using namespace Qt::StringLiterals;
using place::box;

Unit settingsUnit() {
    const Box blank = box(place::kDesktopBlank);
    const place::Sheet display = place::displaySheet();
    // The order matters because the list step refers to entries by zero-based position: it opens
    // on 1, Windows XP, and expects 2, 三维文字. An entry inserted before these shifts both.
    const QStringList savers{u"（无）"_s, u"Windows XP"_s, u"三维文字"_s, u"变幻线"_s,
                             u"字幕"_s,   u"飞越星空"_s,   u"图片收藏幻灯片"_s};
    // Positions count here too: the wallpaper question opens on 3, Bliss, and expects 1, Autumn.
    const QStringList wallpapers{u"（无）"_s,       u"Autumn"_s,      u"Azul"_s,  u"Bliss"_s,
                                 u"Blue Lace 16"_s, u"Coffee Bean"_s, u"Follow"_s};
    // Zero-based, so a month's position is its number less one: the date question opens on 5,
    // June, and expects 9, October.
    const QStringList months{u"一月"_s, u"二月"_s, u"三月"_s, u"四月"_s,   u"五月"_s,   u"六月"_s,
                             u"七月"_s, u"八月"_s, u"九月"_s, u"十月"_s, u"十一月"_s, u"十二月"_s};
    // The slider's thumb before and after the drag to the right; the drop
    // line lies a little short of the track's fast end, where the thumb's
    // left edge comes when it is dragged there.
    const QRect thumb = place::kSliderThumb;
    // This is the x of the thumb's centre, not its left edge, when its right side reaches the
    // track's end. With a track ending at 200 and a thumb 10 wide, the centre is 195, the left
    // edge 190, and the drop line, two thumb widths before the centre, 175.
    const int fastEnd = place::kSliderTrack.right() - thumb.width() / 2;
    // The confirming step needs the thumb drawn at its new place, so the step is made here and
    // given its image before it goes into the list below.
    Step movedThumb = clickOk(place::mouseSheet());
    movedThumb.images = {{5, place::twips(fastEnd - thumb.width() / 2), place::twips(thumb.y()), pic::kSliderThumb}};
    // Below the last of the taskbar sheet's five option rows, inside their group.
    const QPoint belowTaskbarOptions(place::twips(place::kAutoHideBox.left()), place::twips(place::kAutoHideBox.bottom() + 66));
    // A question is its text, its picture and its steps; the wallpaper question leaves the text
    // empty and gives a picture instead. Within a question the order of steps is the order of
    // play, and each background shows what the step before it led to. The designated initializers
    // have to follow the order in which the step's fields are declared, so a new field goes in at
    // its declared place.
    return {
        u"控制面板与系统设置"_s,
        {
            {u"利用桌面快捷菜单打开“显示 属性”对话框，将屏幕保护程序设置为“三维文字”，并单击“确定”按钮。"_s, {},
             {{.action = u"3140"_s, .back = pic::kDesktop, .target = blank,
               .hint = u"在桌面空白处单击右键，选择“属性”"_s, .hintAt = place::hintOnTaskbar()},
              {.action = u"0001"_s, .back = pic::kDisplayDesktopTab, .target = box(display.tab(2)),
               .hint = u"单击“屏幕保护程序”选项卡"_s},
              {.back = pic::kDisplaySaverTab, .input = box(place::kSaverList), .listItems = savers, .initIndex = 1,
               .answerIndex = 2, .hint = u"在列表中选择“三维文字”"_s},
              clickOk(display, pic::kDisplaySaver3D),
              end(pic::kDesktop)}},
            {u"在已打开的“显示 属性”对话框中，将屏幕保护程序的等待时间设置为5分钟，然后单击“确定”按钮。"_s, {},
             {{.action = u"0020"_s, .back = pic::kDisplaySaverTab, .input = box(place::kSaverWait), .answer = u"5"_s},
              clickOk(display, pic::kDisplayWaitFive),
              end(pic::kDesktop)}},
            {u"在“控制面板”的分类视图中，依次单击“打印机和其它硬件”和“鼠标”，打开“鼠标 属性”对话框，"
             u"将双击速度调到最快，并单击“确定”按钮。"_s, {},
             {{.action = u"0001"_s, .back = pic::kControlPanel, .target = box(place::categoryTile(5)),
               .hint = u"单击“打印机和其它硬件”"_s},
              {.action = u"0001"_s, .back = pic::kPrintersHardware, .target = box(place::kMouseLink),
               .hint = u"单击“鼠标”图标"_s},
              {.action = u"8002"_s, .back = pic::kMouseSheet,
               .images = {{5, place::twips(thumb.x()), place::twips(thumb.y()), pic::kSliderThumb}},
               .hint = u"将“双击速度”的滑块拖到最右端"_s,
               .hintAt = QPoint(place::twips(thumb.x()), place::twips(thumb.bottom() + 8)),
               .dropX = place::twips(fastEnd - 2 * thumb.width()), .dropY = place::twips(thumb.y())},
              movedThumb,
              end(pic::kControlPanel)}},
            {u"利用任务栏上的时钟打开“日期和时间 属性”对话框，将月份设置为“十月”，并单击“确定”按钮。"_s, {},
             {{.action = u"0002"_s, .back = pic::kDesktop, .target = box(place::kClock),
               .hint = u"先单击题目面板右上角的最小化按钮|再双击任务栏右侧的时钟"_s, .hintAt = place::kHintBesideDockedPanel},
              {.back = pic::kDateTime, .input = box(place::kMonthList), .listItems = months, .initIndex = 5,
               .answerIndex = 9, .hint = u"在月份列表中选择“十月”"_s},
              clickOk(place::dateTimeSheet(), pic::kDateTimeOctober),
              end(pic::kDesktop)}},
            {u"利用任务栏的快捷菜单打开“任务栏和「开始」菜单属性”对话框，设置“自动隐藏任务栏”，并单击“确定”按钮。"_s, {},
             {{.action = u"3390"_s, .back = pic::kDesktop, .target = box(place::taskbarBlank()),
               .hint = u"在任务栏空白处单击右键，选择“属性”"_s},
              {.action = u"0001"_s, .back = pic::kTaskbarSheet, .target = box(place::withCaption(place::kAutoHideBox)),
               .hint = u"选中“自动隐藏任务栏”复选框"_s, .hintAt = belowTaskbarOptions},
              clickOk(place::taskbarSheet(), pic::kTaskbarAutoHide),
              end(pic::kDesktop)}},
            {u"使用功能键打开“帮助和支持中心”。"_s, {},
             {{.action = u"6012"_s, .back = pic::kDesktop, .hint = u"按 F1 键"_s},
              end(pic::kHelpCenter)}},
            {u"将“控制面板”切换到经典视图。"_s, {},
             {{.action = u"0001"_s, .back = pic::kControlPanel, .target = box(place::taskLink(0)),
               .hint = u"单击左侧的“切换到经典视图”"_s},
              end(pic::kControlPanelClassic)}},
            {{}, pic::kQuestionWallpaper,
             {{.action = u"3140"_s, .back = pic::kDesktop, .target = blank,
               .hint = u"在桌面空白处单击右键，选择“属性”"_s, .hintAt = place::hintOnTaskbar()},
              {.back = pic::kDisplayDesktopTab, .input = box(place::kWallpaperList), .listItems = wallpapers,
               .initIndex = 3, .answerIndex = 1, .hint = u"在“背景”列表中选择“Autumn”"_s,
               // Below the list's 自定义桌面 button.
               .hintAt = QPoint(place::twips(place::kWallpaperList.left()), place::twips(place::kWallpaperList.bottom() + 42))},
              clickOk(display, pic::kDisplayAutumn),
              end(pic::kDesktop)}},
        },
    };
}

} // namespace sample
