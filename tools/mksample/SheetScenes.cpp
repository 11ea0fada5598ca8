/*
 * Paints the property sheets over a full desktop or folder window, and two small stand-alone
 * pictures. Each sheet scene draws its background first, then calls sheet() for frame, tabs and
 * buttons, and lays its controls out from the page rectangle that returns. Controls that matter to
 * a question take their rectangles from the place namespace instead, while the group boxes around
 * them are partly computed from the page, so a change to either has to be checked against the
 * other. Later drawing covers earlier drawing, which makes the order of calls part of the result.
 */
#include "Places.h"
#include "Scenes.h"

#include <QDate>
#include <QLinearGradient>
#include <QLocale>

namespace sample::scene {
namespace {

using xp::Icon;

// A property sheet: frame, tabs, page and the OK / Cancel / Apply row.
QRect sheet(QPainter &p, const place::Sheet &s, const QString &title, int tab) {
    xp::dialog(p, s.frame, title);
    QList<QRect> tabs;
    for (int i = 0; i < s.tabs.size(); ++i) tabs << s.tab(i);
    // The page is raised by 10 pixels and the tab strip is painted over it afterwards. Callers get
    // the raised rectangle back, so their offsets from page.top() count from the new edge.
    const QRect page = s.page().adjusted(0, -10, 0, 0);
    p.setPen(QColor(0x91, 0x9B, 0x9C));
    p.setBrush(QColor(0xFC, 0xFC, 0xFE));
    p.drawRect(page);
    xp::tabStrip(p, tabs, s.tabs, tab);
    xp::button(p, s.ok(), QStringLiteral("确定"), true);
    xp::button(p, s.cancel(), QStringLiteral("取消"));
    xp::button(p, s.apply(), QStringLiteral("应用(A)"));
    return page;
}

void previewMonitor(QPainter &p, const QRect &page) {
    // The screen is 160 wide and starts 80 left of the page's centre. The casing reaches 10 pixels
    // beyond it on each side and is painted first, so the wallpaper covers its middle.
    const QRect screen(page.center().x() - 80, page.top() + 16, 160, 110);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setBrush(QColor(0xD8, 0xD8, 0xD0));
    p.drawRoundedRect(screen.adjusted(-10, -10, 10, 10), 6, 6);
    xp::wallpaperIn(p, screen);
}

} // namespace

// The preview monitor is common to both pages. Tab 1 draws the wallpaper page and returns; any
// other value gets the screen saver page, so a further tab would need its own branch. The
// wallpaper row has no effect on the saver page, nor the saver name and wait on the wallpaper
// page.
void displaySheet(QPainter &p, const Display &d) {
    desktop(p);
    const place::Sheet s = place::displaySheet();
    const QRect page = sheet(p, s, QStringLiteral("显示 属性"), d.tab);
    previewMonitor(p, page);
    if (d.tab == 1) {
        xp::label(p, QRect(place::kWallpaperList.left(), place::kWallpaperList.top() - 20, 120, 18),
                  QStringLiteral("背景(K):"));
        xp::listBox(p, place::kWallpaperList,
                    {QStringLiteral("（无）"), QStringLiteral("Autumn"), QStringLiteral("Azul"), QStringLiteral("Bliss"),
                     QStringLiteral("Blue Lace 16"), QStringLiteral("Coffee Bean"), QStringLiteral("Follow")},
                    d.wallpaper);
        const int right = place::kWallpaperList.right() + 20;
        xp::button(p, QRect(right, place::kWallpaperList.top(), 90, 23), QStringLiteral("浏览(B)..."));
        xp::label(p, QRect(right, place::kWallpaperList.top() + 34, 90, 18), QStringLiteral("位置(P):"));
        xp::comboBox(p, QRect(right, place::kWallpaperList.top() + 54, 90, 21), QStringLiteral("拉伸"));
        xp::button(p, QRect(place::kWallpaperList.left(), place::kWallpaperList.bottom() + 12, 120, 23),
                   QStringLiteral("自定义桌面(D)..."));
        return;
    }
    // The group box is measured from the combo box, and the password check box below moves with
    // it. The wait field has a rectangle of its own, which must stay inside these 380 x 86 pixels.
    const QRect saver(place::kSaverCombo.left() - 8, place::kSaverCombo.top() - 24, 380, 86);
    xp::groupBox(p, saver, QStringLiteral("屏幕保护程序(S)"));
    xp::comboBox(p, place::kSaverCombo, d.saver);
    xp::button(p, QRect(place::kSaverCombo.right() + 10, place::kSaverCombo.top(), 60, 23), QStringLiteral("设置(T)"));
    xp::label(p, QRect(place::kSaverWait.left() - 52, place::kSaverWait.top(), 50, 21), QStringLiteral("等待(W):"));
    xp::inputField(p, place::kSaverWait, d.wait);
    xp::label(p, QRect(place::kSaverWait.right() + 6, place::kSaverWait.top(), 40, 21), QStringLiteral("分钟"));
    xp::checkBox(p, QRect(place::kSaverCombo.left(), place::kSaverCombo.top() + 34, 13, 13),
                 QStringLiteral("在恢复时使用密码保护(P)"), false);
    const QRect power(saver.left(), saver.bottom() + 16, saver.width(), 50);
    xp::groupBox(p, power, QStringLiteral("监视器的电源"));
    xp::button(p, QRect(power.right() - 90, power.top() + 16, 80, 23), QStringLiteral("电源(O)..."));
}

void mouseSheet(QPainter &p) {
    desktop(p);
    const place::Sheet s = place::mouseSheet();
    const QRect page = sheet(p, s, QStringLiteral("鼠标 属性"), 0);
    const QRect buttons(page.left() + 10, page.top() + 16, page.width() - 20, 70);
    xp::groupBox(p, buttons, QStringLiteral("鼠标键配置"));
    xp::checkBox(p, QRect(buttons.left() + 12, buttons.top() + 22, 13, 13), QStringLiteral("切换主要和次要的按钮(S)"), false);
    // Each group starts 18 below the bottom of the one before, so a taller group pushes the later
    // ones down. The slider track does not move along: it stays at its fixed place and must still
    // fall inside this group.
    const QRect speed(page.left() + 10, buttons.bottom() + 18, page.width() - 20, 110);
    xp::groupBox(p, speed, QStringLiteral("双击速度"));
    xp::label(p, QRect(speed.left() + 12, speed.top() + 14, 260, 36),
              QStringLiteral("双击文件夹以检查您的设置。如果文件夹没有打开或关闭，请使用较慢的设置。"), Qt::black,
              Qt::AlignLeft | Qt::TextWordWrap);
    xp::icon(p, QRect(speed.right() - 60, speed.top() + 20, 40, 40), Icon::Folder);
    const QRect track = place::kSliderTrack;
    xp::label(p, QRect(track.left() - 78, track.top() - 10, 50, 20), QStringLiteral("速度(D):"));
    xp::label(p, QRect(track.left() - 30, track.top() - 10, 26, 20), QStringLiteral("慢"));
    xp::label(p, QRect(track.right() + 8, track.top() - 10, 26, 20), QStringLiteral("快"));
    p.setPen(QColor(0x9D, 0x9C, 0x99));
    p.setBrush(QColor(0xE6, 0xE6, 0xE0));
    // The track is left bare here; its thumb is a separate picture, drawn by sliderThumb.
    p.drawRect(track);
    for (int i = 0; i <= 10; ++i) {
        // Multiplying before dividing keeps the eleven ticks evenly spread: with a width of 115,
        // tick 3 is at 345 / 10 = 34, where 115 / 10 * 3 would give 33.
        const int x = track.left() + track.width() * i / 10;
        p.drawLine(x, track.bottom() + 10, x, track.bottom() + 14);
    }
    const QRect lock(page.left() + 10, speed.bottom() + 18, page.width() - 20, 60);
    xp::groupBox(p, lock, QStringLiteral("单击锁定"));
    xp::checkBox(p, QRect(lock.left() + 12, lock.top() + 22, 13, 13), QStringLiteral("启用单击锁定(T)"), false);
}

void dateTimeSheet(QPainter &p, int month) {
    desktop(p);
    const place::Sheet s = place::dateTimeSheet();
    const QRect page = sheet(p, s, QStringLiteral("日期和时间 属性"), 0);
    const QRect date(page.left() + 10, place::kMonthCombo.top() - 20, 200, 220);
    xp::groupBox(p, date, QStringLiteral("日期(D)"));
    // The month must be 1 to 12; any other value makes the date invalid, daysInMonth() returns 0
    // and the grid stays without days. The year is repeated as text in the box below, so the two
    // must change together.
    const QDate first(2024, month, 1);
    xp::comboBox(p, place::kMonthCombo, QLocale(QLocale::Chinese, QLocale::China).standaloneMonthName(month));
    xp::textBox(p, QRect(place::kMonthCombo.right() + 8, place::kMonthCombo.top(), 70, 21), QStringLiteral("2024"));
    const QStringList days{QStringLiteral("日"), QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                           QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六")};
    // Seven columns of 26 make the width of 182. The height has room for six weeks: the sixth row
    // starts at 22 + 21 * 5 = 127 and ends at 147.
    const QRect grid(date.left() + 10, place::kMonthCombo.bottom() + 10, 182, 150);
    p.fillRect(grid, Qt::white);
    p.fillRect(QRect(grid.left(), grid.top(), grid.width(), 20), QColor(0x31, 0x6A, 0xC5));
    for (int c = 0; c < 7; ++c)
        xp::label(p, QRect(grid.left() + 26 * c, grid.top(), 26, 20), days[c], Qt::white, Qt::AlignCenter);
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        // Qt counts Monday as 1 and Sunday as 7, and the remainder turns Sunday into column 0,
        // where the headings begin. June 2024 starts on a Saturday, so day 1 is cell 6, the end of
        // the first row, and day 30 is cell 35, the start of the sixth.
        const int cell = day - 1 + first.dayOfWeek() % 7;
        const QRect r(grid.left() + 26 * (cell % 7), grid.top() + 22 + 21 * (cell / 7), 26, 20);
        // The first of the month is shown as the selected day whatever the month; its fill must
        // come before the number, or it would cover it.
        if (day == 1) p.fillRect(r, QColor(0x31, 0x6A, 0xC5));
        xp::label(p, r, QString::number(day), day == 1 ? Qt::white : Qt::black, Qt::AlignCenter);
    }
    // The width is what remains of the page: 12 for the gap and 10 for the right margin make the
    // 22 taken off.
    const QRect time(date.right() + 12, date.top(), page.right() - date.right() - 22, 220);
    xp::groupBox(p, time, QStringLiteral("时间(T)"));
    xp::icon(p, QRect(time.center().x() - 50, time.top() + 30, 100, 100), Icon::Clock);
    xp::textBox(p, QRect(time.center().x() - 45, time.top() + 150, 90, 21), QStringLiteral("10:30:00"));
    xp::label(p, QRect(page.left() + 10, date.bottom() + 12, page.width() - 20, 20), QStringLiteral("当前时区: 中国标准时间"));
}

void taskbarSheet(QPainter &p, bool autoHide) {
    desktop(p);
    const place::Sheet s = place::taskbarSheet();
    const QRect page = sheet(p, s, QStringLiteral("任务栏和「开始」菜单属性"), 0);
    const QRect look(page.left() + 10, page.top() + 16, page.width() - 20, 190);
    xp::groupBox(p, look, QStringLiteral("任务栏外观"));
    const QRect preview(look.left() + 12, look.top() + 18, look.width() - 24, 30);
    p.fillRect(preview, QColor(0x24, 0x5E, 0xDB));
    p.fillRect(QRect(preview.left(), preview.top(), 60, preview.height()), QColor(0x3C, 0x8F, 0x3C));
    // dy is the distance from the auto-hide box, so that option has 0 and sits exactly on
    // place::kAutoHideBox. The others follow in steps of 20, and their ticks are fixed; autoHide
    // changes a single row.
    struct Option { int dy; const char16_t *text; bool checked; };
    const Option options[] = {
        {-20, u"锁定任务栏(L)", true},
        {0, u"自动隐藏任务栏(U)", autoHide},
        {20, u"将任务栏保持在其它窗口的前端(T)", true},
        {40, u"分组相似任务栏按钮(G)", true},
        {60, u"显示快速启动(Q)", false},
    };
    for (const Option &o : options)
        xp::checkBox(p, place::kAutoHideBox.translated(0, o.dy), QString::fromUtf16(o.text), o.checked);
    const QRect tray(look.left(), look.bottom() + 18, look.width(), 70);
    xp::groupBox(p, tray, QStringLiteral("通知区域"));
    xp::checkBox(p, QRect(tray.left() + 12, tray.top() + 20, 13, 13), QStringLiteral("显示时钟(K)"), true);
    xp::checkBox(p, QRect(tray.left() + 12, tray.top() + 40, 13, 13), QStringLiteral("隐藏不活动的图标(H)"), true);
}

void fileSheet(QPainter &p, bool readOnly) {
    // The folder window stands behind this sheet, with the file's entry selected. The name, type
    // and dates below are fixed texts, so they must be changed along with this index if the sheet
    // is to show another file.
    docs(p, {.selected = {place::kScores}});
    const place::Sheet s = place::fileSheet();
    const QRect page = sheet(p, s, QStringLiteral("成绩表.xls 属性"), 0);
    xp::icon(p, QRect(page.left() + 14, page.top() + 14, 32, 32), Icon::Sheet);
    xp::textBox(p, QRect(page.left() + 80, page.top() + 20, page.width() - 100, 21), QStringLiteral("成绩表.xls"));
    struct Row { const char16_t *name; const char16_t *value; };
    static constexpr Row rows[] = {
        {u"文件类型:", u"Microsoft Excel 工作表"},
        {u"打开方式:", u"Microsoft Office Excel"},
        {u"位置:", u"C:\\Documents and Settings\\..."},
        {u"大小:", u"13.5 KB (13,824 字节)"},
        {u"创建时间:", u"2024年5月28日，14:02:36"},
        {u"修改时间:", u"2024年5月30日，9:15:04"},
    };
    // Six rows of 26 starting at 60 put the last one at 190 below the page's top. The read-only
    // box has a fixed place, so an added row must be checked against it.
    int y = page.top() + 60;
    for (const Row &r : rows) {
        xp::label(p, QRect(page.left() + 14, y, 70, 20), QString::fromUtf16(r.name));
        xp::label(p, QRect(page.left() + 84, y, page.width() - 90, 20), QString::fromUtf16(r.value));
        y += 26;
    }
    xp::label(p, QRect(page.left() + 14, place::kReadOnlyBox.top() - 3, 50, 20), QStringLiteral("属性:"));
    xp::checkBox(p, place::kReadOnlyBox, QStringLiteral("只读(R)"), readOnly);
    // Clear of the read-only box's target, which takes its caption too.
    xp::checkBox(p, place::kReadOnlyBox.translated(place::withCaption(place::kReadOnlyBox).width() + 5, 0),
                 QStringLiteral("隐藏(H)"), false);
    xp::button(p, QRect(page.right() - 90, place::kReadOnlyBox.bottom() + 12, 80, 23), QStringLiteral("高级(D)..."));
}

void sliderThumb(QPainter &p) {
    const QRect r(0, 0, 11, 21);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xD8, 0xD6, 0xC8));
    p.setPen(QColor(0x1C, 0x51, 0x80));
    p.setBrush(g);
    // Points at .5 are pixel centres, so a one-pixel pen fills whole pixels and the shape covers
    // exactly 11 x 21, with its tip in the middle column. The green lines run along the two
    // slanted edges, one pixel further in.
    p.drawPath(xp::outline({{0.5, 0.5}, {10.5, 0.5}, {10.5, 15.5}, {5.5, 20.5}, {0.5, 15.5}}));
    p.setPen(QColor(0x21, 0xA1, 0x21));
    p.drawLine(2, 16, 5, 19);
    p.drawLine(5, 19, 8, 16);
}

void questionPicture(QPainter &p, const QSize &size, const QString &text) {
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    // The text keeps 4 pixels clear at the sides and 2 above and below, so 400 x 60 leaves 392 x
    // 56. It is wrapped but not measured; the caller has to choose a size that holds it.
    xp::label(p, QRect(QPoint(4, 2), size - QSize(8, 4)), text, Qt::black, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, 14);
}

} // namespace sample::scene
