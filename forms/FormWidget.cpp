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
    if (e->type() == QEvent::WindowActivate) form_->widgetActivated();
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
