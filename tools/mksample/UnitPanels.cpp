#include "CommonSteps.h"
#include "HintLabel.h"
#include "PictureIds.h"
#include "Places.h"
#include "Units.h"

#include "core/scene/StepRecordBuilder.h"

#include <algorithm>

namespace sample {

using namespace Qt::StringLiterals;

namespace {

// A step that clicks down a path of hot spots and menu rows.
Step path(const QString &back, const QString &object, const QString &chrome, QStringView spot, int row1 = 0,
          int row2 = 0, int row3 = 0, const QString &hint = {}) {
    Step s;
    s.action = u"7000"_s;
    s.back = back;
    s.object = object;
    s.chrome = chrome;
    s.slotA = ket::scene::actionSlotText(u'H', spot, row1, row2, row3, u'0');
    s.hint = hint;
    return s;
}

// A path's hint: on the title bar right above the menu title or toolbar
// button it starts on, clear of the menus it drops down, and left of the
// window's buttons.
Step onTitleBar(Step s, const QRect &frame) {
    constexpr int kWindowButtons = 724;
    const int width = hint::labelSize(hint::caption(s)).width();
    s.hintAt = place::hintOnTitleBar(QRect(std::min(frame.x(), kWindowButtons - width), frame.y(), frame.width(), frame.height()));
    return s;
}

Question question(const QString &text, Step step, const QString &endBack) {
    return {text, {}, {std::move(step), end(endBack)}};
}

// The panels of My Computer and the Control Panel cover the window, and the
// hint label with it: the hint stands on the address bar above them, over
// the spot it names.
Step hintBesidePanel(Step s, QStringView spot) {
    const int n = spot.toString().toInt();
    if (s.object.startsWith(u'N')) s.hintAt = place::hintOverAddressBar(place::controlPanelSpot(s.object.mid(1).toInt(), n));
    else s.hintAt = place::hintOverAddressBar(place::spot(n));
    return s;
}

// Opening an icon: a double click on its spot, which slot B alone takes.
Step doubleClick(const QString &back, const QString &object, const QString &chrome, QStringView spot,
                 const QString &hint) {
    Step s = hintBesidePanel(path(back, object, chrome, spot, 0, 0, 0, hint), spot);
    s.slotA.clear();
    s.slotB = ket::scene::actionSlotText(u'S', spot, 0, 0, 0, u'0');
    s.slotC = handHoldingFrame(spot);
    return s;
}

} // namespace

// Each question shows one of the desktop's panels: the menu bars, toolbar
// and task panes of the windows, the Start menu's cascades down to the third
// level, the Control Panel's two views and My Computer; and the desktop
// itself, whose icons the sample's own picture shows.
Unit panelsUnit() {
    Step statusBar = onTitleBar(path(pic::kDocsStatusBar, u"00"_s, u"A5"_s, u"A3", 2, 0, 0, u"单击“查看”菜单，再单击“状态栏”"_s),
                                place::menuBarTitle(u'A', 3));
    statusBar.slotC = ket::scene::preMarkSlotText(u"A3", 2, u"A3ZT");
    Step views = onTitleBar(path(pic::kDocs, u"00"_s, u"A7"_s, u"23", 5, 0, 0, u"单击工具栏上的“查看”按钮，选择“详细信息”"_s),
                            place::spot(23));
    Step diskCleanup = path(pic::kDesktop, u"00"_s, u"00"_s, u"84", 10, 3, 2,
                            u"单击“开始”→“所有程序”→“附件”→“系统工具”→“磁盘清理”"_s);
    diskCleanup.hintAt = place::kHintOverStartButton;
    Step wordPad = path(pic::kWordPad, u"00"_s, u"C0"_s, u"C1", 7, 0, 0, u"单击“文件”菜单，再单击“页面设置”"_s);
    wordPad.menuBarPos = u"W0120 0450"_s;
    // The menu bar laid at 120, 450 twips, right under the title bar.
    wordPad = onTitleBar(wordPad, place::menuBarTitle(u'C', 1, {120, 450}));
    return {
        u"窗口界面与菜单"_s,
        {
            question(u"利用“文件”菜单，在“我的文档”窗口中新建一个文件夹。"_s,
                     onTitleBar(path(pic::kDocs, u"00"_s, u"A3"_s, u"A1", 4, 1, 0, u"单击“文件”→“新建”→“文件夹”"_s),
                                place::menuBarTitle(u'A', 1)),
                     pic::kDocsNewFolder),
            question(u"利用“查看”菜单，隐藏“我的文档”窗口的状态栏。"_s, statusBar, pic::kDocs),
            question(u"利用工具栏上的“查看”按钮，以“详细信息”方式显示“我的文档”中的文件。"_s, views, pic::kDocsDetails),
            question(u"利用“开始”菜单启动“附件”中“系统工具”下的“磁盘清理”程序。"_s, diskCleanup, pic::kDesktop),
            // The window keeps its menu bar once the question is done.
            {u"在“写字板”窗口中利用“文件”菜单打开“页面设置”对话框。"_s, {},
             {wordPad, [&] {
                  Step done = end(pic::kWordPad);
                  done.chrome = wordPad.chrome;
                  done.menuBarPos = wordPad.menuBarPos;
                  return done;
              }()}},
            question(u"在“控制面板”的分类视图中，利用左侧的链接切换到经典视图。"_s,
                     hintBesidePanel(path(pic::kControlPanel, u"N0"_s, u"A1"_s, u"51", 0, 0, 0, u"单击左侧的“切换到经典视图”"_s),
                                     u"51"),
                     pic::kControlPanelClassic),
            question(u"在“控制面板”的经典视图中打开“辅助功能选项”。"_s,
                     doubleClick(pic::kControlPanelClassic, u"N1"_s, u"A1"_s, u"41", u"双击“辅助功能选项”"_s),
                     pic::kControlPanelClassic),
            question(u"在“我的电脑”窗口中，利用快捷菜单查看本地磁盘 (C:) 的属性。"_s,
                     hintBesidePanel(path(pic::kMyComputer, u"PC"_s, u"A1"_s, u"95", 10, 0, 0,
                                          u"右键单击“本地磁盘 (C:)”，选择“属性”"_s),
                                     u"95"),
                     pic::kMyComputer),
            question(u"在桌面上打开“网上邻居”。"_s,
                     {.action = u"0002"_s, .back = pic::kDesktop, .target = place::box(place::spot(place::kNetworkIcon)),
                      .hint = u"双击桌面上的“网上邻居”图标"_s},
                     pic::kDesktop),
            question(u"利用“我的文档”窗口左侧的任务窗格打开“网上邻居”。"_s,
                     [] {
                         Step s = path(pic::kDocs, u"00"_s, u"O8"_s, u"37", 0, 0, 0, u"单击左侧的“网上邻居”"_s);
                         s.hintAt = place::kHintLowLeft;
                         return s;
                     }(),
                     pic::kDocs),
        },
    };
}

} // namespace sample
