#pragma once
// The top-level widget of a Form: paints its colour and picture and tells
// the Form when the window manager moved, resized, activated or closed it.
// A window whose frame the forms layer draws (DrawnFrame.h) has it here:
// the client area sits inside it, and the frame's own mouse is not the
// window's.
#include "forms/Host.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>

namespace forms {

class Form;
class TitleBar;

class FormWidget : public Host<QWidget> {
public:
    explicit FormWidget(Form *form);

    // Draws the frame of `borderStyle` around the client area, or none.
    void setDrawnFrame(bool on, int borderStyle, bool closeBox);
    QMargins drawnFrame() const { return frame_; }
    TitleBar *titleBar() const { return frame_.isNull() ? nullptr : titleBar_.data(); }

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    bool takeFrameMouse(QEvent *e);

    Form *form_;
    QMargins frame_;
    QPointer<TitleBar> titleBar_;
    bool framePressed_ = false;  // a press on the border: its moves and release stay there
};

} // namespace forms
