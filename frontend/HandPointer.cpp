/*
 * Paints the hand pointer in code on a transparent 32 by 32 image and keeps the one copy for all
 * callers.
 */
#include "frontend/HandPointer.h"

#include <QPainter>
#include <QPainterPath>

namespace ket {
namespace {

forms::Picture drawHand() {
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.moveTo(9, 1);                       // fingertip
    hand.cubicTo(11, 1, 12, 2, 12, 4);
    hand.lineTo(12, 12);                     // index finger
    hand.cubicTo(13, 10, 16, 10, 16, 13);
    hand.cubicTo(17, 11, 20, 11, 20, 14);
    hand.cubicTo(21, 12, 24, 12, 24, 15);
    hand.lineTo(24, 22);
    hand.cubicTo(24, 26, 22, 28, 20, 30);
    hand.lineTo(11, 30);
    hand.cubicTo(9, 27, 5, 23, 3, 19);       // thumb side
    hand.cubicTo(2, 17, 4, 15, 6, 17);
    hand.lineTo(7, 19);
    hand.lineTo(7, 4);
    hand.cubicTo(7, 2, 8, 1, 9, 1);
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // The strokes start where the knuckle curves meet, at (16, 13) and (20, 14), and separate the
    // folded fingers.
    p.drawLine(QPointF(16, 13), QPointF(16, 19));
    p.drawLine(QPointF(20, 14), QPointF(20, 19));
    p.end();
    // The hot spot repeats the outline's starting point; move both together.
    return forms::Picture(img, QPoint(9, 1));
}

} // namespace

const forms::Picture &handPointer() {
    // Drawn on the first call; the returned reference stays valid until the program's static
    // objects are destroyed.
    static const forms::Picture hand = drawHand();
    return hand;
}

} // namespace ket
