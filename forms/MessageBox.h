#pragma once
// The old toolkit's message box: Qt's box, its texts, buttons, icon and
// default button, inside the frame the forms layer draws for a dialog (its
// own caption and a close button, nothing of the window manager's).  The
// close button and Esc answer as the old toolkit's do: Cancel when the box
// has it, OK when OK is its only button; any other box (Yes/No,
// Abort/Retry/Ignore) cannot be closed, and its close button is greyed.
#include <QMessageBox>

class QAbstractButton;

namespace forms {

class TitleBar;

class MessageBox : public QMessageBox {
public:
    MessageBox(QMessageBox::Icon icon, const QString &title, const QString &text);
    // The button the close button and Esc click; none: the box stays open.
    void setCloseAnswer(QAbstractButton *button);
    TitleBar *titleBar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    TitleBar *bar_;
    bool closable_ = false;
};

} // namespace forms
