/*
 * Builds one unit of questions about files and folders, nearly all starting from the same folder
 * window. Boxes come from item positions in that window, so a target, a name box and a rubber band
 * all follow the one layout. A step's background shows the result of the step before it, and end()
 * takes the picture of the final state. The rubber band and the place of its hint are worked out
 * first, because both depend on the layout.
 */
#include "Bands.h"
#include "CommonSteps.h"
#include "PictureIds.h"
#include "Places.h"
#include "Units.h"

#include "core/scene/StepRecordBuilder.h"

namespace sample {

using namespace Qt::StringLiterals;
using place::box;
using place::folderItem;

// The list passed to boxesFor names the two files the band has to catch, and kContent is the area
// it is drawn in. The result has two boxes: band.start becomes the step's source and band.end its
// target. The file names here, the question's text and the picture with both files selected have
// to change together.
Unit filesUnit() {
    // The rubber band starts anywhere above and left of "报告.doc" and ends
    // anywhere below and right of "计划.txt" that takes in the two alone.
    const band::Boxes band = band::boxesFor(band::docsItems({u"报告.doc"_s, u"计划.txt"_s}), place::kContent, band::From::UpperLeft);
    // Kept because the hint's height is taken from this file's lower edge, while its left edge
    // comes from the band's end box. The gaps of 5 and 4 are added in pixels before the change to
    // twips: an end box at x 300 and 40 wide has right() 339, so the hint starts at pixel 344.
    const QRect plan = folderItem(place::kPlan);
    // The hint stands right of where the band ends, below "照片.bmp".
    const QPoint besideBandEnd(place::twips(band.end.right() + 5), place::twips(plan.bottom() + 4));
    // List positions count from 0: the search list opens on index 0, “我的文档”, and the answer is
    // index 1, “本地磁盘 (C:)”. Putting an item ahead of it means raising answerIndex. The step after
    // it covers both typing the file name and clicking the search button, so it has an input box
    // and a target. The rename answer gives the name with and without “.doc”, parted by a bar; in
    // a hint the same bar starts a new line. The hint for “详细信息” stands 8 pixels right of the open
    // menu, level with its row, so the menu stays readable.
    return {
        u"文件和文件夹管理"_s,
        {
            {u"在“我的文档”窗口中选中“计划.txt”文件，并用快捷键将其复制到剪贴板。"_s, {},
             {{.action = u"0001"_s, .back = pic::kDocs, .target = box(folderItem(place::kPlan)),
               .hint = u"单击“计划.txt”文件"_s},
              {.action = u"6267"_s, .back = pic::kDocsPlanSelected, .hint = u"按 Ctrl+C 组合键"_s},
              end(pic::kDocsPlanSelected)}},
            {u"在“我的文档”窗口中选中“报告.doc”文件，用键盘将其重命名为“年度报告.doc”。"_s, {},
             {{.action = u"0001"_s, .back = pic::kDocs, .target = box(folderItem(place::kReport)),
               .hint = u"单击“报告.doc”文件"_s},
              {.action = u"6013"_s, .back = pic::kDocsReportSelected, .hint = u"按 F2 键"_s},
              {.action = u"0024"_s, .back = pic::kDocsRenaming, .input = box(place::nameBox(folderItem(place::kReport))),
               .style = ket::scene::inputStyleText(90, u'M', 0, 0, 0, 0), .answer = u"年度报告.doc|年度报告"_s},
              end(pic::kDocsRenamed)}},
            {u"利用快捷菜单删除“我的文档”中的“备份”文件夹。"_s, {},
             {{.action = u"3244"_s, .back = pic::kDocs, .target = box(folderItem(place::kBackupFolder)),
               .hint = u"右击“备份”文件夹，选择“删除”"_s},
              clickYes(pic::kDocsConfirmBackup),
              end(pic::kDocsNoBackup)}},
            {u"用鼠标拖动的方法将“照片.bmp”文件移动到“图片收藏”文件夹中。"_s, {},
             {{.action = u"0050"_s, .back = pic::kDocs, .object = u"EE"_s, .target = box(folderItem(place::kPicturesFolder)),
               .source = box(folderItem(place::kPhoto)), .cursor = ket::scene::cursorSlotText(u'M', u'0', 1),
               .hint = u"将“照片.bmp”拖到“图片收藏”文件夹上"_s},
              end(pic::kDocsPhotoMoved)}},
            {u"在“我的文档”窗口中，从“报告.doc”左上方的空白处开始拖动鼠标，用框选的方法同时选中“报告.doc”和“计划.txt”两个文件。"_s, {},
             {{.action = u"0040"_s, .back = pic::kDocs, .object = u"EE"_s, .target = box(band.end), .source = box(band.start),
               .cursor = ket::scene::cursorSlotText(u'S', u'0', 2),
               .hint = u"从“报告.doc”左上方的空白处拖动鼠标，|框住两个文件"_s,
               .hintAt = besideBandEnd},
              end(pic::kDocsTwoSelected)}},
            {u"利用任务窗格在“我的文档”中新建一个文件夹，并将其命名为“作业”。"_s, {},
             {{.action = u"0001"_s, .back = pic::kDocs, .target = box(place::taskLink(0)),
               .hint = u"单击左侧的“创建一个新文件夹”"_s},
              {.action = u"0024"_s, .back = pic::kDocsNewFolder,
               .input = box(place::nameBox(folderItem(place::kDocsItems))),
               .style = ket::scene::inputStyleText(90, u'M', 0, 0, 0, 0), .answer = u"作业"_s},
              end(pic::kDocsHomework)}},
            {u"利用“搜索”功能查找本地磁盘 (C:) 中所有扩展名为“.txt”的文件：先在“在这里寻找”列表中选择“本地磁盘 (C:)”，"
             u"再在文件名处输入“*.txt”，最后单击“搜索”按钮。"_s, {},
             {{.action = u"0001"_s, .back = pic::kDocs, .target = box(place::spot(14)),
               .hint = u"单击工具栏上的“搜索”按钮"_s},
              {.back = pic::kSearchInDocs, .input = box(place::kSearchPlaceList),
               .listItems = {u"我的文档"_s, u"本地磁盘 (C:)"_s, u"本地磁盘 (D:)"_s, u"我的电脑"_s}, .initIndex = 0,
               .answerIndex = 1, .hint = u"在“在这里寻找”列表中选择“本地磁盘 (C:)”"_s},
              {.action = u"0026"_s, .back = pic::kSearch, .target = box(place::kSearchButton),
               .input = box(place::kSearchName), .answer = u"*.txt"_s},
              end(pic::kSearchResults)}},
            {u"利用快捷菜单将“我的文档”中“成绩表.xls”文件的属性设置为“只读”，并单击“确定”按钮。"_s, {},
             {{.action = u"3260"_s, .back = pic::kDocs, .target = box(folderItem(place::kScores)),
               .hint = u"右击“成绩表.xls”，选择“属性”"_s},
              {.action = u"0001"_s, .back = pic::kDocsProperties, .target = box(place::withCaption(place::kReadOnlyBox)),
               .hint = u"选中“只读”复选框"_s},
              clickOk(place::fileSheet(), pic::kDocsReadOnly),
              end(pic::kDocs)}},
            {u"利用菜单将“我的文档”窗口中的内容以“详细信息”方式显示。"_s, {},
             {{.action = u"0001"_s, .back = pic::kDocs, .target = box(place::menuTitle(2)),
               .hint = u"单击“查看”菜单"_s},
              {.action = u"0001"_s, .back = pic::kDocsViewMenu, .target = box(place::viewMenuRow(8)),
               .hint = u"选择“详细信息”"_s,
               .hintAt = QPoint(place::twips(place::viewMenu().right() + 8), place::twips(place::viewMenuRow(8).top()))},
              end(pic::kDocsDetails)}},
            {u"使用快捷键选定“我的文档”窗口中的全部文件和文件夹。"_s, {},
             {{.action = u"6265"_s, .back = pic::kDocs, .hint = u"按 Ctrl+A 组合键"_s},
              end(pic::kDocsAllSelected)}},
        },
    };
}

} // namespace sample
