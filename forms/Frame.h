#pragma once
// A frame: a windowed container, with an etched border and caption
// (BorderStyle 1, the default) or none.  Controls inside measure from the
// frame's own top-left corner.
#include "forms/Container.h"
#include "forms/Control.h"

class QPainter;

namespace forms {

class Frame : public Control, public Container {
public:
    explicit Frame(Container *parent);

    const QString &Caption() const { return caption_; }
    void setCaption(const QString &c);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);

    QWidget *clientWidget() const override { return widget(); }
    Form *form() const override { return Control::form(); }

private:
    void paint(QPainter &p);

    QString caption_;
    int borderStyle_ = 1;
};

} // namespace forms
