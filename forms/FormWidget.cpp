#include "forms/FormWidget.h"

#include "forms/Form.h"
#include "forms/Guard.h"

#include <QCloseEvent>
#include <QPainter>

namespace forms {

FormWidget::FormWidget(Form *form) : Host<QWidget>(form, nullptr), form_(form) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::NoFocus);
}

bool FormWidget::event(QEvent *e) {
    if (e->type() == QEvent::WindowActivate) {
        // Qt hands an active window's keys to its focus child even when
        // that child can no longer be seen or used; such a child gives the
        // keys back to the window.
        if (QWidget *f = focusWidget(); f && (!f->isVisible() || !f->isEnabled())) f->clearFocus();
        form_->widgetActivated();
    }
    return Host<QWidget>::event(e);
}

void FormWidget::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), toQColor(form_->BackColor()));
    if (!form_->Picture().isNull()) p.drawImage(0, 0, form_->Picture().image());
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
    // The window manager's close: the window unloads itself (or refuses);
    // Qt never closes it on its own.
    e->ignore();
    form_->widgetCloseRequested();
}

} // namespace forms
