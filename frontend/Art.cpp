/*
 * Paints the program's pictures in code and hands them out as pixmaps. A picture function passes
 * cached a key, a size and a lambda that draws; the lambda runs on the first request, and later
 * ones with the same key get the stored pixmap. Coordinates are fixed pixels and some must agree
 * across functions, because a button face painted into a background also exists as a separate
 * picture in other states. The helpers leave pen, brush and font as they last set them, so drawing
 * code that follows must set its own.
 */
#include "frontend/Art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <map>

namespace art {

// The size is in pixels, not points, so text keeps fitting the fixed rectangles below whatever the
// screen's DPI. Qt substitutes another font where this one is not installed.
QFont cjk(int pixelSize, bool bold) {
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

namespace {

// Every picture is drawn once per run; the windows ask again at every load.
template <typename Draw>
QPixmap cached(const QString &key, int w, int h, Draw draw) {
    // A hit returns without looking at w, h or draw, so the key must contain whatever changes the
    // picture, meaning every value the lambda captures. The map is a static inside a template, so
    // each lambda type has a map of its own. Nothing locks it: like QPixmap itself, it belongs to
    // the GUI thread, after the application object exists.
    static std::map<QString, QPixmap> cache;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    QPixmap pm(w, h);
    // A new pixmap's contents are undefined; without this the area outside rounded corners would
    // show garbage.
    pm.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is copied into the cache.
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        draw(p);
    }
    // The copies are cheap, since QPixmap shares its data until one of them is modified.
    cache.emplace(key, pm);
    return pm;
}

// Draws a face that runs from top to bottom colour, with an outline derived from bottom, so a
// caller that changes the colours gets a matching edge.
void button(QPainter &p, const QRect &r, const QString &text, const QColor &top, const QColor &bottom,
            const QColor &ink = Qt::white, int px = 14) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(140), 1));
    p.setBrush(g);
    // The half-pixel inset puts the one-pixel outline on pixel centres; on whole coordinates
    // antialiasing would smear it over two pixels.
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.setPen(ink);
    p.setFont(cjk(px, true));
    p.drawText(r, Qt::AlignCenter, text);
}

void linkText(QPainter &p, const QRect &r, const QString &text) {
    p.setFont(cjk(13));
    p.setPen(QColor(0x1F, 0x4E, 0x9A));
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
    // Measured after setFont, so the underline is as long as the text and not as wide as r. It
    // sits 3 pixels above the bottom row: a box at y 574 with height 22 has its bottom at 595 and
    // its line at 592.
    QFontMetrics fm(p.font());
    const int w = fm.horizontalAdvance(text);
    p.drawLine(r.left(), r.bottom() - 3, r.left() + w, r.bottom() - 3);
}

} // namespace

QPixmap splash() {
    return cached(QStringLiteral("splash"), 440, 99, [](QPainter &p) {
        QLinearGradient g(0, 0, 440, 99);
        g.setColorAt(0, QColor(0x0A, 0x3D, 0x91));
        g.setColorAt(1, QColor(0x3A, 0x8E, 0xE6));
        p.fillRect(0, 0, 440, 99, g);
        p.setPen(QColor(255, 255, 255, 60));
        // The stripes rise 99 pixels over 99, the height of the picture. Starting at -99 fills the
        // left corner: the first stripe runs from (-99, 99) to (0, 0).
        for (int x = -99; x < 440; x += 18) p.drawLine(x, 99, x + 99, 0);
        p.setPen(Qt::white);
        p.setFont(cjk(24, true));
        p.drawText(QRect(20, 14, 400, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VarnostBelmarq 考试练习系统"));
        p.setFont(cjk(13));
        p.drawText(QRect(22, 60, 400, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("正在启动，请稍候……"));
        p.setPen(QPen(QColor(255, 255, 255, 160), 2));
        // The pen is 2 wide and centred on the rectangle, so an inset of 1 puts the frame's outer
        // side exactly on the edge of the 440 x 99 picture.
        p.drawRect(1, 1, 438, 97);
    });
}

QPixmap coverBackground() {
    return cached(QStringLiteral("cover"), 800, 600, [](QPainter &p) {
        QLinearGradient g(0, 0, 0, 600);
        g.setColorAt(0, QColor(0xE8, 0xF1, 0xFB));
        g.setColorAt(0.55, QColor(0xFF, 0xFF, 0xFF));
        g.setColorAt(1, QColor(0xD6, 0xE6, 0xF7));
        p.fillRect(0, 0, 800, 600, g);
        // title band
        QLinearGradient band(0, 0, 800, 0);
        // light, so the steel-blue version line drawn over it stays readable
        band.setColorAt(0, QColor(0xC9, 0xDD, 0xF5));
        band.setColorAt(1, QColor(0xF2, 0xF7, 0xFD));
        p.fillRect(0, 0, 800, 28, band);
        p.setPen(QColor(0x9C, 0xB8, 0xD8));
        p.drawLine(0, 28, 800, 28);
        p.setPen(QColor(0x0A, 0x3D, 0x91));
        p.setFont(cjk(15, true));
        p.drawText(QRect(12, 0, 280, 28), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("VarnostBelmarq 考试练习系统"));
        // close button face under the hot spot at (750, 0)
        p.setPen(QPen(QColor(0x0A, 0x3D, 0x91), 2));
        // This cross must match the one in closeHighlight, which has it at x 18 to 28: with the
        // hot spot at 750, that is 768 to 778 here.
        p.drawLine(768, 5, 778, 15);
        p.drawLine(778, 5, 768, 15);
        // decorative arcs
        p.setPen(QPen(QColor(0x9C, 0xC3, 0xEC, 120), 40));
        p.setBrush(Qt::NoBrush);
        // The centre lies below the picture, so just the upper left part of the ring shows, its
        // top near y 440. The rest is clipped.
        p.drawEllipse(QPoint(720, 640), 260, 200);
        // captions under the two icons (icons at 160,168 and 460,168, 150 px)
        p.setFont(cjk(18, true));
        p.setPen(QColor(0x1F, 0x4E, 0x9A));
        // Each caption box is centred on its icon: 160 + 75 and 135 + 100 both give 235, and 460 +
        // 75 and 435 + 100 give 535. The icons end at y 318, which leaves 6 pixels above the text.
        p.drawText(QRect(135, 324, 200, 28), Qt::AlignCenter, QStringLiteral("单元学习"));
        p.drawText(QRect(435, 324, 200, 28), Qt::AlignCenter, QStringLiteral("模拟考试"));
        // footer and links row at 574
        p.setPen(QColor(0xA0, 0xB8, 0xD8));
        p.drawLine(20, 566, 780, 566);
        linkText(p, QRect(30, 574, 137, 25), QStringLiteral("关于本系统"));
        linkText(p, QRect(174, 574, 149, 22), QStringLiteral("访问网站"));
        linkText(p, QRect(566, 574, 117, 22), QStringLiteral("在线咨询一"));
        linkText(p, QRect(686, 574, 69, 22), QStringLiteral("咨询二"));
    });
}

// State 1 is a lighter face, and state 2 a darker one moved 2 pixels right and down; other values
// give the plain face. Both arguments are in the key, since both change the picture.
QPixmap coverIcon(bool exam, int state) {
    return cached(QStringLiteral("icon%1%2").arg(exam).arg(state), 150, 150, [=](QPainter &p) {
        const QRectF r(6, 6, 138, 138);
        // The light spot sits up and to the left of the middle, at (55, 50) instead of (75, 75).
        QRadialGradient g(r.center() - QPointF(20, 25), 110);
        QColor base = exam ? QColor(0xE0, 0x6C, 0x1A) : QColor(0x2E, 0x8B, 0x3A);
        if (state == 1) base = base.lighter(125);
        if (state == 2) base = base.darker(125);
        g.setColorAt(0, base.lighter(160));
        g.setColorAt(1, base);
        p.setPen(QPen(base.darker(150), 2));
        p.setBrush(g);
        const QPointF off = state == 2 ? QPointF(2, 2) : QPointF(0, 0);
        p.drawRoundedRect(r.translated(off), 24, 24);
        p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // Moves the white symbol along with the face. It comes after the face is drawn, because
        // that rectangle is already translated and would otherwise move twice.
        p.translate(off);
        if (exam) {
            // a paper with a pen
            p.drawRect(QRectF(45, 32, 56, 78));
            // Gives three lines, at y 50, 64 and 78; the next would be 92.
            for (int y = 50; y <= 90; y += 14) p.drawLine(QPointF(55, y), QPointF(91, y));
            p.drawLine(QPointF(88, 118), QPointF(118, 62));
        } else {
            // an open book
            p.drawLine(QPointF(75, 45), QPointF(75, 110));
            p.drawLine(QPointF(75, 45), QPointF(35, 38));
            p.drawLine(QPointF(35, 38), QPointF(35, 103));
            p.drawLine(QPointF(35, 103), QPointF(75, 110));
            p.drawLine(QPointF(75, 45), QPointF(115, 38));
            p.drawLine(QPointF(115, 38), QPointF(115, 103));
            p.drawLine(QPointF(115, 103), QPointF(75, 110));
        }
    });
}

// Covers the hot spot at the cover's top right corner, with the cross at the same place as the one
// painted there, so it does not jump when this picture is laid over it.
QPixmap closeHighlight() {
    return cached(QStringLiteral("close"), 48, 20, [](QPainter &p) {
        p.fillRect(0, 0, 48, 20, QColor(0xD9, 0x2B, 0x1F));
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(18, 5, 28, 15);
        p.drawLine(28, 5, 18, 15);
    });
}

// The flag changes just the prompt at the bottom left; the two button faces are the same in both
// pictures.
QPixmap panelBackground(bool papers) {
    return cached(QStringLiteral("panel%1").arg(papers), 798, 545, [=](QPainter &p) {
        QLinearGradient g(0, 0, 0, 545);
        g.setColorAt(0, QColor(0xF4, 0xF8, 0xFD));
        g.setColorAt(1, QColor(0xDD, 0xEA, 0xF8));
        p.fillRect(0, 0, 798, 545, g);
        p.setPen(QPen(QColor(0x7F, 0xA7, 0xD6), 1));
        // Width and height are one less than the picture's, which puts the right and bottom lines
        // at 797 and 544, the last column and row.
        p.drawRect(0, 0, 797, 544);
        p.setPen(QColor(0x1F, 0x4E, 0x9A));
        p.setFont(cjk(16, true));
        p.drawText(QRect(26, 508, 300, 33), Qt::AlignVCenter | Qt::AlignLeft,
                   papers ? QStringLiteral("请选择模拟试卷") : QStringLiteral("请选择学习单元"));
        // back at (488, 510), quit at (626, 510), 108 x 33
        button(p, QRect(488, 510, 108, 33), QStringLiteral("返  回"), QColor(0x5C, 0xA0, 0xF0), QColor(0x1F, 0x5F, 0xC0));
        button(p, QRect(626, 510, 108, 33), QStringLiteral("退  出"), QColor(0xF0, 0x80, 0x60), QColor(0xC0, 0x3A, 0x1F));
    });
}

// Paints the base shared by both tiles. It leaves its outline pen and gradient brush set, so the
// callers choose a new pen before writing.
static void tileFace(QPainter &p, int w, int h) {
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(1, QColor(0xE4, 0xEE, 0xFA));
    p.setPen(QPen(QColor(0x8F, 0xB4, 0xE0), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
}

// Holds just the fixed words and the button. It takes no argument, so the same picture serves
// whichever paper the tile stands for.
QPixmap paperTile() {
    return cached(QStringLiteral("ptile"), 369, 64, [](QPainter &p) {
        tileFace(p, 369, 64);
        p.setPen(QColor(0x00, 0x40, 0x40));
        p.setFont(cjk(20, true));
        p.drawText(QRect(66, 6, 30, 28), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("第"));
        p.drawText(QRect(128, 6, 60, 28), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("套"));
        // start button face at (226, 6), 118 x 25
        button(p, QRect(226, 6, 118, 25), QStringLiteral("开始考试"), QColor(0x6E, 0xC0, 0x5A), QColor(0x2E, 0x8B, 0x3A), Qt::white, 13);
    });
}

QPixmap unitTile() {
    return cached(QStringLiteral("utile"), 234, 64, [](QPainter &p) {
        tileFace(p, 234, 64);
        p.setPen(QColor(0x00, 0x80, 0x80));
        p.setFont(cjk(17, true));
        p.drawText(QRect(6, 6, 22, 26), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("第"));
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.setFont(cjk(12));
        p.drawText(QRect(36, 41, 32, 18), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("题量"));
        p.drawText(QRect(114, 41, 32, 18), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("未做"));
        // The counterpart of tileButton(false, 0), and it has to stay equal to it in the same way.
        button(p, QRect(109, 5, 118, 25), QStringLiteral("进入学习"), QColor(0x5C, 0xA0, 0xF0), QColor(0x1F, 0x5F, 0xC0), Qt::white, 13);
    });
}

QPixmap tileButton(bool papers, int state) {
    return cached(QStringLiteral("tbtn%1%2").arg(papers).arg(state), 118, 25, [=](QPainter &p) {
        QColor top = papers ? QColor(0x6E, 0xC0, 0x5A) : QColor(0x5C, 0xA0, 0xF0);
        QColor bottom = papers ? QColor(0x2E, 0x8B, 0x3A) : QColor(0x1F, 0x5F, 0xC0);
        // The hovering look, if state 1 is laid over the tile, differs in ink too: the caption
        // turns pale yellow.
        if (state == 1) { top = top.lighter(120); bottom = bottom.lighter(125); }
        // The swap puts the dark colour at the top, which makes the face look pressed in. The
        // outline is then derived from the lighter colour.
        if (state == 2) std::swap(top, bottom);
        button(p, QRect(0, 0, 118, 25), papers ? QStringLiteral("开始考试") : QStringLiteral("进入学习"),
               top, bottom, state == 1 ? QColor(0xFF, 0xF5, 0x9D) : QColor(Qt::white), 13);
    });
}

// The two login pages: a pale page under a blue title band.
static void pageWithBand(QPainter &p, int bandHeight, const QRect &titleBox, int titlePx, const QString &title) {
    // Fills the whole page first; the band and everything the callers add are painted over it.
    p.fillRect(0, 0, 800, 600, QColor(0xF6, 0xF9, 0xFE));
    QLinearGradient band(0, 0, 0, bandHeight);
    band.setColorAt(0, QColor(0x0A, 0x3D, 0x91));
    band.setColorAt(1, QColor(0x3A, 0x7E, 0xD6));
    p.fillRect(0, 0, 800, bandHeight, band);
    p.setPen(Qt::white);
    p.setFont(cjk(titlePx, true));
    p.drawText(titleBox, Qt::AlignCenter, title);
}

// The band names the module being practised: the program speaks for no
// examination and no examining body.
QPixmap loginPage(const QString &moduleTitle) {
    // The title is part of the key, so each module title gets its own 800 x 600 picture, kept
    // until the program ends. Capturing it by reference works because cached either runs the
    // lambda before it returns or drops it unused.
    return cached(QStringLiteral("login ") + moduleTitle, 800, 600, [&moduleTitle](QPainter &p) {
        pageWithBand(p, 120, QRect(0, 24, 800, 50), 30, moduleTitle);
        p.setFont(cjk(16));
        p.drawText(QRect(0, 74, 800, 30), Qt::AlignCenter, QStringLiteral("考生登录"));
        // login box
        p.setPen(QPen(QColor(0x8F, 0xB4, 0xE0), 1));
        p.setBrush(QColor(0xFF, 0xFF, 0xFF));
        p.drawRoundedRect(QRectF(190.5, 250.5, 420, 180), 8, 8);
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.setFont(cjk(16, true));
        p.drawText(QRect(220, 296, 110, 24), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("座位号："));
        p.drawText(QRect(220, 327, 110, 24), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("身份证号："));
        // drawn buttons under CmdLog (285, 376) and CmdExit (444, 376), 89 x 33
        button(p, QRect(285, 376, 89, 33), QStringLiteral("登  录"), QColor(0x5C, 0xA0, 0xF0), QColor(0x1F, 0x5F, 0xC0));
        button(p, QRect(444, 376, 89, 33), QStringLiteral("退  出"), QColor(0xF0, 0x80, 0x60), QColor(0xC0, 0x3A, 0x1F));
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.setFont(cjk(13));
        p.drawText(QRect(0, 560, 800, 24), Qt::AlignCenter, QStringLiteral("VarnostBelmarq 考试练习系统"));
    });
}

QPixmap confirmPage() {
    return cached(QStringLiteral("confirm"), 800, 600, [](QPainter &p) {
        pageWithBand(p, 90, QRect(0, 20, 800, 50), 26, QStringLiteral("考 生 信 息 确 认"));
        // avatar
        p.setPen(QPen(QColor(0x8F, 0xB4, 0xE0), 1));
        p.setBrush(QColor(0xE4, 0xEE, 0xFA));
        p.drawRect(76, 150, 90, 110);
        p.setBrush(QColor(0x9C, 0xB8, 0xD8));
        p.setPen(Qt::NoPen);
        // Head and shoulders share the middle of the frame: 76 + 45 and 86 + 35 both give 121.
        p.drawEllipse(QPointF(121, 190), 22, 24);
        p.drawRoundedRect(QRectF(86, 220, 70, 40), 20, 20);
        // captions beside and below
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.setFont(cjk(16, true));
        const struct { int x, y; const char16_t *t; } caps[] = {
            {178, 174, u"姓  名："}, {178, 196, u"座位号："}, {178, 220, u"场  次："},
            {76, 281, u"报考科目："}, {76, 306, u"身份证号："}, {76, 330, u"档 案 号："}, {76, 350, u"考试日期："},
        };
        // The captions are right-aligned in boxes 90 wide, so their colons line up at x 268 for
        // the upper group and at 166, the frame's right edge, for the lower one.
        for (const auto &c : caps)
            p.drawText(QRect(c.x, c.y, 90, 20), Qt::AlignVCenter | Qt::AlignRight, QString::fromUtf16(c.t));
        p.setFont(cjk(14));
        p.drawText(QRect(74, 506, 300, 22), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("试题传输中…"));
        p.setPen(QColor(0xD0, 0x10, 0x10));
        p.drawText(QRect(74, 400, 360, 44), Qt::AlignLeft | Qt::TextWordWrap,
                   QStringLiteral("请考生在考试开始前仔细阅读右侧的操作提示。"));
        // tips box
        p.setPen(QPen(QColor(0x8F, 0xB4, 0xE0), 1));
        p.setBrush(Qt::white);
        p.drawRect(470, 140, 300, 330);
        p.setPen(QColor(0x1F, 0x4E, 0x9A));
        p.setFont(cjk(16, true));
        p.drawText(QRect(470, 146, 300, 24), Qt::AlignCenter, QStringLiteral("操作提示"));
        p.setPen(QColor(0x30, 0x30, 0x30));
        p.setFont(cjk(13));
        const char16_t *tips[] = {
            u"1. 试题窗口可以最小化，也可以用鼠标拖动。",
            u"2. 用“上一题”“下一题”或选题板选择试题。",
            u"3. 选题板中不同颜色表示试题的不同状态。",
            u"4. 做错时可以点“重做”重新开始本题。",
            u"5. 需要输入汉字时，请用输入法菜单选择。",
            u"6. 试题窗口显示考试剩余的时间。",
        };
        // Six tips at 48 pixels each start at y 180 and the last at 420, ending at 464, just
        // inside the box that ends at 470. A seventh would run out of it.
        int y = 180;
        for (const char16_t *t : tips) {
            p.drawText(QRect(484, y, 276, 44), Qt::AlignLeft | Qt::TextWordWrap, QString::fromUtf16(t));
            y += 48;
        }
    });
}

QPixmap programIcon() {
    return cached(QStringLiteral("appicon"), 32, 32, [](QPainter &p) {
        p.setPen(QPen(QColor(0x1F, 0x5F, 0xC0), 1));
        p.setBrush(QColor(0x3A, 0x8E, 0xE6));
        p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
        p.setPen(Qt::white);
        p.setFont(cjk(20, true));
        p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("考"));
    });
}

} // namespace art
