#pragma once
// The top-level widget of a Form: paints its colour and picture and tells
// the Form when the window manager moved, resized, activated or closed it.
#include "forms/Host.h"

#include <QWidget>

namespace forms {

class Form;

class FormWidget : public Host<QWidget> {
public:
    explicit FormWidget(Form *form);

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    Form *form_;
};

} // namespace forms
