#include "forms/Image.h"

#include "forms/Canvas.h"

namespace forms {

Image::Image(Container *parent) : Control(parent) {
    attach(new Canvas(this, parentWidget(), [this](QPainter &p) { paint(p); }), true);
}

void Image::paint(QPainter &p) {
    if (picture_.isNull()) return;
    if (stretch_) p.drawImage(widget()->rect(), picture_.image());
    else p.drawImage(0, 0, picture_.image());
}

void Image::setPicture(const forms::Picture &p) {
    // The hover sets the same picture again on every move of the pointer.
    if (p.isSameAs(picture_)) return;
    picture_ = p;
    // Clearing the picture keeps the size; a picture brings its own.
    if (!stretch_ && !p.isNull()) setPixelSize(p.pixelSize());
    if (widget()) widget()->update();
}

void Image::setStretch(bool on) {
    stretch_ = on;
    if (!stretch_ && !picture_.isNull()) setPixelSize(picture_.pixelSize());
    if (widget()) widget()->update();
}

} // namespace forms
