#pragma once
// The widget of the controls that draw themselves (labels, images, shapes,
// lines, picture boxes, frames): a plain widget whose painting is the
// control's own.
#include "forms/Host.h"

#include <QPainter>
#include <QWidget>
#include <functional>

namespace forms {

class Canvas : public Host<QWidget> {
public:
    Canvas(EventSource *source, QWidget *parent, std::function<void(QPainter &)> paint)
        : Host<QWidget>(source, parent), paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        paint_(p);
    }

private:
    std::function<void(QPainter &)> paint_;
};

} // namespace forms
