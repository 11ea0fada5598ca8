/*
 * Paints a background, a picture and a sunken border on a Canvas; the setters store their value
 * and leave resizing and repainting to fit().
 */
#include "forms/PictureBox.h"

#include "forms/Canvas.h"
#include "forms/Guard.h"

#include <qdrawutil.h>

namespace forms {

PictureBox::PictureBox(Container *parent) : Control(parent) {
    auto *w = new Canvas(this, parentWidget(), [this](QPainter &p) { paint(p); });
    w->setFocusPolicy(Qt::ClickFocus);
    attach(w, false);
}

QPoint PictureBox::clientOrigin() const { return {border(), border()}; }

void PictureBox::paint(QPainter &p) {
    QWidget *w = widget();
    p.fillRect(w->rect(), toQColor(back_));
    if (!picture_.isNull()) p.drawImage(border(), border(), picture_.image());
    // Drawn last, so the border covers the edges of a picture larger than the box.
    if (border()) qDrawWinPanel(&p, w->rect(), w->palette(), true);
}

void PictureBox::fit() {
    // The border adds 2 pixels on each side: a 100 by 50 picture makes a 104 by 54 box.
    if (autoSize_ && !picture_.isNull()) setPixelSize(picture_.pixelSize() + QSize(2 * border(), 2 * border()));
    if (widget()) widget()->update();
}

void PictureBox::setPicture(const forms::Picture &p) {
    picture_ = p;
    fit();
}

void PictureBox::setAutoSize(bool on) {
    autoSize_ = on;
    fit();
}

void PictureBox::setBorderStyle(int s) {
    borderStyle_ = checked(s, 0, 1, "BorderStyle");
    fit();
    relayoutChildren();
}

} // namespace forms
