#include "forms/FormWidget.h"

#include "forms/Colors.h"
#include "forms/DrawnFrame.h"
#include "forms/Form.h"
#include "forms/Guard.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

namespace forms {

FormWidget::FormWidget(Form *form) : Host<QWidget>(form, nullptr), form_(form) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::NoFocus);
}

void FormWidget::setDrawnFrame(bool on, int borderStyle, bool closeBox) {
    frame_ = on ? drawnFrameMargins(borderStyle) : QMargins();
    if (on && !titleBar_) titleBar_ = new TitleBar(this);
    if (titleBar_) {
        titleBar_->setKind(borderStyle, closeBox);
        titleBar_->setVisible(on);
    }
    update();
}

// The border around the client area is the frame's: a press there, and the
// moves and the release that follow it, never reach the window's handlers
// (the caption bar takes its own).  A pointer merely passing over it is not
// over the window either.
bool FormWidget::takeFrameMouse(QEvent *e) {
    if (frame_.isNull() && !framePressed_) return false;
    const auto *me = static_cast<QMouseEvent *>(e);
    const bool onFrame = !rect().marginsRemoved(frame_).contains(me->position().toPoint());
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!onFrame) return false;
        framePressed_ = true;
        return true;
    case QEvent::MouseButtonRelease:
        if (!framePressed_) return false;
        framePressed_ = me->buttons() != Qt::NoButton;
        return true;
    case QEvent::MouseMove:
        return framePressed_ || (onFrame && me->buttons() == Qt::NoButton);
    default: return false;
    }
}

bool FormWidget::event(QEvent *e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        if (takeFrameMouse(e)) {
            e->accept();
            return true;
        }
        break;
    case QEvent::WindowActivate:
        // Qt hands an active window's keys to its focus child even when
        // that child can no longer be seen or used; such a child gives the
        // keys back to the window.
        if (QWidget *f = focusWidget(); f && (!f->isVisible() || !f->isEnabled())) f->clearFocus();
        form_->widgetActivated();
        break;
    default: break;
    }
    return Host<QWidget>::event(e);
}

void FormWidget::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QRect client = rect().marginsRemoved(frame_);
    p.fillRect(client, toQColor(form_->BackColor()));
    if (!form_->Picture().isNull()) {
        p.setClipRect(client);
        p.drawImage(client.topLeft(), form_->Picture().image());
        p.setClipping(false);
    }
    if (!frame_.isNull()) paintDrawnFrame(p, rect(), form_->BorderStyle());
}

void FormWidget::moveEvent(QMoveEvent *e) {
    QWidget::moveEvent(e);
    form_->widgetMoved();
}

void FormWidget::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    form_->widgetResized();
}

void FormWidget::closeEvent(QCloseEvent *e) {
    // The window manager's close, or the drawn close button: the window
    // unloads itself (or refuses); Qt never closes it on its own.
    e->ignore();
    form_->widgetCloseRequested();
}

} // namespace forms
