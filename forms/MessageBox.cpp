#include "forms/MessageBox.h"

#include "forms/DrawnFrame.h"
#include "forms/Form.h"
#include "forms/Stacking.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace forms {

MessageBox::MessageBox(QMessageBox::Icon icon, const QString &title, const QString &text)
    : QMessageBox(icon, title, text), bar_(new TitleBar(this)) {
    setWindowFlag(Qt::FramelessWindowHint);
    // Qt lays the box out inside its contents margins: the frame goes there.
    setContentsMargins(drawnFrameMargins(vbFixedDialog));
    bar_->setKind(vbFixedDialog, true);
    setCloseAnswer(nullptr);
}

void MessageBox::setCloseAnswer(QAbstractButton *button) {
    // Qt takes a lone No or Abort for the answer to Esc when none is set.
    closable_ = button != nullptr;
    if (button) setEscapeButton(button);
    bar_->closeButton()->setEnabled(closable_);
}

void MessageBox::paintEvent(QPaintEvent *e) {
    QMessageBox::paintEvent(e);
    QPainter p(this);
    paintDrawnFrame(p, rect(), vbFixedDialog);
}

void MessageBox::showEvent(QShowEvent *e) {
    QMessageBox::showEvent(e);
    restackAbove(this);
}

void MessageBox::keyPressEvent(QKeyEvent *e) {
    if (!closable_ && e->matches(QKeySequence::Cancel)) return;
    QMessageBox::keyPressEvent(e);
}

void MessageBox::closeEvent(QCloseEvent *e) {
    if (!closable_) {
        e->ignore();
        return;
    }
    QMessageBox::closeEvent(e);
}

} // namespace forms
