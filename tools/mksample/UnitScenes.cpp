#include "Bands.h"
#include "CommonSteps.h"
#include "PictureIds.h"
#include "Places.h"
#include "SectionPictures.h"
#include "Units.h"

#include "core/scene/StepRecordBuilder.h"

namespace sample {

using namespace Qt::StringLiterals;
using place::box;
using ket::scene::cursorSlotText;
using ket::scene::inputStyleText;

namespace {

// Where the unit's own pictures stand on the screen, in pixels.
// Clear of the question panel's docked place, buttons and tiles included.
constexpr QPoint kTabDialogAt{60, 40};
constexpr QPoint kWizardAt{40, 60};
QRect tileAt(int column, int row) { return QRect(QPoint(120 + 84 * column, 90 + 60 * row), sections::kTileSize); }

Image slot(int n, const QRect &at, const QString &picture) {
    return {n, place::twips(at.x()), place::twips(at.y()), picture};
}

// Windows of every type with every pane code, two steps that go on by
// themselves, a jump over a step, the desktop and no chrome at all.  After
// the report, every window takes the plan: the text can say so without the
// hints.
Question chromeTour() {
    const Box report = box(place::folderItem(place::kReport));
    const Box plan = box(place::folderItem(place::kPlan));
    auto click = [](const QString &chrome, const Box &target, const QString &hint, const QString &object = u"00"_s) {
        return Step{.action = u"0001"_s, .object = object, .chrome = chrome, .target = target, .hint = hint};
    };
    // A click on the report goes on at step 5: step 4 is never shown.
    Step jump = click(u"C3"_s, report, u"单击“报告.doc”"_s);
    jump.target->branch = u'5';
    Step desktop = click(u"00"_s, box(place::spot(place::kComputerIcon)), u"单击桌面上的“我的电脑”图标"_s);
    desktop.back = pic::kDesktop;
    Step bare = click(u"EE"_s, plan, u"单击“计划.txt”"_s);
    bare.back = pic::kDocs;
    return {u"在依次出现的各种窗口中，先单击“报告.doc”，此后窗口每变化一次就单击一次“计划.txt”，直到出现桌面，"
            u"最后单击桌面上的“我的电脑”图标。"_s, {},
            {{.action = u"8888"_s, .back = pic::kDocs, .chrome = u"A1"_s},
             {.action = u"8888"_s, .object = u"0W"_s, .chrome = u"B2"_s},
             jump,
             click(u"D4"_s, plan, u"单击“计划.txt”"_s),
             click(u"E5"_s, plan, u"单击“计划.txt”"_s, u"0W"_s),
             click(u"F6"_s, plan, u"单击“计划.txt”"_s),
             click(u"G7"_s, plan, u"单击“计划.txt”"_s),
             click(u"O8"_s, plan, u"单击“计划.txt”"_s),
             click(u"O9"_s, plan, u"单击“计划.txt”"_s),
             bare,
             desktop,
             end(pic::kDesktop)}};
}

// My Computer with drive D, the Control Panel's two views, the extra
// picture over the target (its id shares positions 167-172 with the drop
// point: 30000 and 1xxxx spell "300001"), and a step without Start button.
// My Computer, the Control Panel and the extra picture lie over their
// target boxes, so their spots' slots complete those steps.  The extra
// picture shows nothing until it is clicked, so it lies over an icon the
// text can name.
Question objects() {
    const Box notice = box(place::userIcon(place::kNoticeRow));
    using ket::scene::actionSlotText;
    return {u"在“我的电脑”中打开 D 盘，在“控制面板”的分类视图中单击“外观和主题”、经典视图中单击“辅助功能选项”，"
            u"再单击两次桌面上的“通知.txt”图标，最后单击桌面空白处。"_s, {},
            {{.action = u"0002"_s, .back = pic::kMyComputer, .object = u"PD"_s, .target = box(place::spot(96)),
              .slotB = actionSlotText(u'S', u"96", 0, 0, 0, u'0'), .slotC = handHoldingFrame(u"96"),
              .hint = u"双击“本地磁盘 (D:)”"_s,
              .hintAt = place::hintOverAddressBar(place::spot(96))},
             {.action = u"0001"_s, .back = pic::kControlPanel, .object = u"N0"_s, .target = box(place::categoryTile(0)),
              .slotA = actionSlotText(u'H', u"41", 0, 0, 0, u'0'), .hint = u"单击“外观和主题”"_s,
              .hintAt = place::hintOverAddressBar(place::controlPanelSpot(0, 41))},
             {.action = u"0001"_s, .back = pic::kControlPanelClassic, .object = u"N1"_s,
              .target = box(place::controlPanelSpot(1, 41)),
              .slotA = actionSlotText(u'H', u"41", 0, 0, 0, u'0'), .hint = u"单击“辅助功能选项”"_s,
              .hintAt = place::hintOverAddressBar(place::controlPanelSpot(1, 41))},
             {.action = u"0001"_s, .back = pic::kDesktop, .object = u"S1"_s, .target = notice,
              .slotA = actionSlotText(u'H', u"S1", 0, 0, 0, u'0'), .hint = u"单击桌面上的“通知.txt”图标"_s, .dropX = 30000,
              .dropY = 10000},
             {.action = u"0001"_s, .object = u"S6"_s, .target = notice, .hint = u"再单击一次“通知.txt”图标"_s, .dropX = 30000,
              .dropY = 10000},
             {.action = u"0001"_s, .object = u"0F"_s, .target = box(place::kDesktopBlank),
              .hint = u"单击桌面空白处"_s, .hintAt = place::hintOnTaskbar()},
             end(pic::kDesktop)}};
}

// All six image slots through "000000" (hidden, kept) and "888888" (the
// kept picture at a new place), a cursor file, a stock pointer and a cursor
// file that does not exist, then a picture dragged to the right.
Question imageSlots() {
    std::vector<Image> first;
    for (int n = 1; n <= 6; ++n) first.push_back(slot(n, tileAt(n - 1, 0), sections::tile(n)));
    const std::vector<Image> second{slot(1, tileAt(0, 0), u"000000"_s), slot(2, tileAt(1, 2), u"888888"_s),
                                    slot(3, tileAt(2, 0), u"000000"_s), slot(4, tileAt(3, 0), u"888888"_s),
                                    slot(5, tileAt(4, 2), u"888888"_s), slot(6, tileAt(5, 0), u"000000"_s)};
    // Picture 6 lies over the target; a click on it goes on by its branch.
    // Its slot is a window of its own, above the target's frame: the box
    // reaches a little beyond the picture so that the frame shows round it.
    Image sixthOverTarget = slot(6, tileAt(5, 3), u"888888"_s);
    sixthOverTarget.branch = u'4';
    const std::vector<Image> third{slot(1, tileAt(0, 3), u"888888"_s), slot(3, tileAt(2, 3), u"888888"_s),
                                   sixthOverTarget};
    const QRect dragFrom = tileAt(0, 4);
    // The picture's edge settles on the pointer: the line lies well short of
    // the 250 pixels the hint names, which leave the picture clear of the
    // question panel.
    const QRect dragTo = dragFrom.translated(200, 0);
    return {u"依次单击桌面上的“图片 3”、移到下方的“图片 2”和最右边的“图片 6”，最后将“图片 5”向右拖动约 250 像素。"_s, {},
            {{.action = u"0001"_s, .back = pic::kDesktop, .target = box(tileAt(2, 0)), .images = first,
              .cursor = cursorSlotText(u'M', u'0', 1), .hint = u"单击“图片 3”"_s},
             {.action = u"0001"_s, .target = box(tileAt(1, 2)), .images = second,
              .cursor = cursorSlotText(u'S', u'0', 3), .hint = u"单击移到下方的“图片 2”"_s},
             {.action = u"0001"_s, .target = box(tileAt(5, 3).adjusted(-3, -3, 3, 3)), .images = third,
              .cursor = cursorSlotText(u'M', u'0', 99), .hint = u"单击最右边的“图片 6”"_s},
             {.action = u"8002"_s, .images = {slot(5, dragFrom, sections::tile(5))},
              .hint = u"将“图片 5”向右拖动约 250 像素"_s, .hintAt = QPoint(place::twips(dragFrom.x()), place::twips(dragFrom.bottom() + 8)),
              .dropX = place::twips(dragTo.x()), .dropY = place::twips(dragTo.y())},
             end(pic::kDesktop)}};
}

// A drag from a source box and a rubber band over the folder's files: the
// band starts anywhere below and right of "工作" and ends anywhere up and
// left that takes in the first row's first three folders alone.
Question dragAndBand() {
    const QRect firstRow = place::folderItem(0).united(place::folderItem(2));
    const band::Boxes band = band::boxesFor(band::docsItems({u"图片收藏"_s, u"我的音乐"_s, u"工作"_s}, place::kReport),
                                            place::kContent, band::From::LowerRight);
    // The band's hint keeps clear of the files left in the second row.
    const QPoint belowSecondRow(place::twips(firstRow.left()), place::twips(place::folderItem(place::kReport).bottom() + 8));
    return {u"将“报告.doc”拖到“工作”文件夹中，再从“工作”文件夹右下方的空白处开始拖动鼠标，框选第一行的前三个文件夹。"_s, {},
            {{.action = u"0050"_s, .back = pic::kDocs, .object = u"EE"_s, .target = box(place::folderItem(place::kWorkFolder)),
              .source = box(place::folderItem(place::kReport)), .cursor = cursorSlotText(u'M', u'0', 1),
              .hint = u"将“报告.doc”拖到“工作”文件夹上"_s},
             {.action = u"0040"_s, .back = pic::kDocsReportMoved, .object = u"EE"_s, .target = box(band.end),
              .source = box(band.start),
              .hint = u"从右下方的空白处拖出虚线框，框住第一行的前三个文件夹"_s, .hintAt = belowSecondRow},
             end(pic::kDocsFirstRowSelected)}};
}

// The typing steps, each with its own input style, telling one file's
// story: renamed, seen behind the password box and the search pane, then
// renamed again, what is typed taking the place of the part selected.
Question typingOne() {
    const QRect name = place::nameBox(place::folderItem(place::kReport));
    const QString annualReport = u"年度工作报告.doc"_s;
    // The password box takes no focus by itself: the text says to click it.
    // The password dialog's hint stands below it, from its left edge: further
    // right it would run under the question panel.
    const QPoint belowPasswordDialog(place::twips(place::kPasswordBox.left() - 78),
                                     place::twips(place::kPasswordBox.bottom() + 12));
    return {u"将“报告.doc”重命名为“年度工作报告.doc”；再单击出现的密码框，输入密码 123456；在搜索框中输入“作业”并按回车键；"
            u"在名称框中用鼠标拖动选中“工作报告”四个字；最后输入“练习”并按回车键，得到“年度练习.doc”。"_s, {},
            {{.action = u"0020"_s, .back = pic::kDocsRenaming, .input = box(name),
              .style = inputStyleText(105, u'M', 1, 0, 1, 9), .answer = u"年度工作报告.doc|年度工作报告"_s},
             {.action = u"0021"_s, .back = pic::kDocsPassword, .input = box(place::kPasswordBox),
              .style = inputStyleText(120, u'L', 0, 1, 0, 0), .answer = u"123456"_s, .hint = u"123456（先单击密码框）"_s,
              .hintAt = belowPasswordDialog},
             {.action = u"0022"_s, .back = pic::kSearchAnnualReport, .target = box(place::kSearchButton),
              .input = box(place::kSearchName), .style = inputStyleText(90, u'L', 2, 3, 2, 8), .answer = u"作业"_s},
             {.action = u"0023"_s, .back = pic::kDocsRenamingAnnualReport, .input = box(name),
              .style = inputStyleText(90, u'L', 4, 2, 0, 0), .initText = annualReport,
              .answer = u"工作报告"_s, .hint = u"工作报告"_s},
             // The new box takes the place of the part selected alone.
             {.action = u"0024"_s, .back = pic::kDocsReplacingPart, .input = box(place::namePartIn(name, annualReport, 2, 4)),
              .style = inputStyleText(90, u'R', 0, 4, 0, 5), .answer = u"练习"_s},
             end(pic::kDocsAnnualPractice)}};
}

Question typingTwo() {
    const place::Sheet display = place::displaySheet();
    // The multi-line box opens without the keyboard: the text says to click it.
    return {u"在搜索框中输入“Report”（注意大小写）；将屏幕保护程序的等待时间改为 5 并单击“确定”；单击备注框，在其中输入“第一行”；"
            u"最后在编辑栏中输入 100 并按回车键。"_s, {},
            {{.action = u"0025"_s, .back = pic::kSearch, .input = box(place::kSearchName),
              .style = inputStyleText(120, u'L', 1, 1, 2, 0), .answer = u"Report"_s,
              // Below the search pane's buttons, clear of its fields and of the folder.
              .hintAt = QPoint(place::twips(place::kSearchName.left()), place::twips(place::kSearchButton.bottom() + 12))},
             {.action = u"0026"_s, .back = pic::kDisplaySaverTab, .target = box(display.ok()),
              .input = box(place::kSaverWait), .style = inputStyleText(90, u'M', 0, 0, 0, 3), .answer = u"5"_s},
             {.action = u"0027"_s, .back = pic::kDesktopNotes, .input = box(place::kNotesBox),
              .style = inputStyleText(120, u'L', 1, 2, 1, 9), .answer = u"第一行"_s, .hint = u"第一行（先单击备注框）"_s},
             {.action = u"0028"_s, .back = pic::kDesktopEditBar, .target = box(place::kEditBarEnter),
              .input = box(place::kEditBarBox), .style = inputStyleText(90, u'R', 0, 9, 0, 0), .answer = u"100"_s,
              .hint = u"100（输入后按回车键）"_s},
             end(pic::kDesktop)}};
}

// A tab dialog of template A in image slot 2 that begins on its first tab
// while the target lies on the second, then a wizard whose second page has
// a back button.
Question tabsAndBack() {
    const QRect dialog(kTabDialogAt, sections::kTabDialogSize);
    const QRect option = sections::kShowAllOption.translated(kTabDialogAt).adjusted(-2, -3, 170, 3);
    const QRect wizard(kWizardAt, sections::kWizardSize);
    const QRect back = sections::kWizardBack.translated(kWizardAt);
    Step onTab{.action = u"0001"_s, .back = pic::kDesktop, .target = box(option),
               .images = {slot(2, dialog, sections::kTabViewOwn)},
               .slotA = u"00000"_s + ket::scene::tabCodeText(u'A', u'1', u'2', 2),
               .hint = u"选中“显示所有文件和文件夹”|然后单击“确定”"_s,
               // Right of the tab strip: beside the tab to choose on the first
               // page, above the option on the second, covering neither page.
               .hintAt = QPoint(place::twips(dialog.x() + 150), place::twips(dialog.y() + 36))};
    Step ok{.action = u"0001"_s, .back = pic::kDesktop, .target = box(sections::kTabDialogOk.translated(kTabDialogAt)),
            .images = {slot(2, dialog, sections::kTabViewDone)}, .hint = u"单击“确定”按钮"_s};
    Step wizardFirst{.action = u"0001"_s, .back = pic::kDesktop, .target = box(sections::kWizardNext.translated(kWizardAt)),
                     .images = {slot(1, wizard, sections::kWizardFirst)}, .hint = u"单击“下一步”按钮"_s};
    Step wizardSecond{.action = u"0001"_s, .back = pic::kDesktop, .target = box(sections::kWizardNext.translated(kWizardAt)),
                      .images = {slot(1, wizard, sections::kWizardSecond)}, .slotA = ket::scene::backCodeText(1),
                      .hint = u"单击“下一步”按钮（“上一步”回到前一页）"_s, .dropX = place::twips(back.x()),
                      .dropY = place::twips(back.y())};
    return {u"在“文件夹选项”对话框中设置显示所有文件和文件夹并单击“确定”，再在“添加打印机向导”中连续两次单击“下一步”。"_s, {},
            {onTab, ok, wizardFirst, wizardSecond, end(pic::kDesktop)}};
}

// A hint of two lines, a list and its sheet's OK button.
Question listPick() {
    const place::Sheet display = place::displaySheet();
    const QStringList savers{u"（无）"_s, u"Windows XP"_s, u"三维文字"_s, u"变幻线"_s, u"字幕"_s, u"飞越星空"_s};
    return {u"在“显示 属性”对话框中将屏幕保护程序设置为“飞越星空”，并单击“确定”按钮。"_s, {},
            {{.action = u"0001"_s, .back = pic::kDisplayDesktopTab, .target = box(display.tab(2)),
              .hint = u"单击“屏幕保护程序”选项卡|（对话框上方第三个）"_s},
             {.back = pic::kDisplaySaverTab, .input = box(place::kSaverList), .listItems = savers, .initIndex = 1,
              .answerIndex = 5, .hint = u"在列表中选择“飞越星空”"_s},
             clickOk(display, pic::kDisplaySaverStars),
             end(pic::kDesktop)}};
}

// Bank data as it sometimes is: a background that is not there (the last
// one stays) and a record that ends after the cursor slot.  The short record
// leaves the picture ids of slots 4 and 5 empty, which shows those slots at
// the corner with whatever they hold, perhaps a picture an earlier question
// dragged; the first step gives them a clear pixel to hold.
Question faultyRecords() {
    const QRect corner(0, 0, 1, 1);
    const QRect centre(320, 220, 140, 130); // clear of the question panel
    return {u"先单击屏幕中央，再双击桌面上的“我的电脑”图标。"_s, {},
            {{.action = u"0001"_s, .back = sections::kMissingPicture, .target = box(centre),
              .images = {slot(4, corner, sections::kClearPixel), slot(5, corner, sections::kClearPixel)},
              .hint = u"单击屏幕中央"_s},
             {.action = u"0002"_s, .back = pic::kDesktop, .target = box(place::spot(place::kComputerIcon)),
              .hint = u"双击桌面上的“我的电脑”图标"_s, .cutAfter = 105},
             end(pic::kMyComputer)}};
}

} // namespace

Unit scenesUnit() {
    return {u"场景的组成部分"_s,
            {chromeTour(), objects(), imageSlots(), dragAndBand(), typingOne(), typingTwo(), tabsAndBack(), listPick(),
             faultyRecords()}};
}

} // namespace sample
