/*
 * Paints the Explorer-style windows of the sample desktop, one function a scene. Every scene but
 * wordPad starts with explorer, which paints the desktop, the window, its bars and the side pane,
 * and then fills the content rectangle that explorer returns. Positions shared with the rest of
 * the program come from place::, looked up by spot number or list index, so the order of several
 * lists here decides where their items land. No state is kept between calls: later drawing covers
 * earlier drawing in the same QPainter, so the order of steps within a scene matters.
 */
#include "Places.h"
#include "Scenes.h"

namespace sample::scene {
namespace {

using xp::Icon;

// The index of a title is also its index in place::menuTitle, and docs opens the title at index 2,
// so reordering this list changes both.
const QStringList kMenuTitles{QStringLiteral("文件(F)"), QStringLiteral("编辑(E)"), QStringLiteral("查看(V)"),
                              QStringLiteral("收藏(A)"), QStringLiteral("工具(T)"), QStringLiteral("帮助(H)")};

struct ToolButton {
    // The number handed to place::spot, which gives the button its rectangle; the order of the
    // table does not place anything.
    int spot;
    Icon kind;
    // Empty for a button without a caption. It is a UTF-16 literal so that the table can be
    // constexpr, and becomes a QString when drawn.
    const char16_t *text;
};
// Drawn over the program's toolbar spots so a click lands on its button.
constexpr ToolButton kToolButtons[] = {
    {11, Icon::Programs, u"后退"}, {12, Icon::Programs, u""},   {13, Icon::Folder, u""},
    {14, Icon::Help, u"搜索"},     {15, Icon::Folder, u"文件夹"}, {16, Icon::TextFile, u""},
    {17, Icon::TextFile, u""},     {18, Icon::Documents, u""},  {19, Icon::Programs, u""},
    {20, Icon::Security, u""},     {21, Icon::Documents, u""},  {23, Icon::Display, u""},
    {22, Icon::Folder, u""},
};

// One titled box of links in the side pane, belonging to a single Pane value; a box wanted in two
// panes is listed twice, as its links may differ.
struct PaneBox {
    Pane pane;
    const char16_t *title;
    QStringList links;
};
// Boxes of the same pane stack from top to bottom in list order. Pane::None and Pane::Search have
// no entries because pane() handles them before it reads this list.
const QList<PaneBox> kPaneBoxes{
    {Pane::Folder, u"文件和文件夹任务",
     {QStringLiteral("创建一个新文件夹"), QStringLiteral("将这个文件夹发布到 Web"), QStringLiteral("共享此文件夹")}},
    {Pane::Folder, u"其它位置",
     {QStringLiteral("桌面"), QStringLiteral("共享文档"), QStringLiteral("我的电脑"), QStringLiteral("网上邻居")}},
    {Pane::Computer, u"系统任务",
     {QStringLiteral("查看系统信息"), QStringLiteral("添加/删除程序"), QStringLiteral("更改一个设置")}},
    {Pane::Computer, u"其它位置",
     {QStringLiteral("网上邻居"), QStringLiteral("我的文档"), QStringLiteral("共享文档"), QStringLiteral("控制面板")}},
    {Pane::ControlPanel, u"控制面板", {QStringLiteral("切换到经典视图")}},
    {Pane::ControlPanel, u"请参阅",
     {QStringLiteral("Windows Update"), QStringLiteral("帮助和支持"), QStringLiteral("其他控制面板选项")}},
    {Pane::ControlPanelClassic, u"控制面板", {QStringLiteral("切换到分类视图")}},
    {Pane::ControlPanelClassic, u"请参阅", {QStringLiteral("Windows Update"), QStringLiteral("帮助和支持")}},
};

// Draws the six titles where place::menuTitle puts them. `open` is the index of the title shown as
// open; -1 matches no title.
void standardMenuBar(QPainter &p, int open = -1) {
    QList<QRect> titles;
    for (int i = 0; i < kMenuTitles.size(); ++i) titles << place::menuTitle(i);
    xp::menuBar(p, place::kMenuBar, titles, kMenuTitles, open);
}

// Fills the side pane's area with the search form in place of link boxes. The two captions and the
// back button that depend on a field's or button's place are offset from it or lined up by fixed
// coordinates, so moving a rectangle in place:: needs a look at the fixed ones here too.
void searchCompanion(QPainter &p) {
    p.fillRect(place::kTaskPane, QColor(0xFF, 0xFF, 0xF4));
    xp::label(p, QRect(12, 124, 180, 20), QStringLiteral("按下面任何或所有标准进行搜索。"));
    // The caption is 20 pixels high and starts 22 above the field, which leaves two free rows
    // between them.
    xp::label(p, QRect(16, place::kSearchName.top() - 22, 180, 20), QStringLiteral("全部或部分文件名(O):"));
    xp::inputField(p, place::kSearchName, QString());
    xp::label(p, QRect(16, 258, 180, 20), QStringLiteral("在这里寻找(L):"));
    xp::comboBox(p, place::kSearchPlaceCombo, QStringLiteral("本地磁盘 (C:)"));
    // The back button reuses the search button's rectangle, moved 83 pixels left, so both keep the
    // same size and height on the form.
    xp::button(p, place::kSearchButton.translated(-83, 0), QStringLiteral("后退(B)"));
    xp::button(p, place::kSearchButton, QStringLiteral("搜索(R)"), true);
}

// Draws the side pane for `which`: nothing for None, the search form for Search, otherwise the
// background and then the matching boxes of kPaneBoxes.
void pane(QPainter &p, Pane which) {
    if (which == Pane::None) return;
    if (which == Pane::Search) return searchCompanion(p);
    xp::taskPane(p, place::kTaskPane);
    // The first box starts 30 pixels above the first link's rectangle, leaving room for the box's
    // title, so that link falls where place::taskLink(0) expects it.
    int y = place::taskLink(0).top() - 30;
    for (const PaneBox &b : kPaneBoxes) {
        if (b.pane != which) continue;
        // The box is passed with height 0 and its value returned is added to y with a gap of 14. A
        // return of 100 puts the next box 114 pixels lower.
        y += xp::taskBox(p, QRect(12, y, 181, 0), QString::fromUtf16(b.title), b.links) + 14;
    }
}

// Draws one icon per entry, with `at` mapping the entry's index to its rectangle, so docs and the
// classic Control Panel share this code with different layouts. `editing` is the index of the
// entry being renamed, or -1 for none.
void iconGrid(QPainter &p, const QList<DocsEntry> &entries, const QList<int> &selected, int editing,
              QRect (*at)(int)) {
    for (int i = 0; i < entries.size(); ++i) {
        const bool editingThis = i == editing;
        // The entry being renamed is drawn as selected but without its name, since the input field
        // drawn next shows the name instead; drawing both would put two texts over each other.
        xp::folderIcon(p, at(i), entries[i].kind, editingThis ? QString() : entries[i].name,
                       selected.contains(i) || editingThis);
        if (editingThis) xp::inputField(p, place::nameBox(at(i)), entries[i].name, true);
    }
}

// Draws a header and one line per row. The widths array has four entries, so neither `columns` nor
// a row may hold more than four; a row may be shorter. The header follows `content`, while the
// rows are placed by place::detailsRow alone.
void detailsList(QPainter &p, const QRect &content, const QStringList &columns, const QList<QStringList> &rows) {
    const int widths[] = {200, 90, 140, 140};
    const QRect header(content.left(), content.top() + 2, content.width(), 20);
    p.fillRect(header, QColor(0xEB, 0xEA, 0xDB));
    int x = header.left() + 6;
    for (int c = 0; c < columns.size(); ++c) {
        xp::label(p, QRect(x, header.top(), widths[c], header.height()), columns[c]);
        x += widths[c];
    }
    for (int r = 0; r < rows.size(); ++r) {
        const QRect row = place::detailsRow(r);
        xp::icon(p, QRect(row.left() + 2, row.top() + 1, 16, 16), Icon::TextFile);
        int cx = row.left() + 22;
        for (int c = 0; c < rows[r].size(); ++c) {
            xp::label(p, QRect(cx, row.top(), widths[c] - 4, row.height()), rows[r][c]);
            // The name starts 16 pixels further in than its heading, to clear the icon, and the
            // first step takes that back. Heading two starts at 6 + 200 = 206 from the header's
            // left, cell two at 22 + 184 = 206 from the row's left.
            cx += widths[c] - (c == 0 ? 16 : 0);
        }
    }
}

} // namespace

QList<DocsEntry> docsEntries() {
    // In the order of place::DocsItem.
    return {{Icon::Pictures, QStringLiteral("图片收藏")}, {Icon::Music, QStringLiteral("我的音乐")},
            {Icon::Folder, QStringLiteral("工作")},       {Icon::Folder, QStringLiteral("备份")},
            {Icon::Sheet, QStringLiteral("成绩表.xls")},   {Icon::WordDoc, QStringLiteral("报告.doc")},
            {Icon::TextFile, QStringLiteral("计划.txt")},  {Icon::Bitmap, QStringLiteral("照片.bmp")}};
}

// Paints the common frame from back to front: desktop, window, bars, toolbar buttons, pane. The
// caller must paint its own content afterwards, inside the rectangle returned, or the window would
// cover it.
QRect explorer(QPainter &p, const QString &title, Icon kind, const QString &address, Pane which) {
    desktop(p, {.taskButton = title});
    const QRect client = xp::window(p, place::kWindow, title, kind);
    standardMenuBar(p);
    xp::toolbar(p, place::kToolbar);
    for (const ToolButton &b : kToolButtons) xp::toolButton(p, place::spot(b.spot), b.kind, QString::fromUtf16(b.text));
    xp::addressBar(p, place::kAddressBar, address);
    pane(p, which);
    // Without a side pane the content takes the client area's full width, but keeps kContent's top
    // and height so that it stays below the bars.
    if (which == Pane::None)
        return QRect(client.left(), place::kContent.top(), client.width(), place::kContent.height());
    return place::kContent;
}

// Draws the documents folder in the state `d` describes. The status bar and the menu come after
// the entries because they lie on top of them.
void docs(QPainter &p, const Docs &d) {
    const QString title = QStringLiteral("我的文档");
    const QRect content = explorer(p, title, Icon::Documents,
                                   QStringLiteral("C:\\Documents and Settings\\Administrator\\My Documents"), d.pane);
    // The details view uses only the entries' names: type and date are the same fixed texts in
    // each row, the size is blank, and `selected` and `editing` have no effect.
    if (d.details) {
        QList<QStringList> rows;
        for (const DocsEntry &e : d.entries) rows << QStringList{e.name, QString(), QStringLiteral("文件"), QStringLiteral("2024-5-28 14:02")};
        detailsList(p, content, {QStringLiteral("名称"), QStringLiteral("大小"), QStringLiteral("类型"), QStringLiteral("修改日期")}, rows);
    } else {
        iconGrid(p, d.entries, d.selected, d.editing, place::folderItem);
    }
    if (d.statusBar) {
        // QRect::bottom() is the last row inside the rectangle, so a top of bottom - 21 with a
        // height of 22 ends exactly on the window's last row.
        const QRect bar(place::kContent.left(), place::kWindow.bottom() - 21, place::kContent.width(), 22);
        p.fillRect(bar, QColor(0xEC, 0xE9, 0xD8));
        p.setPen(QColor(0xA0, 0xA0, 0x98));
        p.drawLine(bar.topLeft(), bar.topRight());
        xp::label(p, bar.adjusted(6, 0, 0, 0), QStringLiteral("%1 个对象").arg(d.entries.size()));
    }
    if (d.viewMenu) {
        // The menu bar was already drawn closed by explorer; it is drawn again with title 2 open,
        // and the menu goes over the content below it.
        standardMenuBar(p, 2);
        // The last two arguments are measured from the row rectangles: the distance from one row
        // to the next, and the free rows between rows 2 and 4. If row 2 ends at 100 and row 4
        // starts at 109, that gap is 109 - 100 - 1 = 8.
        xp::dropDownMenu(p, place::viewMenu(), place::viewMenuRows(), place::viewMenuRow(1).top() - place::viewMenuRow(0).top(),
                         place::viewMenuRow(4).top() - place::viewMenuRow(2).bottom() - 1);
    }
}

// The result rows are fixed and do not depend on what the search form shows. Each has four cells,
// the limit of detailsList.
void searchResults(QPainter &p) {
    const QRect content = explorer(p, QStringLiteral("搜索结果"), Icon::Help, QStringLiteral("搜索结果"), Pane::Search);
    detailsList(p, content, {QStringLiteral("名称"), QStringLiteral("所在文件夹"), QStringLiteral("大小"), QStringLiteral("类型")},
                {{QStringLiteral("计划.txt"), QStringLiteral("C:\\...\\My Documents"), QStringLiteral("1 KB"), QStringLiteral("文本文档")},
                 {QStringLiteral("通知.txt"), QStringLiteral("C:\\...\\桌面"), QStringLiteral("2 KB"), QStringLiteral("文本文档")},
                 {QStringLiteral("setuplog.txt"), QStringLiteral("C:\\WINDOWS"), QStringLiteral("38 KB"), QStringLiteral("文本文档")},
                 {QStringLiteral("readme.txt"), QStringLiteral("C:\\WINDOWS\\Help"), QStringLiteral("4 KB"), QStringLiteral("文本文档")}});
}

// Headings are placed by offsets from the content's top, but the items by their spot numbers, so
// the two have to be kept in step by hand.
void myComputer(QPainter &p) {
    const QRect content = explorer(p, QStringLiteral("我的电脑"), Icon::Computer, QStringLiteral("我的电脑"), Pane::Computer);
    struct Item { int spot; Icon kind; const char16_t *name; };
    static constexpr Item items[] = {
        {92, Icon::Folder, u"共享文档"},       {93, Icon::Documents, u"Administrator 的文档"},
        {94, Icon::Documents, u"Guest 的文档"}, {95, Icon::Drive, u"本地磁盘 (C:)"},
        {96, Icon::Drive, u"本地磁盘 (D:)"},    {97, Icon::Drive, u"本地磁盘 (E:)"},
        {98, Icon::Drive, u"本地磁盘 (F:)"},    {99, Icon::Floppy, u"3.5 软盘 (A:)"},
        {100, Icon::Cdrom, u"DVD 驱动器 (G:)"}, {101, Icon::Folder, u"共享文件夹"},
        {102, Icon::ControlPanel, u"控制面板"},
    };
    struct Heading { int top; const char16_t *text; };
    static constexpr Heading headings[] = {
        {4, u"在这台计算机上存储的文件"}, {108, u"硬盘"}, {236, u"有可移动存储的设备"}, {350, u"其它"},
    };
    for (const Heading &h : headings) {
        const QRect r(content.left() + 12, content.top() + h.top, 420, 20);
        xp::label(p, r, QString::fromUtf16(h.text), QColor(0x21, 0x5D, 0xC6));
        // The pen is set in each round, so the underline does not depend on what the label call
        // before it left in the painter.
        p.setPen(QColor(0x70, 0xBF, 0xFF));
        p.drawLine(r.left(), r.bottom(), r.left() + 420, r.bottom());
    }
    for (const Item &i : items) {
        const QRect r = place::spot(i.spot);
        // The 32-pixel icon is centred on the spot's height. The name starts 38 pixels in, 6 past
        // the icon, and may run 40 pixels beyond the spot's right edge.
        xp::icon(p, QRect(r.left(), r.center().y() - 16, 32, 32), i.kind);
        xp::label(p, r.adjusted(38, 0, 40, 0), QString::fromUtf16(i.name));
    }
}

// Draws either the classic icon grid or the category tiles; the pane follows the same choice, so
// its link offers the other view.
void controlPanel(QPainter &p, bool classic) {
    const QRect content = explorer(p, QStringLiteral("控制面板"), Icon::ControlPanel, QStringLiteral("控制面板"),
                                   classic ? Pane::ControlPanelClassic : Pane::ControlPanel);
    if (classic) {
        // The position in this list is the index given to place::classicIcon, so inserting an
        // entry moves all later icons.
        const QList<DocsEntry> icons{
            {Icon::Ie, QStringLiteral("Internet 选项")}, {Icon::Taskbar, QStringLiteral("任务栏和「开始」菜单")},
            {Icon::Clock, QStringLiteral("日期和时间")},   {Icon::Sound, QStringLiteral("声音和音频设备")},
            {Icon::Printer, QStringLiteral("打印机和传真")}, {Icon::Programs, QStringLiteral("添加或删除程序")},
            {Icon::Display, QStringLiteral("显示")},       {Icon::Mouse, QStringLiteral("鼠标")},
            {Icon::Fonts, QStringLiteral("字体")},         {Icon::Users, QStringLiteral("用户帐户")},
            {Icon::Computer, QStringLiteral("系统")},      {Icon::Network2, QStringLiteral("网络连接")},
            {Icon::Performance, QStringLiteral("管理工具")}, {Icon::Access, QStringLiteral("辅助功能选项")},
            {Icon::Folder, QStringLiteral("文件夹选项")},   {Icon::Security, QStringLiteral("安全中心")},
        };
        iconGrid(p, icons, {}, -1, place::classicIcon);
        return;
    }
    xp::label(p, QRect(content.left() + 30, content.top() + 24, 400, 40), QStringLiteral("选择一个类别"),
              QColor(0x21, 0x5D, 0xC6), Qt::AlignLeft | Qt::AlignVCenter, 20);
    // As with the classic icons, the position in the list picks the tile, here through
    // place::categoryTile.
    const QList<DocsEntry> categories{
        {Icon::Display, QStringLiteral("外观和主题")},       {Icon::Network, QStringLiteral("网络和 Internet 连接")},
        {Icon::Programs, QStringLiteral("添加/删除程序")},   {Icon::Sound, QStringLiteral("声音、语音和音频设备")},
        {Icon::Performance, QStringLiteral("性能和维护")},   {Icon::Printer, QStringLiteral("打印机和其它硬件")},
        {Icon::Users, QStringLiteral("用户帐户")},          {Icon::Clock, QStringLiteral("日期、时间、语言和区域设置")},
        {Icon::Access, QStringLiteral("辅助功能选项")},     {Icon::Security, QStringLiteral("安全中心")},
    };
    for (int i = 0; i < categories.size(); ++i) {
        const QRect r = place::categoryTile(i);
        xp::icon(p, QRect(r.left(), r.top() + 4, 32, 32), categories[i].kind);
        xp::label(p, r.adjusted(40, 0, 0, 0), categories[i].name, QColor(0x00, 0x33, 0x99));
    }
}

// The heading and tasks hang from the content's top, whereas the icon links below are laid out
// around kMouseLink.
void printersHardware(QPainter &p) {
    const QRect content = explorer(p, QStringLiteral("打印机和其它硬件"), Icon::Printer,
                                   QStringLiteral("打印机和其它硬件"), Pane::ControlPanel);
    xp::label(p, QRect(content.left() + 30, content.top() + 16, 400, 36), QStringLiteral("打印机和其它硬件"),
              QColor(0x21, 0x5D, 0xC6), Qt::AlignLeft | Qt::AlignVCenter, 20);
    xp::label(p, QRect(content.left() + 30, content.top() + 70, 400, 20), QStringLiteral("选择一个任务..."));
    xp::label(p, QRect(content.left() + 50, content.top() + 96, 400, 20), QStringLiteral("查看安装的打印机或传真打印机"),
              QColor(0x00, 0x33, 0x99));
    xp::label(p, QRect(content.left() + 50, content.top() + 118, 400, 20), QStringLiteral("添加打印机"),
              QColor(0x00, 0x33, 0x99));
    xp::label(p, QRect(content.left() + 30, place::kMouseLink.top() - 60, 400, 20), QStringLiteral("或选择一个控制面板图标"));
    const QList<DocsEntry> links{
        {Icon::Printer, QStringLiteral("打印机和传真")}, {Icon::Cdrom, QStringLiteral("扫描仪和照相机")},
        {Icon::Mouse, QStringLiteral("鼠标")},          {Icon::Programs, QStringLiteral("游戏控制器")},
        {Icon::Fonts, QStringLiteral("键盘")},          {Icon::Network2, QStringLiteral("电话和调制解调器选项")},
    };
    for (int i = 0; i < links.size(); ++i) {
        // Two columns of links; the mouse link is the one a question clicks.
        const QRect r = place::kMouseLink.translated(200 * (i % 2), 30 * (i / 2 - 1));
        xp::icon(p, QRect(r.left(), r.top() + 1, 20, 20), links[i].kind);
        xp::label(p, r.adjusted(26, 0, 40, 0), links[i].name, QColor(0x00, 0x33, 0x99));
    }
}

// Uses no side pane, so the banner spans the whole client width; the texts below are placed from
// the banner's bottom.
void helpCenter(QPainter &p) {
    const QRect content = explorer(p, QStringLiteral("帮助和支持中心"), Icon::Help, QStringLiteral("帮助和支持中心"), Pane::None);
    const QRect banner(content.left(), content.top(), content.width(), 60);
    p.fillRect(banner, QColor(0x0A, 0x24, 0x6A));
    xp::label(p, banner.adjusted(20, 0, 0, 0), QStringLiteral("帮助和支持中心   Windows XP Professional"), Qt::white,
              Qt::AlignLeft | Qt::AlignVCenter, 18);
    xp::label(p, QRect(content.left() + 30, banner.bottom() + 20, 300, 24), QStringLiteral("选择一个帮助主题"),
              QColor(0x21, 0x5D, 0xC6), Qt::AlignLeft | Qt::AlignVCenter, 15);
    const QStringList topics{QStringLiteral("Windows 基础知识"), QStringLiteral("网络和 Web"),
                             QStringLiteral("使用音乐、视频和图片"), QStringLiteral("自定义您的计算机"),
                             QStringLiteral("打印和传真"), QStringLiteral("性能和维护")};
    for (int i = 0; i < topics.size(); ++i)
        xp::label(p, QRect(content.left() + 50, banner.bottom() + 56 + 24 * i, 300, 20), topics[i], QColor(0x00, 0x33, 0x99));
}

// Calls desktop and window directly instead of explorer, as this window has no toolbar, address
// bar or pane.
void wordPad(QPainter &p) {
    const QString title = QStringLiteral("文档 - 写字板");
    desktop(p, {.taskButton = title});
    const QRect client = xp::window(p, place::kWindow, title, Icon::TextFile);
    // The menu bar's row stays bare; a ruler, then the page.
    const QRect ruler(client.left(), place::kMenuBar.bottom() + 4, client.width(), 22);
    p.fillRect(ruler, QColor(0xEC, 0xE9, 0xD8));
    p.setPen(QColor(0x80, 0x80, 0x80));
    // Ticks stand 10 pixels apart, and the longer ones are chosen by the picture's x, not by the
    // distance along the ruler. With ruler.left() at 10 they start at 50, and 50 and 100 are long.
    for (int x = ruler.left() + 40; x < ruler.right() - 40; x += 10)
        p.drawLine(x, ruler.bottom() - (x % 50 == 0 ? 8 : 4), x, ruler.bottom());
    // Grey fills everything from below the ruler to the client's last row; the white page then
    // goes over it, leaving 40 grey pixels at each side and 9 rows above.
    p.fillRect(QRect(client.left(), ruler.bottom() + 1, client.width(), client.bottom() - ruler.bottom()), QColor(0xAB, 0xAB, 0xAB));
    p.fillRect(QRect(client.left() + 40, ruler.bottom() + 10, client.width() - 80, client.bottom() - ruler.bottom() - 10), Qt::white);
}

// The two flags are independent: `loading` changes the status text and holds back the welcome
// line, while `withPicture` alone decides on the picture.
void ieWindow(QPainter &p, bool loading, bool withPicture) {
    const QRect page = explorer(p, QStringLiteral("about:blank - Microsoft Internet Explorer"), Icon::Ie,
                                QStringLiteral("about:blank"), Pane::None);
    // The status bar takes the last 22 rows of the page rectangle itself, so page content has to
    // end above it.
    const QRect status(page.left(), page.bottom() - 21, page.width(), 22);
    p.fillRect(status, QColor(0xEC, 0xE9, 0xD8));
    xp::label(p, status.adjusted(6, 0, 0, 0), loading ? QStringLiteral("正在打开网页 about:blank...") : QStringLiteral("完毕"));
    if (!loading)
        xp::label(p, QRect(page.left() + 40, page.top() + 40, 500, 40), QStringLiteral("欢迎使用 Internet Explorer"),
                  QColor(0x1F, 0x4E, 0x9A), Qt::AlignLeft | Qt::AlignVCenter, 24);
    if (withPicture) xp::wallpaperIn(p, place::kWebPicture);
}

} // namespace sample::scene
