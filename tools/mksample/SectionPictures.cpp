/*
 * Draws the dialog, tile and wizard pictures and lists them for the bank under the ids that the
 * steps name. sectionPictures pairs each id with a size and a draw function, and nothing is
 * painted until such a function is called with a painter. The two tab pages share one frame,
 * folderOptions, whose headers and second button come from tab template A, so the drawing follows
 * the geometry the program itself uses.
 */
#include "SectionPictures.h"

#include "XpDrawing.h"

#include "core/scene/TabTemplates.h"

#include <QPainter>

namespace sample::sections {
namespace {

using namespace Qt::StringLiterals;

constexpr int kTwipsPerPixel = 15;

// Tab template A's headers and button, in pixels of the dialog picture.
QList<QRect> templateTabs() {
    const QString t = ket::scene::tabTemplate(u"A");
    QList<QRect> tabs;
    const int count = ket::scene::tabCount(t);
    // Tabs count from 1, and the last round asks for tabX of count + 1, which serves as the right
    // edge of the last header. Both edges are cut to whole pixels before they are subtracted, so
    // neighbours meet without a gap: edges at 100 and 1000 twips give 6 and 66, a width of 60.
    for (int i = 1; i <= count; ++i) {
        const int left = int(ket::scene::tabX(t, i)) / kTwipsPerPixel;
        const int right = int(ket::scene::tabX(t, i + 1)) / kTwipsPerPixel;
        tabs << QRect(left, int(ket::scene::headerY(t)) / kTwipsPerPixel, right - left,
                      int(ket::scene::headerHeight(t)) / kTwipsPerPixel);
    }
    return tabs;
}

QRect templateButton() {
    const QString t = ket::scene::tabTemplate(u"A");
    return QRect(int(ket::scene::buttonX(t)) / kTwipsPerPixel, int(ket::scene::buttonY(t)) / kTwipsPerPixel,
                 int(ket::scene::buttonWidth(t)) / kTwipsPerPixel, int(ket::scene::buttonHeight(t)) / kTwipsPerPixel);
}

// "文件夹选项" with its two tabs; returns the page's rectangle.
QRect folderOptions(QPainter &p, int tab) {
    xp::dialog(p, QRect(QPoint(0, 0), kTabDialogSize - QSize(4, 4)), u"文件夹选项"_s);
    const QList<QRect> tabs = templateTabs();
    // bottom() is the last row inside the headers, so the page overlaps them by one row. The strip
    // is drawn after the page for that reason, and its headers lie over the page's top border.
    const QRect page(6, tabs.first().bottom(), kTabDialogSize.width() - 16, 350);
    p.setPen(QColor(0x91, 0x9B, 0x9C));
    p.setBrush(QColor(0xFC, 0xFC, 0xFE));
    p.drawRect(page);
    xp::tabStrip(p, tabs, {u"常规"_s, u"查看"_s}, tab);
    xp::button(p, kTabDialogOk, u"确定"_s, true);
    xp::button(p, templateButton(), u"取消"_s);
    return page;
}

void generalPage(QPainter &p) {
    const QRect page = folderOptions(p, 0);
    const QRect tasks(page.left() + 10, page.top() + 20, page.width() - 20, 70);
    xp::groupBox(p, tasks, u"任务"_s);
    xp::label(p, tasks.adjusted(10, 12, 0, -30), u"○ 在文件夹中显示常见任务(S)"_s);
    // The two captions get bands of equal height, 70 - 12 - 30 = 28 and 70 - 34 - 8 = 28 pixels,
    // set 22 pixels apart.
    xp::label(p, tasks.adjusted(10, 34, 0, -8), u"○ 使用 Windows 传统风格的文件夹(L)"_s);
    const QRect browse(tasks.left(), tasks.bottom() + 20, tasks.width(), 70);
    xp::groupBox(p, browse, u"浏览文件夹"_s);
    xp::label(p, browse.adjusted(10, 12, 0, -30), u"○ 在同一窗口中打开每个文件夹(M)"_s);
    xp::label(p, browse.adjusted(10, 34, 0, -8), u"○ 在不同窗口中打开不同的文件夹(W)"_s);
}

void viewPage(QPainter &p, bool focused, bool checked) {
    const QRect page = folderOptions(p, 1);
    xp::label(p, QRect(page.left() + 10, page.top() + 6, 200, 18), u"高级设置:"_s);
    const QStringList options{u"自动搜索网络文件夹和打印机"_s, u"显示系统文件夹的内容"_s, u"隐藏受保护的操作系统文件"_s,
                              u"显示所有文件和文件夹"_s, u"隐藏已知文件类型的扩展名"_s, u"在标题栏显示完整路径"_s};
    for (int i = 0; i < options.size(); ++i) {
        // The list hangs on the option with index 3, which lands exactly on kShowAllOption; the
        // others follow in steps of 24, from y = 88 for index 0 to y = 208 for index 5. If the
        // options are reordered, the 3 here and in the next line must follow.
        const QRect box(kShowAllOption.left(), kShowAllOption.top() + 24 * (i - 3), 13, 13);
        const bool target = i == 3;
        // Index 2 is drawn ticked in every variant, so the pictures differ in the target option
        // alone.
        xp::checkBox(p, box, options[i], target ? checked : i == 2);
        if (target && focused) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box.adjusted(18, -2, 150, 2));
        }
    }
}

void numberedTile(QPainter &p, int n) {
    static const QColor colours[] = {QColor(0xF2, 0x8C, 0x28), QColor(0x3C, 0x8D, 0xDE), QColor(0x4C, 0xAF, 0x50),
                                     QColor(0xC0, 0x39, 0x2B), QColor(0x8E, 0x44, 0xAD), QColor(0x16, 0xA0, 0x85)};
    const QRect r(QPoint(0, 0), kTileSize);
    // Tile numbers start at 1 and the colours repeat after six, so 7 has the colour of 1. A number
    // below 1 would index before the array.
    p.fillRect(r, colours[(n - 1) % 6]);
    xp::label(p, r, u"图片 %1"_s.arg(n), Qt::white, Qt::AlignCenter, 14);
}

void wizard(QPainter &p, int page) {
    const QRect client = xp::dialog(p, QRect(QPoint(0, 0), kWizardSize - QSize(4, 4)), u"添加打印机向导"_s);
    p.fillRect(QRect(client.left(), client.top(), client.width(), 52), Qt::white);
    xp::label(p, QRect(client.left() + 16, client.top() + 8, 360, 20),
              page == 1 ? u"本地或网络打印机"_s : u"选择打印机端口"_s, Qt::black, Qt::AlignLeft | Qt::AlignVCenter, 13);
    xp::label(p, QRect(client.left() + 30, client.top() + 70, 360, 20),
              page == 1 ? u"○ 连接到此计算机的本地打印机(L)"_s : u"使用以下端口(U):  LPT1: (推荐的打印机端口)"_s);
    xp::button(p, kWizardBack, u"< 上一步(B)"_s);
    xp::button(p, kWizardNext, u"下一步(N) >"_s, true);
    // Cancel starts at 246 + 90 = 336 and ends at 410, inside the 416 pixels of the frame.
    xp::button(p, kWizardNext.translated(90, 0), u"取消"_s);
}

Picture picture(const QString &id, QSize size, std::function<void(QPainter &)> draw) {
    return {id, size, std::move(draw)};
}

} // namespace

// One digit keeps the id at six characters: 3 gives "500013", while 10 would give seven.
QString tile(int n) { return u"50001%1"_s.arg(n); }

std::vector<Picture> sectionPictures() {
    std::vector<Picture> out{
        picture(kTabPageGeneral, kTabDialogSize, [](QPainter &p) { generalPage(p); }),
        picture(kTabPageView, kTabDialogSize, [](QPainter &p) { viewPage(p, false, false); }),
        picture(kTabViewOwn, kTabDialogSize, [](QPainter &p) { viewPage(p, true, false); }),
        picture(kTabViewDone, kTabDialogSize, [](QPainter &p) { viewPage(p, true, true); }),
        picture(kWizardFirst, kWizardSize, [](QPainter &p) { wizard(p, 1); }),
        picture(kWizardSecond, kWizardSize, [](QPainter &p) { wizard(p, 2); }),
    };
    // n is captured by value because the draw function outlives the loop round that made it.
    for (int n = 1; n <= 6; ++n) out.push_back(picture(tile(n), kTileSize, [n](QPainter &p) { numberedTile(p, n); }));
    // Built without picture(), which leaves the fourth member at its default; this entry needs it
    // true.
    out.push_back({kClearPixel, QSize(1, 1), [](QPainter &) {}, true});
    return out;
}

} // namespace sample::sections
