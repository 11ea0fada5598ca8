#pragma once
// A picture box: a windowed container with a background colour, a picture at
// its top-left corner and an optional sunken border (BorderStyle 1, the
// default).  Controls inside measure from inside the border.  With AutoSize
// it takes its picture's size.  A click gives it the keyboard focus.
#include "forms/Container.h"
#include "forms/Control.h"

class QPainter;

namespace forms {

class PictureBox : public Control, public Container {
public:
    explicit PictureBox(Container *parent);

    const forms::Picture &Picture() const { return picture_; }
    void setPicture(const forms::Picture &p);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);

    QWidget *clientWidget() const override { return widget(); }
    QPoint clientOrigin() const override;
    Form *form() const override { return Control::form(); }

private:
    void paint(QPainter &p);
    void fit();
    int border() const { return borderStyle_ ? 2 : 0; }

    forms::Picture picture_;
    bool autoSize_ = false;
    int borderStyle_ = 1;
};

} // namespace forms
