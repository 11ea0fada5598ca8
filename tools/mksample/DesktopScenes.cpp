/*
 * Paints the desktop and the small windows that stand on it. desktop covers the whole picture, so
 * it has to come before anything else; clockTip and notepad call it themselves, while messageBox
 * and fieldDialog add their window to whatever the painter already holds.
 */
#include "Places.h"
#include "Scenes.h"

#include <QFontMetrics>

namespace sample::scene {
namespace {

using xp::Icon;

struct StandardIcon {
    int spot;
    Icon kind;
    const char16_t *name;
};
// The five icons the program's desktop layout has hot spots for.
constexpr StandardIcon kStandardIcons[] = {
    {place::kDocumentsIcon, Icon::Documents, u"我的文档"},
    {place::kComputerIcon, Icon::Computer, u"我的电脑"},
    {place::kNetworkIcon, Icon::Network, u"网上邻居"},
    {place::kRecycleBinIcon, Icon::RecycleBin, u"回收站"},
    {place::kIeIcon, Icon::Ie, u"Internet Explorer"},
};

} // namespace

void desktop(QPainter &p, const Desk &d) {
    xp::wallpaper(p);
    for (const StandardIcon &i : kStandardIcons)
        xp::desktopIcon(p, place::spot(i.spot), i.kind, QString::fromUtf16(i.name));
    // Draws one of the user's icons, highlighted when its row is the selected one.
    auto own = [&](int row, Icon kind, const QString &name) {
        xp::desktopIcon(p, place::userIcon(row), kind, name, d.selectedRow == row);
    };
    if (d.dataFolder) own(place::kDataFolderRow, Icon::Folder, QStringLiteral("资料"));
    if (d.notice) own(place::kNoticeRow, Icon::TextFile, QStringLiteral("通知.txt"));
    if (d.practice) own(place::kNewFolderRow, Icon::Folder, QStringLiteral("练习"));
    // The new folder takes the same cell as "练习", so a Desk should set just one of the two.
    if (d.newFolder) {
        const QRect cell = place::userIcon(place::kNewFolderRow);
        // The icon gets no name of its own, because the edit box drawn next shows it.
        xp::desktopIcon(p, cell, Icon::Folder, QString(), true);
        xp::inputField(p, place::nameBox(cell), QStringLiteral("新建文件夹"), true);
    }
    xp::taskbar(p, place::kTaskbar, place::startButton(), place::kClock, d.taskButton);
}

void clockTip(QPainter &p) {
    desktop(p);
    xp::tooltip(p, place::kClockTip, QStringLiteral("2024年6月1日 星期六"));
}

void messageBox(QPainter &p, const QString &title, Icon kind, const QStringList &lines) {
    const QRect client = xp::dialog(p, place::kMessageBox, title);
    xp::icon(p, QRect(client.left() + 14, client.top() + 16, 32, 32), kind);
    // The text starts 60 pixels in, clear of the icon that ends at 46, and stops 10 short of the
    // right side. Lines are 20 apart and do not wrap here, so a long message has to come already
    // split.
    for (int i = 0; i < lines.size(); ++i)
        xp::label(p, QRect(client.left() + 60, client.top() + 14 + 20 * i, client.width() - 70, 20), lines[i]);
    xp::button(p, place::kMessageYes, QStringLiteral("是(Y)"), true);
    xp::button(p, place::kMessageNo, QStringLiteral("否(N)"));
}

void fieldDialog(QPainter &p, const QRect &frame, const QString &title, const QRect &field, const QString &caption) {
    xp::dialog(p, frame, title);
    // The caption begins 12 pixels inside the frame and ends 4 before the field, so a frame with a
    // caption must reach more than 16 pixels left of the field.
    if (!caption.isEmpty()) xp::label(p, QRect(frame.left() + 12, field.top(), field.left() - frame.left() - 16, field.height()), caption);
    xp::inputField(p, field, QString());
}

void notepad(QPainter &p, bool allSelected) {
    desktop(p, {.taskButton = QStringLiteral("通知.txt - 记事本")});
    const QRect text = place::kNotepadText;
    // The text area is the fixed part and the window is built round it, with 47 pixels above for
    // the title and menu bars.
    const QRect client = xp::window(p, text.adjusted(-3, -47, 3, 3), QStringLiteral("通知.txt - 记事本"), Icon::TextFile);
    const QStringList titles{QStringLiteral("文件(F)"), QStringLiteral("编辑(E)"), QStringLiteral("格式(O)"),
                             QStringLiteral("查看(V)"), QStringLiteral("帮助(H)")};
    QList<QRect> titleRects;
    for (int i = 0; i < titles.size(); ++i) titleRects << QRect(client.left() + 2 + 52 * i, client.top(), 50, 20);
    xp::menuBar(p, QRect(client.left(), client.top(), client.width(), 20), titleRects, titles);
    const QStringList lines{QStringLiteral("通知"), QStringLiteral("本周五下午三点在三楼会议室召开全体会议，"),
                            QStringLiteral("请各位准时参加。")};
    for (int i = 0; i < lines.size(); ++i) {
        const QRect line(text.left() + 4, text.top() + 4 + 18 * i, text.width() - 8, 18);
        const int width = QFontMetrics(xp::uiFont(12)).horizontalAdvance(lines[i]);
        // Filled before the label, which would otherwise be covered; each line's highlight is as
        // long as its own text plus 2 pixels.
        if (allSelected) p.fillRect(QRect(line.left(), line.top(), width + 2, line.height()), QColor(0x31, 0x6A, 0xC5));
        xp::label(p, line, lines[i], allSelected ? Qt::white : Qt::black);
    }
}

} // namespace sample::scene
