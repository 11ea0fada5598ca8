#pragma once
// The frame the forms layer draws itself.  Window managers such as openbox
// put minimise, maximise and close on every framed window, whatever buttons
// the window asks for; a window whose design has fewer title-bar buttons
// therefore goes without the manager's frame and gets this one, which looks
// the same everywhere: the classic raised window edge and a caption bar with
// the icon, the caption and, with a control box, a close button.
#include <QAbstractButton>
#include <QMargins>
#include <QPoint>
#include <QWidget>

class QPainter;

namespace forms {

// Border and caption around the client area, in pixels, for a border style.
QMargins drawnFrameMargins(int borderStyle);

// The edge and the border's face of a window `outer` of that border style.
void paintDrawnFrame(QPainter &p, const QRect &outer, int borderStyle);

// The caption bar, a child of the window it belongs to.  Dragging it moves
// the window; its close button asks the window to close as the window
// manager's close does.  A double click does nothing: such a window is never
// maximised from its caption.
class TitleBar : public QWidget {
public:
    explicit TitleBar(QWidget *window);
    // Lays the bar out for the window's border style: the icon only where
    // the old toolkit shows one, the close button only with a control box.
    void setKind(int borderStyle, bool closeBox);
    // Takes its place along the window's top edge; it follows the window's
    // size and activation by itself.
    void fitWindow();
    QAbstractButton *closeButton() const { return close_; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void placeCloseButton();

    QAbstractButton *close_;
    int borderStyle_ = 0;
    bool icon_ = true;
    bool pressed_ = false, movedBySystem_ = false;
    QPoint pressAt_, windowAt_;  // global pointer and window place at the press
};

} // namespace forms
