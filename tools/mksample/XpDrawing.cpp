/*
 * Paints imitations of Windows XP screen parts with a QPainter: wallpaper, taskbar, icons,
 * windows, dialogs, menus and controls. Callers supply the rectangles, and the functions paint
 * back to front, so later calls cover earlier ones. window and dialog return the client area to
 * draw into, and taskBox returns the height it used so that boxes can be stacked. Larger parts are
 * put together from smaller ones, with much of the text going through label and the fonts coming
 * from uiFont. Only icon and wallpaperIn restore the painter; after other calls the pen, brush and
 * font may have changed.
 */
#include "XpDrawing.h"

#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace sample::xp {
namespace {

// groupBox also uses this colour to blank out the frame behind its title, so a group box has to
// stand on a surface filled with it.
const QColor kDialogFace(0xEC, 0xE9, 0xD8);
const QColor kTitleBlue(0x00, 0x54, 0xE3);
// labelledIcon repeats these components with an alpha of 90 to tint a selected picture; change
// both together.
const QColor kSelection(0x31, 0x6A, 0xC5);

// Gradient points are in painter coordinates, not relative to the shape, so r should be the area
// being filled. As QRect's bottom is its last row, a rectangle at y 10 and 20 high blends from 10
// to 29.
QLinearGradient vertical(const QRect &r, const QColor &top, const QColor &bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// A sheet of paper with a folded corner, the base of every file icon.
void page(QPainter &p, const QRectF &r) {
    // The fold takes a quarter of the width and is used for the height as well, which keeps the
    // cut corner at 45 degrees.
    const qreal fold = r.width() / 4;
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(Qt::white);
    p.drawPath(outline({r.topLeft(), QPointF(r.right() - fold, r.top()), QPointF(r.right(), r.top() + fold),
                        r.bottomRight(), r.bottomLeft()}));
    // The outline only cuts the corner off; these two strokes add the inner edges that make it
    // look turned over.
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// The tab spans 0.12 to 0.32 of the height and the body starts at 0.25. Drawing the body second
// hides the tab's lower edge, so the two read as one folder.
void folderShape(QPainter &p, const QRectF &r) {
    p.setPen(QPen(QColor(0xB0, 0x8A, 0x1C), 1));
    p.setBrush(QColor(0xF2, 0xC8, 0x4B));
    p.drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.12, r.width() * 0.45, r.height() * 0.2), 2, 2);
    // Built by hand because vertical takes a whole-pixel QRect, while this rectangle is
    // fractional.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xFF, 0xE3, 0x8A));
    g.setColorAt(1, QColor(0xE8, 0xB5, 0x30));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.25, r.width(), r.height() * 0.68), 2, 2);
}

// The case fills the top 0.72 of the height, the neck runs on to 0.84 and the foot to 0.94, so the
// pieces touch without gaps.
void monitor(QPainter &p, const QRectF &r, const QColor &screen) {
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.setBrush(QColor(0xD8, 0xD8, 0xD0));
    p.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.72), 2, 2);
    p.setBrush(screen);
    // The screen's margins are fixed pixels, 3 at the top and sides and 4 below, so it has height
    // only when r is taller than about 9.7 pixels.
    p.drawRect(QRectF(r.left() + 3, r.top() + 3, r.width() - 6, r.height() * 0.72 - 7));
    p.setBrush(QColor(0xB8, 0xB8, 0xB0));
    p.drawRect(QRectF(r.center().x() - r.width() * 0.12, r.top() + r.height() * 0.72, r.width() * 0.24,
                      r.height() * 0.12));
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.84, r.width() * 0.6, r.height() * 0.1));
}

// The border and the top of the gradient are derived from fill, so a caller picks just one colour.
void badge(QPainter &p, const QRectF &r, const QColor &fill, const QString &letter) {
    p.setPen(QPen(fill.darker(150), 1));
    p.setBrush(vertical(r.toRect(), fill.lighter(140), fill));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(Qt::white);
    // The letter scales with the badge and is cut to whole pixels: in a 32 pixel icon, inset to
    // 31, a badge of 0.42 is 13.02 high and gets a 7 pixel letter.
    p.setFont(uiFont(int(r.height() * 0.55), true));
    p.drawText(r, Qt::AlignCenter, letter);
}

// Shapes are placed as fractions of r so that an icon scales, while pen widths and corner radii
// stay in pixels. There is no default case: a kind without one draws nothing. The painter is left
// changed, which is why icon wraps the call in save and restore.
void drawIcon(QPainter &p, const QRectF &r, Icon kind) {
    const qreal w = r.width(), h = r.height();
    // Maps a rectangle given in fractions of the icon onto r. For r at 0.5, 0.5 and 31 square,
    // sub(0.3, 0.05, 0.45, 0.55) starts at 9.8, 2.05 and measures 13.95 by 17.05.
    auto sub = [&](qreal x, qreal y, qreal sw, qreal sh) { return QRectF(r.left() + x * w, r.top() + y * h, sw * w, sh * h); };
    switch (kind) {
    case Icon::Folder: folderShape(p, r); break;
    case Icon::Documents:
        folderShape(p, r);
        page(p, sub(0.3, 0.05, 0.45, 0.55));
        break;
    case Icon::Music:
        folderShape(p, r);
        p.setPen(QPen(QColor(0x20, 0x40, 0xA0), 2));
        // The stem ends at 0.78, halfway down the note head, and lies just inside the head's right
        // edge at 0.62, so the two join.
        p.drawLine(QPointF(r.left() + 0.6 * w, r.top() + 0.45 * h), QPointF(r.left() + 0.6 * w, r.top() + 0.78 * h));
        p.setBrush(QColor(0x20, 0x40, 0xA0));
        p.drawEllipse(sub(0.44, 0.72, 0.18, 0.12));
        break;
    case Icon::Pictures:
        folderShape(p, r);
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(QColor(0x5B, 0x9B, 0xE0));
        p.drawRect(sub(0.3, 0.45, 0.4, 0.3));
        break;
    case Icon::Computer: monitor(p, r, QColor(0x3A, 0x7B, 0xD5)); break;
    case Icon::Display: monitor(p, r, QColor(0x4F, 0xA0, 0x3A)); break;
    case Icon::ControlPanel:
        monitor(p, r, QColor(0x3A, 0x7B, 0xD5));
        p.setBrush(QColor(0xE0, 0x60, 0x20));
        p.drawEllipse(sub(0.55, 0.35, 0.35, 0.35));
        break;
    // Both kinds share one drawing. The second monitor goes over the first, which it overlaps
    // between 0.45 and 0.55 of the width.
    case Icon::Network:
    case Icon::Network2:
        monitor(p, sub(0, 0.1, 0.55, 0.6), QColor(0x3A, 0x7B, 0xD5));
        monitor(p, sub(0.45, 0.35, 0.55, 0.6), QColor(0x3A, 0x7B, 0xD5));
        break;
    case Icon::RecycleBin: {
        p.setPen(QPen(QColor(0x50, 0x68, 0x58), 1));
        p.setBrush(vertical(sub(0.15, 0.15, 0.7, 0.8).toRect(), QColor(0xC8, 0xD8, 0xCC), QColor(0x88, 0xA0, 0x90)));
        auto at = [&](qreal x, qreal y) { return QPointF(r.left() + x * w, r.top() + y * h); };
        // The sides slope inwards, from 0.7 of the width at the top to 0.5 at the bottom.
        p.drawPath(outline({at(0.15, 0.2), at(0.85, 0.2), at(0.75, 0.95), at(0.25, 0.95)}));
        for (qreal x : {0.38, 0.5, 0.62})
            p.drawLine(QPointF(r.left() + x * w, r.top() + 0.3 * h), QPointF(r.left() + x * w, r.top() + 0.85 * h));
        // The rim comes last and ends at 0.2, exactly where the body begins. It reuses the body's
        // gradient; the part above the gradient's start takes the first colour.
        p.drawRect(sub(0.1, 0.12, 0.8, 0.08));
        break;
    }
    case Icon::Ie: {
        p.setPen(Qt::NoPen);
        // The gradient's radius is half the width but the disc's is only 0.35 of it, so the rim
        // stops at 70 percent of the blend and never reaches the darkest blue.
        QRadialGradient g(r.center(), w / 2);
        g.setColorAt(0, QColor(0x6C, 0xB8, 0xFF));
        g.setColorAt(1, QColor(0x10, 0x58, 0xC8));
        p.setBrush(g);
        p.drawEllipse(sub(0.15, 0.15, 0.7, 0.7));
        p.setPen(Qt::white);
        p.setFont(uiFont(int(h * 0.6), true));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("e"));
        p.setPen(QPen(QColor(0xF0, 0xC0, 0x20), 2));
        // Without this the ring would be filled with the disc's gradient and cover the letter.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(sub(0.02, 0.35, 0.96, 0.3));
        break;
    }
    case Icon::TextFile:
        page(p, sub(0.2, 0.05, 0.6, 0.9));
        p.setPen(QColor(0x90, 0x90, 0x90));
        // The rows run from 0.3 to 0.7 across, inside the page, which covers 0.2 to 0.8 of the
        // width and 0.05 to 0.95 of the height.
        for (qreal y = 0.35; y < 0.85; y += 0.1)
            p.drawLine(QPointF(r.left() + 0.3 * w, r.top() + y * h), QPointF(r.left() + 0.7 * w, r.top() + y * h));
        break;
    case Icon::WordDoc:
        page(p, sub(0.2, 0.05, 0.6, 0.9));
        // The badge starts at 0.08, left of the page's edge at 0.2, so it hangs over the side. It
        // has to follow the page to lie on top.
        badge(p, sub(0.08, 0.45, 0.45, 0.42), QColor(0x2A, 0x55, 0xB8), QStringLiteral("W"));
        break;
    case Icon::Sheet:
        page(p, sub(0.2, 0.05, 0.6, 0.9));
        badge(p, sub(0.08, 0.45, 0.45, 0.42), QColor(0x1E, 0x7B, 0x34), QStringLiteral("X"));
        break;
    case Icon::Bitmap:
        page(p, sub(0.2, 0.05, 0.6, 0.9));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5B, 0x9B, 0xE0));
        // This strip ends at 0.6, where the green one below starts, so the pair reads as one small
        // landscape.
        p.drawRect(sub(0.28, 0.35, 0.44, 0.25));
        p.setBrush(QColor(0x4F, 0xA0, 0x3A));
        p.drawRect(sub(0.28, 0.6, 0.44, 0.2));
        break;
    case Icon::Drive:
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
        p.setBrush(vertical(sub(0.05, 0.3, 0.9, 0.45).toRect(), QColor(0xE8, 0xE8, 0xE8), QColor(0xA0, 0xA0, 0xA0)));
        p.drawRoundedRect(sub(0.05, 0.3, 0.9, 0.45), 3, 3);
        p.setBrush(QColor(0x30, 0xD0, 0x30));
        p.drawEllipse(sub(0.75, 0.55, 0.1, 0.1));
        break;
    case Icon::Cdrom:
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        p.setBrush(QColor(0xD8, 0xE0, 0xF0));
        p.drawEllipse(sub(0.1, 0.1, 0.8, 0.8));
        p.setBrush(Qt::white);
        p.drawEllipse(sub(0.42, 0.42, 0.16, 0.16));
        break;
    case Icon::Floppy:
        p.setPen(QPen(QColor(0x20, 0x20, 0x50), 1));
        p.setBrush(QColor(0x40, 0x48, 0x90));
        p.drawRect(sub(0.12, 0.1, 0.76, 0.8));
        p.setBrush(QColor(0xC0, 0xC0, 0xC0));
        p.drawRect(sub(0.3, 0.1, 0.4, 0.25));
        p.setBrush(Qt::white);
        p.drawRect(sub(0.22, 0.5, 0.56, 0.38));
        break;
    case Icon::Mouse:
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
        p.setBrush(vertical(sub(0.25, 0.1, 0.5, 0.8).toRect(), Qt::white, QColor(0xB0, 0xB0, 0xB0)));
        p.drawRoundedRect(sub(0.25, 0.1, 0.5, 0.8), 8, 8);
        p.drawLine(QPointF(r.left() + 0.5 * w, r.top() + 0.1 * h), QPointF(r.left() + 0.5 * w, r.top() + 0.4 * h));
        break;
    case Icon::Clock:
        p.setPen(QPen(QColor(0x30, 0x30, 0x60), 2));
        p.setBrush(Qt::white);
        p.drawEllipse(sub(0.1, 0.1, 0.8, 0.8));
        // The longer hand points up and the shorter one to the right, so the face shows three
        // o'clock.
        p.drawLine(r.center(), QPointF(r.center().x(), r.top() + 0.25 * h));
        p.drawLine(r.center(), QPointF(r.left() + 0.7 * w, r.center().y()));
        break;
    case Icon::Printer:
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
        // The paper reaches down to 0.45 and the body starts at 0.4; drawn afterwards, the body
        // hides the paper's lower end as if it were fed in.
        page(p, sub(0.28, 0.05, 0.44, 0.4));
        p.setBrush(QColor(0xC8, 0xC8, 0xC0));
        p.drawRoundedRect(sub(0.08, 0.4, 0.84, 0.4), 3, 3);
        break;
    // From here on the icons are plain lettered badges of one size, told apart by colour and
    // letter alone.
    case Icon::Help: badge(p, sub(0.12, 0.12, 0.76, 0.76), QColor(0x1E, 0x64, 0xD0), QStringLiteral("?")); break;
    case Icon::Users: badge(p, sub(0.12, 0.12, 0.76, 0.76), QColor(0xD0, 0x70, 0x20), QStringLiteral("U")); break;
    case Icon::Programs: badge(p, sub(0.12, 0.12, 0.76, 0.76), QColor(0x40, 0x90, 0x40), QStringLiteral("+")); break;
    case Icon::Sound: badge(p, sub(0.12, 0.12, 0.76, 0.76), QColor(0x80, 0x50, 0xB0), QStringLiteral("♪")); break;
    case Icon::Performance: badge(p, sub(0.12, 0.12, 0.76, 0.76), QColor(0x30, 0x80, 0x90), QStringLiteral("P")); break;
    case Icon::Access: badge(p, sub(0.12, 0.12, 0.76, 0.76), QColor(0x20, 0x70, 0xC0), QStringLiteral("A")); break;
    case Icon::Security: badge(p, sub(0.12, 0.12, 0.76, 0.76), QColor(0xC0, 0x30, 0x30), QStringLiteral("S")); break;
    case Icon::Taskbar: badge(p, sub(0.12, 0.12, 0.76, 0.76), QColor(0x24, 0x5E, 0xDB), QStringLiteral("T")); break;
    case Icon::Fonts: badge(p, sub(0.12, 0.12, 0.76, 0.76), QColor(0xB0, 0x90, 0x20), QStringLiteral("F")); break;
    }
}

// Paints the bar, the title and the close button, and for a main window the other two buttons as
// well. The window icon is left to the caller, which must draw it afterwards because the bar fills
// all of r.
void titleBar(QPainter &p, const QRect &r, const QString &title, bool withMinMax) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x09, 0x97, 0xFF));
    g.setColorAt(0.15, kTitleBlue);
    g.setColorAt(0.85, kTitleBlue);
    g.setColorAt(1, QColor(0x00, 0x3D, 0xD8));
    p.fillRect(r, g);
    p.setPen(QColor(0, 0, 0, 90));
    p.setFont(uiFont(13, true));
    // The 28 pixels on the left leave room for the icon that window adds, and the 80 on the right
    // for three buttons. Both are kept free in a dialog too.
    const QRect text = r.adjusted(28, 0, -80, 0);
    // The dark copy, one pixel down and right, has to come before the white text to act as its
    // shadow.
    p.drawText(text.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setPen(Qt::white);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, title);
    // Close button, and the minimise and maximise buttons of a main window.
    const int s = r.height() - 6;
    // The button is a square 6 pixels less than the bar's height. In a bar 27 high whose right is
    // 399 it is 21 wide and starts at 375, 3 pixels from the top.
    QRect close(r.right() - s - 3, r.top() + 3, s, s);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(vertical(close, QColor(0xE3, 0x7A, 0x5F), QColor(0xC4, 0x38, 0x14)));
    p.drawRoundedRect(close, 3, 3);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(close.adjusted(5, 5, -5, -5).topLeft(), close.adjusted(5, 5, -5, -5).bottomRight());
    p.drawLine(close.adjusted(5, 5, -5, -5).topRight(), close.adjusted(5, 5, -5, -5).bottomLeft());
    if (!withMinMax) return;
    // Works leftwards from the close button: k 1 is maximise and k 2 minimise. With the close
    // button at 375 and 21 wide they start at 352 and 329, inside the space the title leaves free.
    for (int k = 1; k <= 2; ++k) {
        QRect b = close.translated(-k * (s + 2), 0);
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(vertical(b, QColor(0x3C, 0x8C, 0xF8), QColor(0x1A, 0x5C, 0xE0)));
        p.drawRoundedRect(b, 3, 3);
        p.setPen(QPen(Qt::white, 2));
        if (k == 2) p.drawLine(b.left() + 5, b.bottom() - 5, b.left() + 10, b.bottom() - 5);
        else p.drawRect(b.adjusted(5, 5, -5, -5));
    }
}

} // namespace

// The first point opens the path and the others add straight edges. Closing it draws the edge back
// to the start, so callers don't repeat the first point.
QPainterPath outline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    for (const QPointF &pt : points) {
        if (path.elementCount() == 0) path.moveTo(pt);
        else path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Measures text for a QImage rather than the screen, so the results suit pictures painted into an
// image. The one-pixel image only stands for the device; its content is never read.
QFontMetrics pictureMetrics(const QFont &font) {
    static const QImage picture(1, 1, QImage::Format_RGB32);
    return QFontMetrics(font, &picture);
}

// Families are listed by preference, and Qt falls back along the list where one is not installed.
// The size is in pixels, not points, so the layout doesn't depend on the device's resolution.
QFont uiFont(int pixelSize, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Zen Hei"),
                   QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Droid Sans Fallback")});
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// Paints at a fixed 800 by 600 from the painter's origin; for another size or place use
// wallpaperIn. It leaves no pen and the grass brush set.
void wallpaper(QPainter &p) {
    // The blend ends at 380, the height at which the hill starts on the left; below that the sky
    // keeps its last colour.
    QLinearGradient sky(0, 0, 0, 380);
    sky.setColorAt(0, QColor(0x2E, 0x64, 0xC8));
    sky.setColorAt(1, QColor(0x9C, 0xC8, 0xF0));
    p.fillRect(0, 0, 800, 600, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QRectF(420, 70, 260, 60));
    p.drawEllipse(QRectF(520, 95, 200, 45));
    QPainterPath hill;
    hill.moveTo(0, 380);
    hill.cubicTo(220, 290, 520, 300, 800, 400);
    hill.lineTo(800, 600);
    hill.lineTo(0, 600);
    hill.closeSubpath();
    QLinearGradient grass(0, 300, 0, 600);
    grass.setColorAt(0, QColor(0x6C, 0xB8, 0x3C));
    grass.setColorAt(1, QColor(0x2C, 0x7A, 0x1C));
    p.setBrush(grass);
    p.drawPath(hill);
}

void wallpaperIn(QPainter &p, const QRect &r) {
    p.save();
    // The clip is set before the translation, while r still means the caller's coordinates. It
    // replaces any clip already set until restore brings that back.
    p.setClipRect(r);
    p.translate(r.topLeft());
    // The decimal divisors avoid integer division, which would give 0 for small rectangles. An r
    // of 160 by 120 scales by 0.2 both ways; other proportions stretch the picture.
    p.scale(r.width() / 800.0, r.height() / 600.0);
    wallpaper(p);
    p.restore();
}

void taskbar(QPainter &p, const QRect &bar, const QRect &start, const QRect &tray, const QString &windowButton) {
    QLinearGradient g(bar.topLeft(), bar.bottomLeft());
    g.setColorAt(0, QColor(0x3C, 0x81, 0xF3));
    g.setColorAt(0.1, QColor(0x24, 0x5E, 0xDB));
    g.setColorAt(1, QColor(0x1C, 0x4C, 0xC0));
    p.fillRect(bar, g);
    // Start button: green, rounded on the right.
    QPainterPath sp;
    // Rounding applies to all four corners, so the shape is pushed left by its own radius of 12.
    // With the button at the picture's left edge, the left corners fall outside and only the right
    // ones look round.
    sp.addRoundedRect(QRectF(start).adjusted(-12, 0, 0, 0), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(start, QColor(0x5E, 0xB4, 0x56), QColor(0x2F, 0x8A, 0x2A)));
    p.drawPath(sp);
    // A 16 pixel square holding four tiles of 7, at offsets 0 and 9, which leaves a gap of 2
    // between them.
    const QRect flag(start.left() + 10, start.center().y() - 8, 16, 16);
    p.fillRect(QRect(flag.left(), flag.top(), 7, 7), QColor(0xF0, 0x50, 0x20));
    p.fillRect(QRect(flag.left() + 9, flag.top(), 7, 7), QColor(0x70, 0xC0, 0x30));
    p.fillRect(QRect(flag.left(), flag.top() + 9, 7, 7), QColor(0x30, 0x90, 0xF0));
    p.fillRect(QRect(flag.left() + 9, flag.top() + 9, 7, 7), QColor(0xF8, 0xC8, 0x10));
    QFont f = uiFont(17, true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 100));
    const QRect word = start.adjusted(30, 0, 0, 0);
    p.drawText(word.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("开始"));
    p.setPen(Qt::white);
    p.drawText(word, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("开始"));
    // A button for the open window.
    if (!windowButton.isEmpty()) {
        const QRect b(start.right() + 8, bar.top() + 3, 160, bar.height() - 6);
        p.setPen(QPen(QColor(0x10, 0x30, 0x90), 1));
        p.setBrush(QColor(0x1E, 0x48, 0xB4));
        p.drawRoundedRect(b, 3, 3);
        p.setPen(Qt::white);
        p.setFont(uiFont(12));
        const QRect text = b.adjusted(8, 0, -4, 0);
        // A title too long for the fixed button width is cut with an ellipsis. The metrics come
        // from the painter, so the font has to be set before this.
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(windowButton, Qt::ElideRight, text.width()));
    }
    // Notification area with the clock.
    p.fillRect(tray, vertical(tray, QColor(0x18, 0x9C, 0xF0), QColor(0x10, 0x80, 0xE0)));
    p.setPen(QColor(0x10, 0x50, 0xA0));
    p.drawLine(tray.topLeft(), tray.bottomLeft());
    p.setPen(Qt::white);
    p.setFont(uiFont(12));
    // The 24 pixels on the left keep the time clear of the small square below, which covers
    // offsets 8 to 19.
    p.drawText(tray.adjusted(24, 0, -6, 0), Qt::AlignCenter, QStringLiteral("10:30"));
    p.fillRect(QRect(tray.left() + 8, tray.center().y() - 6, 12, 12), QColor(0x90, 0xD0, 0x60));
}

void tooltip(QPainter &p, const QRect &r, const QString &text) {
    p.setPen(QColor(0, 0, 0));
    p.setBrush(QColor(0xFF, 0xFF, 0xE1));
    // A one-pixel pen makes drawRect cover one pixel more than the given size each way, so r is
    // shrunk by one to keep the border inside it. The other boxes here do the same.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    label(p, r.adjusted(4, 0, -4, 0), text);
}

// The half-pixel inset puts edges drawn along r on pixel centres, where a one-pixel antialiased
// line stays sharp. A 32 pixel r therefore gives a drawing area of 31.
void icon(QPainter &p, const QRect &r, Icon kind) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    drawIcon(p, QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), kind);
    p.restore();
}

namespace {
// Long names wrap onto a second line below the cell, as XP lets them.
constexpr int kLabelFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
// The space is 10 pixels wider than the cell on each side and starts 37 below its top. Drawing and
// measuring both use it, so a highlight and its text wrap alike.
QRect labelSpace(const QRect &cell) { return QRect(cell.left() - 10, cell.top() + 37, cell.width() + 20, 32); }

// Paints the picture, its selection tint, the label's highlight and then the text, in that order,
// so that the text ends up on top.
void labelledIcon(QPainter &p, const QRect &cell, Icon kind, const QString &text, bool selected, bool onDesktop) {
    const QRect pic = iconPictureIn(cell);
    icon(p, pic, kind);
    if (selected) p.fillRect(pic, QColor(0x31, 0x6A, 0xC5, 90));
    p.setFont(uiFont(12));
    const QRect textRect = labelSpace(cell);
    if (selected) p.fillRect(iconLabelIn(cell, text).adjusted(-2, 0, 2, 0), kSelection);
    // White text needs the shadow to stand out from the wallpaper; on the selection colour it is
    // left out.
    if (onDesktop && !selected) {
        p.setPen(QColor(0, 0, 0, 160));
        p.drawText(textRect.translated(1, 1), kLabelFlags, text);
    }
    p.setPen(onDesktop || selected ? Qt::white : Qt::black);
    p.drawText(textRect, kLabelFlags, text);
}
} // namespace

// Returns the area the wrapped text really takes, not the whole label space. Font size and flags
// must match those in labelledIcon, or the highlight would no longer fit the text.
QRect iconLabelIn(const QRect &cell, const QString &label) {
    return pictureMetrics(uiFont(12)).boundingRect(labelSpace(cell), kLabelFlags, label);
}

void desktopIcon(QPainter &p, const QRect &cell, Icon kind, const QString &text, bool selected) {
    labelledIcon(p, cell, kind, text, selected, true);
}

// Differs from desktopIcon only in the text: black and without a shadow, for a light background,
// until it is selected.
void folderIcon(QPainter &p, const QRect &cell, Icon kind, const QString &text, bool selected) {
    labelledIcon(p, cell, kind, text, selected, false);
}

// Fills the whole frame with the border colour and then covers the inside, so what stays visible
// is the 3 pixel border. A frame of 400 by 300 at the origin returns a client area at 3, 27 of 394
// by 270.
QRect window(QPainter &p, const QRect &frame, const QString &title, Icon kind) {
    p.fillRect(frame, QColor(0x00, 0x3D, 0xD8));
    titleBar(p, QRect(frame.left(), frame.top(), frame.width(), 27), title, true);
    icon(p, QRect(frame.left() + 6, frame.top() + 5, 17, 17), kind);
    const QRect client = frame.adjusted(3, 27, -3, -3);
    p.fillRect(client, Qt::white);
    return client;
}

QRect dialog(QPainter &p, const QRect &frame, const QString &title) {
    // The shadow comes first so that the frame hides all but a strip 4 pixels wide on the right
    // and below; it falls outside frame.
    p.fillRect(frame.translated(4, 4), QColor(0, 0, 0, 60));
    p.fillRect(frame, QColor(0x00, 0x3D, 0xD8));
    titleBar(p, QRect(frame.left(), frame.top(), frame.width(), 26), title, false);
    const QRect client = frame.adjusted(3, 26, -3, -3);
    p.fillRect(client, kDialogFace);
    return client;
}

void menuBar(QPainter &p, const QRect &bar, const QList<QRect> &titleRects, const QStringList &titles, int open) {
    p.fillRect(bar, kDialogFace);
    p.setPen(QColor(0xC0, 0xBC, 0xA8));
    p.drawLine(bar.bottomLeft(), bar.bottomRight());
    // Stops at the shorter of the two lists. An open that matches no index, such as -1, leaves all
    // titles unmarked.
    for (int i = 0; i < titles.size() && i < titleRects.size(); ++i) {
        if (i == open) p.fillRect(titleRects[i], kSelection);
        label(p, titleRects[i], titles[i], i == open ? Qt::white : Qt::black, Qt::AlignCenter);
    }
}

void toolbar(QPainter &p, const QRect &bar) {
    p.fillRect(bar, vertical(bar, QColor(0xF6, 0xF5, 0xEE), QColor(0xE2, 0xDE, 0xCA)));
    p.setPen(QColor(0xC0, 0xBC, 0xA8));
    p.drawLine(bar.bottomLeft(), bar.bottomRight());
}

void toolButton(QPainter &p, const QRect &r, Icon kind, const QString &text) {
    const QRect pic(r.left() + 4, r.center().y() - 12, 24, 24);
    icon(p, pic, kind);
    // The text starts 4 pixels after the picture and its width is cut by 32, which ends it just
    // inside r.
    if (!text.isEmpty()) label(p, QRect(pic.right() + 4, r.top(), r.width() - 32, r.height()), text);
}

void addressBar(QPainter &p, const QRect &r, const QString &path) {
    p.fillRect(r, kDialogFace);
    label(p, QRect(r.left() + 6, r.top(), 40, r.height()), QStringLiteral("地址(D)"), QColor(0x50, 0x50, 0x50));
    // The 120 pixels taken off make room for the caption on the left and the button on the right.
    // With r at 0 and 500 wide, the box covers 52 to 431 and the button 437 to 486.
    const QRect box(r.left() + 52, r.top() + 2, r.width() - 120, r.height() - 4);
    textBox(p, box, path);
    button(p, QRect(box.right() + 6, box.top(), 50, box.height()), QStringLiteral("转到"));
}

void taskPane(QPainter &p, const QRect &r) {
    p.fillRect(r, vertical(r, QColor(0x7B, 0xA2, 0xE7), QColor(0x63, 0x77, 0xD6)));
}

// Returns the full height, heading included, for placing the next box. Three links give a body of
// 10 + 60 = 70 and a result of 94; with no links the body is a strip of 10.
int taskBox(QPainter &p, const QRect &r, const QString &title, const QStringList &links) {
    const QRect head(r.left(), r.top(), r.width(), 24);
    taskBoxHead(p, head, title);
    const int h = 10 + 20 * int(links.size());
    const QRect body(r.left(), head.bottom() + 1, r.width(), h);
    p.fillRect(body, QColor(0xD6, 0xDF, 0xF7));
    for (int i = 0; i < links.size(); ++i)
        label(p, QRect(body.left() + 12, body.top() + 6 + 20 * i, body.width() - 16, 18), links[i],
              QColor(0x21, 0x5D, 0xC6));
    return head.height() + h;
}

void taskBoxHead(QPainter &p, const QRect &head, const QString &title) {
    QLinearGradient g(head.topLeft(), head.topRight());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xC6, 0xD3, 0xF7));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(head, 4, 4);
    p.setFont(uiFont(12, true));
    p.setPen(QColor(0x21, 0x5D, 0xC6));
    p.drawText(head.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
}

// The caller has to make r tall enough for the rows, as they are neither counted against it nor
// clipped.
void dropDownMenu(QPainter &p, const QRect &r, const QStringList &rows, int rowHeight, int separatorHeight,
                  int highlighted) {
    p.fillRect(r.translated(3, 3), QColor(0, 0, 0, 50));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    int y = r.top() + 3;
    for (int i = 0; i < rows.size(); ++i) {
        // A lone hyphen is a separator with its own height, yet it still counts in highlighted.
        // With rows of 20 and separators of 8, the rows A, - and B start 3, 23 and 31 below the
        // top.
        if (rows[i] == QStringLiteral("-")) {
            p.setPen(QColor(0xAC, 0xA8, 0x99));
            p.drawLine(r.left() + 4, y + separatorHeight / 2, r.right() - 4, y + separatorHeight / 2);
            y += separatorHeight;
            continue;
        }
        const QRect row(r.left() + 3, y, r.width() - 6, rowHeight);
        if (i == highlighted) p.fillRect(row, kSelection);
        label(p, row.adjusted(22, 0, 0, 0), rows[i], i == highlighted ? Qt::white : Qt::black);
        y += rowHeight;
    }
}

void button(QPainter &p, const QRect &r, const QString &text, bool isDefault) {
    // Being the default button changes only the border colour.
    p.setPen(QPen(isDefault ? QColor(0x3C, 0x64, 0xC8) : QColor(0x00, 0x3C, 0x74), 1));
    p.setBrush(vertical(r, Qt::white, QColor(0xE3, 0xE1, 0xD6)));
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    label(p, r, text, Qt::black, Qt::AlignCenter);
}

void checkBox(QPainter &p, const QRect &box, const QString &text, bool checked) {
    p.setPen(QColor(0x1C, 0x51, 0x80));
    p.setBrush(Qt::white);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    if (checked) {
        p.setPen(QPen(QColor(0x21, 0xA1, 0x21), 2));
        // The tick is two strokes that meet at one point. In a box of 13 at the origin they run
        // from 3, 6 to 5, 9 and up to 9, 3.
        p.drawLine(box.left() + 3, box.center().y(), box.center().x() - 1, box.bottom() - 3);
        p.drawLine(box.center().x() - 1, box.bottom() - 3, box.right() - 3, box.top() + 3);
    }
    label(p, QRect(box.right() + 6, box.top() - 3, 240, box.height() + 6), text);
}

void textBox(QPainter &p, const QRect &r, const QString &text, bool selected) {
    p.setPen(QColor(0x7F, 0x9D, 0xB9));
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setFont(uiFont(12));
    // The highlight is as wide as the text, not the box, so the font has to be set before
    // measuring. Text wider than r is not cut.
    const int w = p.fontMetrics().horizontalAdvance(text);
    const QRect t(r.left() + 3, r.top() + 2, w + 2, r.height() - 4);
    if (selected && !text.isEmpty()) p.fillRect(t, kSelection);
    label(p, t, text, selected ? Qt::white : Qt::black);
}

// Puts the border just outside input, which stays free for the field itself: 100 by 20 at 10, 10
// is drawn as 102 by 22 at 9, 9.
void inputField(QPainter &p, const QRect &input, const QString &text, bool selected) {
    textBox(p, input.adjusted(-1, -1, 1, 1), text, selected);
}

void comboBox(QPainter &p, const QRect &r, const QString &text) {
    textBox(p, r, text);
    // A square that leaves the one-pixel border visible: in a box of 100 by 20 at the origin it
    // covers 81 to 98 across and 1 to 18 down. It is drawn after the text, so it covers text that
    // reaches that far.
    const QRect arrow(r.right() - r.height() + 2, r.top() + 1, r.height() - 2, r.height() - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(arrow, QColor(0xC1, 0xD3, 0xFB), QColor(0x9E, 0xB8, 0xF5)));
    p.drawRoundedRect(arrow, 2, 2);
    p.setBrush(QColor(0x4D, 0x61, 0x85));
    // Taken from a QRectF because QRect's centre is rounded to a whole pixel, which would shift
    // the triangle in an even-sized button.
    const QPointF c = QRectF(arrow).center();
    const QPointF tri[3] = {c + QPointF(-4, -2), c + QPointF(4, -2), c + QPointF(0, 3)};
    p.drawPolygon(tri, 3);
}

void listBox(QPainter &p, const QRect &r, const QStringList &items, int selected) {
    p.setPen(QColor(0x7F, 0x9D, 0xB9));
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    for (int i = 0; i < items.size(); ++i) {
        const QRect row(r.left() + 2, r.top() + 2 + 16 * i, r.width() - 4, 16);
        // Only rows that fit whole are drawn. A box 100 high takes six, the last ending at offset
        // 97; a selected item further down doesn't show.
        if (row.bottom() > r.bottom()) break;
        if (i == selected) p.fillRect(row, kSelection);
        label(p, row.adjusted(4, 0, 0, 0), items[i], i == selected ? Qt::white : Qt::black);
    }
}

void tabStrip(QPainter &p, const QList<QRect> &tabs, const QStringList &titles, int current) {
    for (int i = 0; i < tabs.size(); ++i) {
        // The current tab grows by 2 pixels at the top and sides and 1 at the bottom, so it stands
        // out from its neighbours.
        const QRect t = i == current ? tabs[i].adjusted(-2, -2, 2, 1) : tabs[i];
        p.setPen(QColor(0x91, 0x9B, 0x9C));
        p.setBrush(i == current ? QColor(0xFC, 0xFC, 0xFE) : QColor(0xEE, 0xEE, 0xE6));
        p.drawRect(t.adjusted(0, 0, -1, 0));
        if (i == current) p.fillRect(QRect(t.left(), t.top(), t.width() - 1, 2), QColor(0xFF, 0xC8, 0x3C));
        // value gives an empty string past the end, so a tab without a title is still drawn, just
        // blank.
        label(p, t, titles.value(i), Qt::black, Qt::AlignCenter);
    }
}

void groupBox(QPainter &p, const QRect &r, const QString &title) {
    p.setPen(QColor(0xD0, 0xD0, 0xBF));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 3, 3);
    p.setFont(uiFont(12));
    const int w = p.fontMetrics().horizontalAdvance(title) + 6;
    // Blanks out the frame's top line behind the title, so it must come between the frame and the
    // text. A title 40 wide gets a patch of 46, which leaves 3 pixels on either side.
    p.fillRect(QRect(r.left() + 8, r.top() - 7, w, 14), kDialogFace);
    label(p, QRect(r.left() + 11, r.top() - 8, w, 16), title, QColor(0x00, 0x46, 0xD5));
}

// Sets the font and pen afresh on each call, so callers needn't prepare them, but must set their
// own again before drawing anything else.
void label(QPainter &p, const QRect &r, const QString &text, const QColor &ink, int flags, int pixelSize) {
    p.setFont(uiFont(pixelSize));
    p.setPen(ink);
    p.drawText(r, flags, text);
}

} // namespace sample::xp
