#pragma once
// An image: a windowless picture.  Without Stretch it takes its picture's
// size when a picture is loaded; with Stretch the picture fills it.  An
// image without picture draws nothing and still takes the mouse.
#include "forms/Control.h"

class QPainter;

namespace forms {

class Image : public Control {
public:
    explicit Image(Container *parent);

    const forms::Picture &Picture() const { return picture_; }
    void setPicture(const forms::Picture &p);
    bool Stretch() const { return stretch_; }
    void setStretch(bool on);

private:
    void paint(QPainter &p);

    forms::Picture picture_;
    bool stretch_ = false;
};

} // namespace forms
