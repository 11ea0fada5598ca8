/*
 * Paints the Start menu, desktop and My Computer panels and keeps each as one shared picture. On
 * its first call a public function has drawn() make a white canvas and run the matching draw
 * routine on it; later calls return the same object. The routines paint back to front, and entries
 * take their places from the panel layout through pixels(). Backgrounds, headings and rules have
 * fixed pixel positions, so a change to the layout moves the entries but not these.
 */
#include "layout/PanelArt.h"

#include "core/layout/PanelLayout.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

namespace ket::layout {
namespace {

// A double, so a twip value that is no multiple of 15 keeps its fraction: 300 becomes 20 pixels
// and 100 about 6.67.
constexpr double kTwipsPerPixel = 15;

QRectF pixels(int spot) {
    // A spot the layout has no design for falls back to a default Rect, so the rest of the picture
    // is still drawn. No screen factor is applied: these are design places.
    const Rect r = panelSpotDesign(spot).value_or(Rect{});
    return {r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel, r.height / kTwipsPerPixel};
}

QFont uiFont(int pixelSize, bool bold = false) {
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

struct Entry {
    int spot;
    const char16_t *text;
    QColor icon;
};

void text(QPainter &p, const QRectF &r, const QString &s, const QColor &ink, bool bold = false) {
    p.setFont(uiFont(12, bold));
    p.setPen(ink);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, s);
}

// A small square icon in the entry's colour, then its text.
void entry(QPainter &p, const Entry &e, int iconSize, const QColor &ink, bool bold = false) {
    const QRectF r = pixels(e.spot);
    // Centred on the spot's height, 4 pixels in from its left. The text starts at iconSize + 10, a
    // gap of 6: an icon of 28 ends at 32 and its text begins at 38.
    const QRectF icon(r.left() + 4, r.center().y() - iconSize / 2.0, iconSize, iconSize);
    p.setPen(e.icon.darker(140));
    p.setBrush(e.icon);
    p.drawRoundedRect(icon, 3, 3);
    text(p, r.adjusted(iconSize + 10, 0, 0, 0), QString::fromUtf16(e.text), ink, bold);
}

// A picture drawn by `draw` on a canvas of its size.
template <class Draw>
QImage drawn(QSize size, Draw draw) {
    QImage img(size, QImage::Format_RGB32);
    // QImage leaves its pixels uninitialised, so the fill must come before painting; where a
    // routine paints nothing, this white stays as the background.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return img;
}

void fillVertical(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom, double depth) {
    // The gradient ends at depth, not at the bottom of r, and Qt carries the last colour on from
    // there: the desktop's sky is 566 high but changes only down to 360.
    QLinearGradient g(0, r.top(), 0, r.top() + depth);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

void separator(QPainter &p, double left, double right, double y) {
    p.setPen(QColor(0xD4, 0xD0, 0xC8));
    p.drawLine(QPointF(left, y), QPointF(right, y));
}

void drawStartMenu(QPainter &p) {
    // The bands must fill the canvas of 378 by 479: header 64, columns 366 and footer 49 add up to
    // 479. The left column gets no fill and stays white. Entries come after the bands, which would
    // otherwise cover them.
    fillVertical(p, QRectF(0, 0, 378, 64), QColor(0x15, 0x6C, 0xE8), QColor(0x0B, 0x4E, 0xC4), 62);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(0xF0, 0xA0, 0x30));
    p.drawRoundedRect(QRectF(8, 10, 42, 42), 4, 4);
    p.setFont(uiFont(15, true));
    p.drawText(QRectF(60, 10, 300, 42), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Administrator"));
    p.fillRect(189, 64, 189, 366, QColor(0xD3, 0xE5, 0xFA));
    fillVertical(p, QRectF(0, 430, 378, 49), QColor(0x3A, 0x80, 0xF3), QColor(0x0B, 0x4E, 0xC4), 49);

    static const std::array<Entry, 7> left{{
        {91, u"Internet\nInternet Explorer", QColor(0x2E, 0x8B, 0xE6)},
        {90, u"电子邮件\nOutlook Express", QColor(0x3A, 0xA0, 0x50)},
        {89, u"Windows Media Player", QColor(0xF0, 0x90, 0x20)},
        {88, u"MSN Explorer", QColor(0x30, 0xA0, 0xD0)},
        {87, u"Windows Movie Maker", QColor(0x50, 0x70, 0xB0)},
        {86, u"漫游 Windows XP", QColor(0x40, 0xA0, 0x40)},
        {85, u"文件和设置转移向导", QColor(0xC0, 0x60, 0x30)},
    }};
    for (const Entry &e : left) entry(p, e, 28, Qt::black, e.spot >= 90);
    separator(p, 8, 181, 150);
    separator(p, 8, 181, 400);
    const QRectF all = pixels(84);
    text(p, all.adjusted(60, 0, 0, 0), QStringLiteral("所有程序(P)"), Qt::black, true);
    // text() leaves a black pen set; without NoPen the green arrow would get a black outline. Its
    // base lies 12 pixels left of the tip, so it points right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0xA0, 0x30));
    const QPointF tip(all.left() + 150, all.center().y());
    p.drawPolygon(QPolygonF({tip + QPointF(-12, -7), tip, tip + QPointF(-12, 7)}));

    static const std::array<Entry, 11> right{{
        {81, u"我的文档", QColor(0xF0, 0xC8, 0x50)},
        {80, u"我最近的文档(D)", QColor(0xF0, 0xC8, 0x50)},
        {79, u"图片收藏", QColor(0xF0, 0xC8, 0x50)},
        {78, u"我的音乐", QColor(0xF0, 0xC8, 0x50)},
        {77, u"我的电脑", QColor(0x70, 0x90, 0xC0)},
        {76, u"控制面板(C)", QColor(0x60, 0x80, 0xD0)},
        {75, u"设定程序访问和默认值", QColor(0x50, 0xB0, 0x60)},
        {74, u"打印机和传真", QColor(0x90, 0x90, 0x90)},
        {73, u"帮助和支持(H)", QColor(0x30, 0x70, 0xD0)},
        {72, u"搜索(S)", QColor(0x50, 0x90, 0xD0)},
        {71, u"运行(R)...", QColor(0x70, 0x70, 0x90)},
    }};
    for (const Entry &e : right) entry(p, e, 20, QColor(0x00, 0x13, 0x6B), e.spot >= 78);
    const QRectF recent = pixels(80);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x13, 0x6B));
    const QPointF arrow(recent.right() - 8, recent.center().y());
    p.drawPolygon(QPolygonF({arrow + QPointF(-4, -4), arrow, arrow + QPointF(-4, 4)}));
    separator(p, 197, 370, 181);
    separator(p, 197, 370, 273);

    static const std::array<Entry, 2> buttons{{
        {82, u"注销(L)", QColor(0xE8, 0xA0, 0x20)},
        {83, u"关闭计算机(U)", QColor(0xD0, 0x40, 0x30)},
    }};
    for (const Entry &e : buttons) entry(p, e, 22, Qt::white);
}

// The desktop's icons in the shapes of XP's own: a folder with a page, a
// monitor, two monitors, a bin and the blue "e".
void folderWithPage(QPainter &p, const QRectF &r) {
    p.setPen(QColor(0xB0, 0x8A, 0x1C));
    p.setBrush(QColor(0xF2, 0xC8, 0x4B));
    p.drawRoundedRect(QRectF(r.left(), r.top() + 4, 14, 7), 2, 2);
    p.setBrush(Qt::white);
    p.setPen(QColor(0x80, 0x80, 0x80));
    // The page comes after the tab and before the front: the front starts 10 below the top and
    // hides the lower part of the page, which runs from 1 to 19.
    p.drawRect(QRectF(r.left() + 10, r.top() + 1, 14, 18));
    p.setPen(QColor(0xB0, 0x8A, 0x1C));
    QLinearGradient g(0, r.top() + 8, 0, r.bottom());
    g.setColorAt(0, QColor(0xFF, 0xE3, 0x8A));
    g.setColorAt(1, QColor(0xE8, 0xB5, 0x30));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(r.left(), r.top() + 10, r.width(), r.height() - 12), 2, 2);
}

void monitor(QPainter &p, const QRectF &r) {
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setBrush(QColor(0xD8, 0xD8, 0xD0));
    // Mostly fractions of r, as the shape is drawn at 32 by 32 and at 18 by 19. The screen's
    // height is 0.72 of r less a fixed 7: about 16 at height 32, 6.7 at 19, and negative below
    // about 9.7.
    p.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.72), 2, 2);
    p.setBrush(QColor(0x3A, 0x7B, 0xD5));
    p.drawRect(QRectF(r.left() + 3, r.top() + 3, r.width() - 6, r.height() * 0.72 - 7));
    p.setBrush(QColor(0xB8, 0xB8, 0xB0));
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.8, r.width() * 0.6, r.height() * 0.12));
}

void recycleBin(QPainter &p, const QRectF &r) {
    p.setPen(QColor(0x50, 0x68, 0x58));
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, QColor(0xC8, 0xD8, 0xCC));
    g.setColorAt(1, QColor(0x88, 0xA0, 0x90));
    p.setBrush(g);
    p.drawPolygon(QPolygonF({QPointF(r.left() + 5, r.top() + 6), QPointF(r.right() - 5, r.top() + 6),
                             QPointF(r.right() - 8, r.bottom() - 1), QPointF(r.left() + 8, r.bottom() - 1)}));
    p.drawRect(QRectF(r.left() + 3, r.top() + 3, r.width() - 6, 3));
    for (double x : {0.38, 0.5, 0.62})
        p.drawLine(QPointF(r.left() + x * r.width(), r.top() + 10), QPointF(r.left() + x * r.width(), r.bottom() - 5));
}

void browser(QPainter &p, const QRectF &r) {
    // The radius is half of r, 16 at size 32, while the disc is inset by 5 and ends at 11, so its
    // rim is only about two thirds of the way to the dark colour.
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0, QColor(0x6C, 0xB8, 0xFF));
    g.setColorAt(1, QColor(0x10, 0x58, 0xC8));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r.adjusted(5, 5, -5, -5));
    p.setPen(Qt::white);
    p.setFont(uiFont(19, true));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("e"));
    p.setPen(QPen(QColor(0xF0, 0xC0, 0x20), 2));
    // Without NoBrush the ring would be filled with the gradient and cover the letter drawn before
    // it.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(r.left() + 1, r.top() + 11, r.width() - 2, 10));
}

void drive(QPainter &p, const QRectF &r) {
    p.setPen(QColor(0x60, 0x60, 0x60));
    QLinearGradient g(0, r.top() + 10, 0, r.top() + 24);
    g.setColorAt(0, QColor(0xE8, 0xE8, 0xE8));
    g.setColorAt(1, QColor(0xA0, 0xA0, 0xA0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(r.left() + 2, r.top() + 10, r.width() - 4, 14), 3, 3);
    p.setBrush(QColor(0x30, 0xD0, 0x30));
    p.drawEllipse(QRectF(r.right() - 9, r.top() + 17, 4, 4));
}

void floppy(QPainter &p, const QRectF &r) {
    p.setPen(QColor(0x20, 0x20, 0x50));
    p.setBrush(QColor(0x40, 0x48, 0x90));
    p.drawRect(r.adjusted(4, 3, -4, -3));
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    // Fixed offsets, centred only in a 32-pixel box: 10 to 22 here and 7 to 25 below both have
    // their middle at 16.
    p.drawRect(QRectF(r.left() + 10, r.top() + 3, 12, 8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left() + 7, r.top() + 16, 18, 12));
}

void disc(QPainter &p, const QRectF &r) {
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(QColor(0xD8, 0xE0, 0xF0));
    p.drawEllipse(r.adjusted(3, 3, -3, -3));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(r.center().x() - 3, r.center().y() - 3, 6, 6));
}

// An icon drawn at 32 pixels, fitted to `r`.
template <class Draw>
void fitted(QPainter &p, const QRectF &r, Draw draw) {
    p.save();
    p.translate(r.topLeft());
    // Translate comes first so that the offset is not itself scaled: at size 24 the factor is
    // 0.75, and with the calls swapped an icon meant for x 40 would land at 30. The restore keeps
    // the transform from reaching the label drawn next.
    p.scale(r.width() / 32, r.height() / 32);
    draw(p, QRectF(0, 0, 32, 32));
    p.restore();
}

void myComputerIcon(QPainter &p, int spot, const QRectF &r) {
    switch (spot) {
    case 92: case 93: case 94: fitted(p, r, folderWithPage); break;
    case 99: fitted(p, r, floppy); break;
    case 100: fitted(p, r, disc); break;
    case 102: fitted(p, r, monitor); break;
    // Spots 95 to 98 and 101 come here, as would a new spot without a case of its own.
    default: fitted(p, r, drive); break;
    }
}

void desktopIcon(QPainter &p, int spot, const QRectF &r) {
    switch (spot) {
    case 61: folderWithPage(p, r); break;
    case 62: monitor(p, r); break;
    case 63:
        monitor(p, QRectF(r.left(), r.top() + 3, 18, 19));
        // The second monitor, 14 right and 8 lower, is drawn last and covers a corner of the
        // first; both stay within the 32-pixel icon.
        monitor(p, QRectF(r.left() + 14, r.top() + 11, 18, 19));
        break;
    case 64: recycleBin(p, r); break;
    default: browser(p, r); break;
    }
}

void drawDesktop(QPainter &p) {
    fillVertical(p, QRectF(0, 0, 800, 566), QColor(0x2E, 0x64, 0xC8), QColor(0x9C, 0xC8, 0xF0), 360);
    QPainterPath hill;
    // The curve is the hill's top edge; the lines then follow the canvas's right and bottom edges,
    // so 800 and 566 must match the size in desktopIconsPicture().
    hill.moveTo(0, 380);
    hill.cubicTo(220, 290, 520, 300, 800, 400);
    hill.lineTo(800, 566);
    hill.lineTo(0, 566);
    hill.closeSubpath();
    p.fillPath(hill, QColor(0x6C, 0xB8, 0x3C));
    static const std::array<std::pair<int, const char16_t *>, 5> icons{{
        {61, u"我的文档"}, {62, u"我的电脑"}, {63, u"网上邻居"}, {64, u"回收站"}, {65, u"Internet Explorer"},
    }};
    for (const auto &[spot, name] : icons) {
        const QRectF cell = pixels(spot);
        desktopIcon(p, spot, QRectF(cell.center().x() - 16, cell.top() + 4, 32, 32));
        // A long name wraps onto a second line, as XP lets it.
        const QRectF label(cell.left() - 10, cell.top() + 38, cell.width() + 20, 32);
        const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
        p.setFont(uiFont(12));
        // The translucent black copy, one pixel right and down, must be drawn before the white
        // one, or it would lie over the white letters.
        p.setPen(QColor(0, 0, 0, 160));
        p.drawText(label.translated(1, 1), flags, QString::fromUtf16(name));
        p.setPen(Qt::white);
        p.drawText(label, flags, QString::fromUtf16(name));
    }
}

void drawMyComputer(QPainter &p) {
    const QColor heading(0x21, 0x5D, 0xC6);
    const struct {
        double y;
        // Fixed heights in pixels, while the items come from the layout: if the spots move, these
        // must be changed by hand. The rule is 19 below each, so 22 gives 41.
        const char16_t *title;
    } groups[] = {{22, u"在这台计算机上存储的文件"}, {118, u"硬盘"}, {262, u"有可移动存储的设备"}, {360, u"其它"}};
    for (const auto &g : groups) {
        p.setFont(uiFont(12, true));
        p.setPen(heading);
        p.drawText(QRectF(12, g.y, 400, 18), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf16(g.title));
        p.setPen(QColor(0x7A, 0x96, 0xDF));
        p.drawLine(QPointF(12, g.y + 19), QPointF(560, g.y + 19));
    }
    static const std::array<std::pair<int, const char16_t *>, 11> items{{
        {92, u"共享文档"}, {93, u"Administrator 的文档"}, {94, u"图片收藏"}, {95, u"本地磁盘 (C:)"},
        {96, u"本地磁盘 (D:)"}, {97, u"本地磁盘 (E:)"}, {98, u"本地磁盘 (F:)"}, {99, u"3.5 软盘 (A:)"},
        {100, u"DVD 驱动器 (G:)"}, {101, u"可移动磁盘 (H:)"}, {102, u"控制面板"},
    }};
    for (const auto &[spot, name] : items) {
        const QRectF r = pixels(spot);
        myComputerIcon(p, spot, QRectF(r.left() + 4, r.center().y() - 12, 24, 24));
        // A name longer than its spot goes on to a second line.
        p.setFont(uiFont(12));
        p.setPen(Qt::black);
        p.drawText(r.adjusted(34, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, QString::fromUtf16(name));
    }
}

} // namespace

const forms::Picture &startMenuPicture() {
    // Drawn on the first call and kept until the program ends. A QGuiApplication must exist by
    // then, since Qt needs it to draw text.
    static const forms::Picture picture(drawn(QSize(378, 479), drawStartMenu));
    return picture;
}

const forms::Picture &desktopIconsPicture() {
    static const forms::Picture picture(drawn(QSize(800, 566), drawDesktop));
    return picture;
}

const forms::Picture &myComputerPicture() {
    static const forms::Picture picture(drawn(QSize(590, 458), drawMyComputer));
    return picture;
}

} // namespace ket::layout
