/*
 * Paints the panel's pictures with QPainter instead of loading image files. Each public function
 * hands drawn a size and a lambda; drawn supplies the image and an antialiased painter, and shared
 * helpers paint the band, the button and the question mark. Coordinates are pixels of the picture
 * itself, so a new size needs new coordinates too.
 */
#include "panel/TmArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ket::panel::art {

namespace {

template <typename Draw>
QImage drawn(int w, int h, Draw draw) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage is uninitialised memory; without the fill, pixels the drawing leaves out, such
    // as the corners of a rounded button, would show noise.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return img;
}

const QColor kBlueTop(0x0A, 0x5F, 0xE8);
const QColor kBlueBottom(0x00, 0x3C, 0xB4);

void blueBand(QPainter &p, const QRectF &r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kBlueTop.lighter(130));
    g.setColorAt(0.4, kBlueTop);
    g.setColorAt(1, kBlueBottom);
    p.fillRect(r, g);
}

// The minimise glyph in a rounded button, as the title strip shows it.
void minimiseButton(QPainter &p, const QRectF &r, bool hover) {
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(hover ? QColor(0x5A, 0x9A, 0xFF) : QColor(0x2A, 0x6C, 0xF0));
    // The half-pixel inset puts the one-pixel outline on pixel centres, sharp and inside r. For r
    // at 258, 2, sized 21 x 21, the outline runs from x 258.5 to 278.5 and the bar below covers x
    // 263 to 273, y 16 to 19.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.fillRect(QRectF(r.left() + 5, r.bottom() - 7, r.width() - 11, 3), Qt::white);
}

void questionMark(QPainter &p, const QRectF &r, int pixelSize, const QColor &ink) {
    p.setPen(ink);
    QFont f = p.font();
    f.setPixelSize(pixelSize);
    f.setBold(true);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
}

} // namespace

QImage titleBar() {
    return drawn(330, 25, [](QPainter &p) {
        blueBand(p, QRectF(0, 0, 330, 25));
        // a small page with a question mark before the title
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xF4, 0xC0));
        p.drawRoundedRect(QRectF(8, 5, 15, 15), 2, 2);
        questionMark(p, QRectF(8, 5, 15, 15), 12, QColor(0x1F, 0x4F, 0xB0));
        // This place must match ImgZXH in placeControls: 3870 and 30 twips, at 15 to the pixel,
        // are 258 and 2.
        minimiseButton(p, QRectF(258, 2, 21, 21), false);
    });
}

QImage panelIcon() {
    return drawn(54, 58, [](QPainter &p) {
        blueBand(p, QRectF(0, 0, 54, 17));
        p.setPen(QPen(QColor(0x00, 0x3C, 0xB4), 1));
        p.setBrush(QColor(0xEC, 0xE9, 0xD8));
        p.drawRect(QRectF(0.5, 17.5, 53, 40));
        // the question sheet that restores the panel
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        p.drawRect(QRectF(14.5, 21.5, 25, 32));
        p.setPen(QPen(QColor(0x3A, 0x7E, 0xD6), 2));
        for (int y = 28; y <= 46; y += 6) p.drawLine(QPointF(18, y), QPointF(36, y));
    });
}

QImage hoverMark() {
    return drawn(21, 21, [](QPainter &p) { minimiseButton(p, QRectF(0, 0, 21, 21), true); });
}

QImage photo() {
    return drawn(138, 188, [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 138, 188), QColor(0xE4, 0xEE, 0xFA));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x9C, 0xB8, 0xD8));
        p.drawEllipse(QPointF(69, 70), 32, 36);
        QPainterPath body;
        // The shoulders reach down to y 198, ten pixels past the picture, which cuts off their
        // lower rounding.
        body.addRoundedRect(QRectF(22, 118, 94, 80), 40, 40);
        p.drawPath(body);
        p.setPen(QPen(QColor(0x8F, 0xB4, 0xE0), 2));
        // Without this the frame's rectangle would be filled and cover the figure.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1, 1, 136, 186));
    });
}

QImage windowIcon() {
    return drawn(32, 32, [](QPainter &p) {
        blueBand(p, QRectF(0, 0, 32, 32));
        questionMark(p, QRectF(0, 0, 32, 32), 24, QColor(0xFF, 0xF4, 0xC0));
    });
}

} // namespace ket::panel::art
