/*
 * Paints the background and, with border style 1, an etched rectangle whose top edge the caption
 * interrupts; the setters store a value and request a repaint.
 */
#include "forms/Frame.h"

#include "forms/Canvas.h"
#include "forms/Guard.h"

#include <qdrawutil.h>

namespace forms {

Frame::Frame(Container *parent) : Control(parent) {
    attach(new Canvas(this, parentWidget(), [this](QPainter &p) { paint(p); }), false);
}

void Frame::paint(QPainter &p) {
    QWidget *w = widget();
    p.fillRect(w->rect(), toQColor(back_));
    if (!borderStyle_) return;
    const QFontMetrics fm(w->font());
    // The border starts half a text line down, so its top edge meets the caption's middle: font
    // height 16 gives y = 8.
    const int top = fm.height() / 2;
    qDrawShadeRect(&p, w->rect().adjusted(0, top, 0, 0), w->palette(), true, 1);
    if (caption_.isEmpty()) return;
    const QRect text = fm.boundingRect(caption_).translated(8, 0).adjusted(-2, 0, 2, 0);
    // Erases the border line behind the caption, with 2 pixels to spare on each side.
    p.fillRect(QRect(text.left(), 0, text.width(), fm.height()), toQColor(back_));
    p.setPen(textColour());
    p.drawText(QRect(text.left(), 0, text.width(), fm.height()), Qt::AlignCenter | Qt::TextShowMnemonic, caption_);
}

void Frame::setCaption(const QString &c) {
    caption_ = c;
    if (widget()) widget()->update();
}

void Frame::setBorderStyle(int s) {
    borderStyle_ = checked(s, 0, 1, "BorderStyle");
    if (widget()) widget()->update();
}

} // namespace forms
