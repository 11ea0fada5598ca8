/*
 * Builds the list of interface pictures, each a picture name, a pixel size and a function that
 * paints it when handed a painter. The builders ask the layout tables for spot rectangles and turn
 * them into pixels with ui::pixels and ui::whole. Painting happens after a builder has returned,
 * so its lambda captures sizes, names and rectangles by value and otherwise reads only constants
 * of the namespace. interfacePictures runs the builders one after another and appends the menu
 * pictures last.
 */
#include "InterfacePictures.h"

#include "InterfaceGeometry.h"
#include "MenuPictures.h"
#include "XpDrawing.h"

#include "core/layout/ControlPanelLayout.h"
#include "core/layout/MenuBarLayout.h"
#include "core/layout/MenuLayout.h"
#include "core/layout/PanelLayout.h"
#include "core/layout/TaskPaneLayout.h"
#include "core/scene/PictureNames.h"

#include <QFontMetrics>
#include <QPainter>

namespace sample {
namespace {

using namespace Qt::StringLiterals;
using namespace ket::layout;

const QColor kLinkBlue(0x21, 0x5D, 0xC6);
const QColor kPaneBody(0xD6, 0xDF, 0xF7);

// Menu bars: a title over each spot whose menu the first-level table has.
struct BarTitles {
    QChar type;
    QStringList titles;
};
const BarTitles kBarTitles[] = {
    {u'A', {u"文件(F)"_s, u"编辑(E)"_s, u"查看(V)"_s, u"收藏(A)"_s, u"工具(T)"_s, u"帮助(H)"_s}},
    {u'B', {u"文件(F)"_s, u"编辑(E)"_s, u"格式(O)"_s, u"查看(V)"_s, u"帮助(H)"_s}},
    {u'C', {u"文件(F)"_s, u"编辑(E)"_s, u"查看(V)"_s, u"插入(I)"_s, u"格式(O)"_s, u"工具(T)"_s, u"帮助(H)"_s}},
    {u'D', {u"文件(F)"_s, u"编辑(E)"_s, u"查看(V)"_s, u"图像(I)"_s, u"颜色(C)"_s, u"帮助(H)"_s}},
    {u'E', {u"文件(F)"_s, u"编辑(E)"_s, u"查看(V)"_s, u"帮助(H)"_s}},
    {u'F', {u"文件(F)"_s, u"编辑(E)"_s, u"查看(V)"_s, u"收藏(A)"_s, u"工具(T)"_s, u"帮助(H)"_s}},
    {u'G', {u"游戏(G)"_s, u"编辑(E)"_s, u"查看(V)"_s, u"选项(O)"_s, u"工具(T)"_s, u"帮助(H)"_s}},
};
constexpr QSize kBarSize(640, 19);   // 285 twips high, as the spots of type "B"

// The rectangles and the titles travel as two parallel lists, so the titles in kBarTitles have to
// stand in the order in which menuBarTitleSpots returns the spots of that type.
Picture menuBar(const BarTitles &bar) {
    QList<QRect> rects;
    for (const SpotPlace &s : menuBarTitleSpots(bar.type, ui::kDesignScale)) rects << ui::whole(ui::pixels(s.rect));
    return {ket::scene::menuBarPicture(QString(bar.type)), kBarSize, [rects, titles = bar.titles](QPainter &p) {
                xp::menuBar(p, QRect(QPoint(0, 0), kBarSize), rects, titles);
            }};
}

// The Explorer toolbar, its buttons where spots 11 to 23 lie.
struct ToolButton {
    int spot;
    xp::Icon icon;
    QString text;
};
// The order of entries is free, since each carries its spot number. The number must be one for
// which panelSpotDesign has a rectangle, because the painter dereferences the result without a
// test.
const ToolButton kToolButtons[] = {
    {11, xp::Icon::Ie, u"后退"_s},     {12, xp::Icon::Ie, {}},           {13, xp::Icon::Folder, {}},
    {14, xp::Icon::Help, u"搜索"_s},   {15, xp::Icon::Folder, u"文件夹"_s}, {16, xp::Icon::TextFile, {}},
    {17, xp::Icon::TextFile, {}},      {18, xp::Icon::TextFile, {}},     {19, xp::Icon::Programs, {}},
    {20, xp::Icon::RecycleBin, {}},    {21, xp::Icon::Documents, {}},    {22, xp::Icon::Folder, {}},
    {23, xp::Icon::Display, {}},
};
constexpr QSize kToolbarSize(798, 39);

// The name is the only thing that varies; both toolbar pictures get the same size and drawing.
Picture toolbar(const QString &name) {
    return {name, kToolbarSize, [](QPainter &p) {
                xp::toolbar(p, QRect(QPoint(0, 0), kToolbarSize));
                for (const ToolButton &b : kToolButtons)
                    xp::toolButton(p, ui::whole(ui::pixels(*panelSpotDesign(b.spot))), b.icon, b.text);
            }};
}

// Task panes: three boxes whose links lie where the pane puts spots 26-40.
struct PaneBox {
    QString title;
    std::vector<int> spots;
};
// Boxes are listed from top to bottom, because taskPane carries the foot of one box into the next.
// Spot 38 belongs to the first box although its number follows those of the second.
const PaneBox kPaneBoxes[] = {
    {u"文件和文件夹任务"_s, {26, 27, 28, 29, 30, 31, 32, 38}},
    {u"其它位置"_s, {33, 34, 35, 36, 37}},
    {u"详细信息"_s, {39}},
};
// Indexed by spot number less 26: spot 26 takes entry 0 and spot 38 entry 12. The empty last entry
// keeps a place for spot 40, which no box lists.
const QStringList kLinkNames{
    u"重命名这个文件"_s, u"移动这个文件"_s, u"复制这个文件"_s, u"将这个文件发布到 Web"_s,
    u"以电子邮件形式发送此文件"_s, u"打印这个文件"_s, u"删除这个文件"_s, u"桌面"_s, u"我的文档"_s,
    u"共享文档"_s, u"我的电脑"_s, u"网上邻居"_s, u"以电子邮件形式发送文件夹中的文件"_s, u"文档 修改日期"_s, {},
};
constexpr QSize kPaneSize(197, 445);

// A link from its spot to the box's edge; one too long for that goes on
// below, as XP wraps it.
void link(QPainter &p, const QRect &spot, int right, const QString &name) {
    // The text starts 4 pixels inside the spot and may run to the box's edge, whatever the spot's
    // own width. With a right edge of 188, a spot at left 20 gives a room from 24 that is 164
    // pixels wide.
    const QRect room(spot.left() + 4, spot.top(), right - spot.left() - 4, spot.height());
    if (QFontMetrics(xp::uiFont(12)).horizontalAdvance(name) <= room.width())
        xp::label(p, room, name, kLinkBlue);
    else
        xp::label(p, room.adjusted(0, 0, 0, room.height()), name, kLinkBlue, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
}
// Compared with a top before ui::pixels, so it is in layout units. At 15 twips a pixel it stands
// for 600 pixels, well below the 445 of the picture.
constexpr double kOutOfReach = 9000;   // tops beyond the pane's picture

Picture taskPane(int pane) {
    return {ket::scene::taskPanePicture(pane), kPaneSize, [pane](QPainter &p) {
                xp::taskPane(p, QRect(QPoint(0, 0), kPaneSize));
                int above = 0; // the foot of the box above
                for (const PaneBox &box : kPaneBoxes) {
                    QRectF links;
                    // This first pass only measures. The union starts from a null rectangle, which
                    // Qt ignores, so the result spans just the links this pane shows.
                    for (int n : box.spots) {
                        const Rect r = taskPaneSpotDesign(pane, n);
                        if (r.top < kOutOfReach && !kLinkNames[n - 26].isEmpty()) links |= ui::pixels(r);
                    }
                    // A box without links in this pane is left out whole, and the next one still
                    // measures from the last box drawn.
                    if (links.isEmpty()) continue;
                    // Where the layout leaves little room between two boxes
                    // the title strip narrows, so it covers no link above.
                    const int top = std::max(int(links.top()) - 27, above + 1);
                    // With links from 100 and the box above ending at 40, the strip starts at 73
                    // and is 24 high. If that box ends at 90, the strip starts at 91 and shrinks
                    // to 8, ending at 98, just above the links.
                    const QRect head(4, top, kPaneSize.width() - 8, std::min(24, int(links.top()) - 1 - top));
                    xp::taskBoxHead(p, head, box.title);
                    above = int(links.bottom()) + 1;
                    // QRect::bottom() is the last row inside the rectangle, so the body starts one
                    // row below the strip and its own last row is `above`. The next strip can
                    // start at above + 1 without overlap.
                    p.fillRect(QRect(head.left(), head.bottom() + 1, head.width(), above - head.bottom()), kPaneBody);
                    // The links need a second pass, because the body's fill would cover them if
                    // they were drawn while measuring.
                    for (int n : box.spots) {
                        const Rect r = taskPaneSpotDesign(pane, n);
                        if (r.top < kOutOfReach) link(p, ui::whole(ui::pixels(r)), head.right() - 4, kLinkNames[n - 26]);
                    }
                }
            }};
}

// The Control Panel's two views, each entry where its spot lies.
const QStringList kCategories{
    u"外观和主题"_s,     u"网络和 Internet 连接"_s, u"添加/删除程序"_s,         u"声音、语音和音频设备"_s,
    u"性能和维护"_s,     u"打印机和其它硬件"_s,     u"用户帐户"_s,              u"日期、时间、语言和区域设置"_s,
    u"辅助功能选项"_s,   u"安全中心"_s,             u"切换到经典视图"_s,        u"Windows Update"_s,
    u"帮助和支持"_s,     u"其它控制面板选项"_s,
};
// The position decides the spot, entry 0 being spot 41. The three empty names hold places, so that
// the link back to the category view stays at entry 10, spot 51, where the other view has its own
// switch.
const QStringList kClassicItems{
    u"辅助功能选项"_s, u"添加硬件"_s, u"添加或删除程序"_s, u"管理工具"_s, u"日期和时间"_s, u"显示"_s,
    u"文件夹选项"_s,  {},              {},                   {},                 u"切换到分类视图"_s,
    u"Windows Update"_s, u"帮助和支持"_s, u"网络连接"_s, u"打印机和传真"_s, u"用户帐户"_s,
};
constexpr QSize kControlPanelSize(800, 457);
constexpr int kControlPanelSpots = 20;
// Widens the right side only, so the left edge and the height that tells a tile from a row remain
// the spot's.
constexpr int kTextOverrun = 160;

Picture controlPanel(int view) {
    const QStringList &names = view == 0 ? kCategories : kClassicItems;
    return {ket::scene::controlPanelPicture(QString::number(view)), kControlPanelSize, [view, names](QPainter &p) {
                p.fillRect(QRect(QPoint(0, 0), kControlPanelSize), Qt::white);
                xp::taskPane(p, QRect(0, 0, 205, kControlPanelSize.height()));
                xp::label(p, QRect(215, 8, 560, 28), view == 0 ? u"选择一个类别"_s : u"控制面板"_s,
                          QColor(0x21, 0x5D, 0xC6), Qt::AlignLeft | Qt::AlignVCenter, 18);
                // The shorter of the two limits ends the loop: 14 categories use spots 41 to 54,
                // 16 classic entries spots 41 to 56.
                for (int i = 0; i < kControlPanelSpots && i < names.size(); ++i) {
                    const Rect r = controlPanelSpotDesign(view, 41 + i);
                    if (names[i].isEmpty() || r == kControlPanelHidden) continue;
                    // Texts may run past their spot, as on the screen.
                    const QRect at = ui::whole(ui::pixels(r)).adjusted(0, 0, kTextOverrun, 0);
                    // The spot's height picks the form: above 30 pixels there is room for a 32
                    // pixel icon, and the text moves right to clear it.
                    const bool tile = at.height() > 30;
                    if (tile) xp::icon(p, QRect(at.left() + 2, at.center().y() - 16, 32, 32), xp::Icon::ControlPanel);
                    // Black is for low rows among the first ten entries. Tiles, and the entries
                    // from the eleventh on, are drawn as blue links.
                    xp::label(p, at.adjusted(tile ? 40 : 4, 0, 0, 0), names[i], i < 10 && !tile ? Qt::black : kLinkBlue);
                }
            }};
}

// The selected drive of a My Computer step, over its spot.
Picture selectedDrive(QChar letter) {
    // The letter must have a drive spot with a rectangle, as the result is dereferenced untested.
    // Only its size is used, since the picture is painted from its own origin.
    const Rect r = *panelSpotDesign(driveSpot(letter));
    const QSize size = ui::whole(ui::pixels(r)).size();
    return {ket::scene::drivePicture(QString(letter)), size, [size, letter](QPainter &p) {
                p.fillRect(QRect(QPoint(0, 0), size), QColor(0x31, 0x6A, 0xC5));
                xp::label(p, QRect(4, 0, size.width() - 4, size.height()), u"本地磁盘 (%1:)"_s.arg(letter), Qt::white);
            }};
}

} // namespace

std::vector<Picture> interfacePictures() {
    std::vector<Picture> out;
    for (const BarTitles &bar : kBarTitles) out.push_back(menuBar(bar));
    out.push_back(toolbar(ket::scene::toolbarPicture(u"0")));
    out.push_back(toolbar(ket::scene::toolbarPicture(u"W")));
    for (int pane = 1; pane <= 4; ++pane) out.push_back(taskPane(pane));
    out.push_back(controlPanel(0));
    out.push_back(controlPanel(1));
    for (QChar letter : u"CDEFA"_s) out.push_back(selectedDrive(letter));
    // The returned vector lives until the loop ends, so its pictures can be moved out instead of
    // copied.
    for (Picture &p : menuPictures()) out.push_back(std::move(p));
    return out;
}

} // namespace sample
