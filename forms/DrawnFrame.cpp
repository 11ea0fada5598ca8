#include "forms/DrawnFrame.h"

#include "forms/Form.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <qdrawutil.h>

namespace forms {

namespace {

// The classic metrics: a fixed border is the 2-pixel raised edge and one
// pixel of face, a sizable one two; the caption bar has a line of face below
// it; a tool window's caption is smaller.
constexpr int kEdge = 2;
constexpr int kCaption = 18, kToolCaption = 15;
constexpr int kIconSize = 16;

bool isTool(int borderStyle) { return borderStyle == vbFixedToolWindow || borderStyle == vbSizableToolWindow; }

int captionHeight(int borderStyle) { return isTool(borderStyle) ? kToolCaption : kCaption; }

// The classic caption colours: a gradient from the left, white bold text
// while active, grey when the window is not.
struct CaptionColours {
    QColor from, to, text;
};
const CaptionColours kActive{QColor(0x0A, 0x24, 0x6A), QColor(0xA6, 0xCA, 0xF0), Qt::white};
const CaptionColours kInactive{QColor(0x80, 0x80, 0x80), QColor(0xC0, 0xC0, 0xC0), QColor(0xD4, 0xD0, 0xC8)};

// The caption's close button: the raised 3-D button with its "x".
class CloseBox : public QAbstractButton {
public:
    explicit CloseBox(QWidget *parent) : QAbstractButton(parent) {
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        const QPalette &system = QApplication::palette();
        qDrawWinButton(&p, rect(), system, isDown(), &system.brush(QPalette::Button));
        // Two pixels thick, as the old toolkit's glyph is.
        const int w = width() * 8 / 16, h = height() * 7 / 14;
        QPoint at((width() - w) / 2, (height() - h) / 2);
        if (isDown()) at += QPoint(1, 1);
        // A disabled glyph is etched: white, and grey over it a pixel up.
        if (!isEnabled()) drawCross(p, at + QPoint(1, 1), w, h, system.color(QPalette::Light));
        drawCross(p, at, w, h, isEnabled() ? system.color(QPalette::ButtonText) : system.color(QPalette::Dark));
    }

private:
    static void drawCross(QPainter &p, QPoint at, int w, int h, const QColor &colour) {
        p.setPen(colour);
        for (int dx = 0; dx < 2; ++dx) {
            p.drawLine(at + QPoint(dx, 0), at + QPoint(w - 2 + dx, h - 1));
            p.drawLine(at + QPoint(dx, h - 1), at + QPoint(w - 2 + dx, 0));
        }
    }
};

} // namespace

QMargins drawnFrameMargins(int borderStyle) {
    const bool sizable = borderStyle == vbSizable || borderStyle == vbSizableToolWindow;
    const int border = kEdge + (sizable ? 2 : 1);
    return {border, border + captionHeight(borderStyle) + 1, border, border};
}

void paintDrawnFrame(QPainter &p, const QRect &outer, int borderStyle) {
    const QPalette &system = QApplication::palette();
    const QRect client = outer.marginsRemoved(drawnFrameMargins(borderStyle));
    // The face between the edge and the client area, the caption bar's place included.
    const QRegion face = QRegion(outer.adjusted(kEdge, kEdge, -kEdge, -kEdge)).subtracted(client);
    for (const QRect &r : face) p.fillRect(r, system.button());
    qDrawWinPanel(&p, outer, system, false);
}

TitleBar::TitleBar(QWidget *window) : QWidget(window), close_(new CloseBox(this)) {
    setCursor(Qt::ArrowCursor);
    QObject::connect(close_, &QAbstractButton::clicked, this, [this] { this->window()->close(); });
    window->installEventFilter(this);
}

// The bar follows its window: its width, and its colours and caption as
// the window turns active or inactive or changes its title or icon.
bool TitleBar::eventFilter(QObject *watched, QEvent *e) {
    if (watched == parentWidget()) {
        switch (e->type()) {
        case QEvent::Resize: fitWindow(); break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange: update(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TitleBar::setKind(int borderStyle, bool closeBox) {
    borderStyle_ = borderStyle;
    // A dialog frame and a tool window show no icon.
    icon_ = borderStyle != vbFixedDialog && !isTool(borderStyle);
    close_->setVisible(closeBox);
    fitWindow();
    update();
}

void TitleBar::fitWindow() {
    const QMargins m = drawnFrameMargins(borderStyle_);
    const int caption = captionHeight(borderStyle_);
    setGeometry(m.left(), m.top() - caption - 1, std::max(0, parentWidget()->width() - m.left() - m.right()), caption);
}

void TitleBar::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    placeCloseButton();
}

void TitleBar::placeCloseButton() {
    const int h = height() - 4, w = h + 2;
    close_->setGeometry(width() - 2 - w, 2, w, h);
}

void TitleBar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const CaptionColours &c = window()->isActiveWindow() ? kActive : kInactive;
    QLinearGradient fill(0, 0, width(), 0);
    fill.setColorAt(0, c.from);
    fill.setColorAt(1, c.to);
    p.fillRect(rect(), fill);
    int textLeft = 3;
    if (icon_ && !window()->windowIcon().isNull()) {
        const int size = std::min(kIconSize, height());
        window()->windowIcon().paint(&p, QRect(2, (height() - size) / 2, size, size));
        textLeft = 2 + size + 3;
    }
    const int textRight = close_->isHidden() ? width() - 3 : close_->x() - 3;
    QFont bold = window()->font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(c.text);
    const QRect text(textLeft, 0, std::max(0, textRight - textLeft), height());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QFontMetrics(bold).elidedText(window()->windowTitle(), Qt::ElideRight, text.width()));
}

// From the first move with the button held the window manager moves the
// window where the platform has such a move, as by its own caption; else the
// window follows the pointer itself.  Not from the press: a click whose
// release the manager has not seen by the time it takes the pointer would
// leave the window stuck to the pointer until the next click.  The manager
// moves it from where the pointer is when it takes over, so the window stays
// behind by that first move, a pixel or two when a person drags.
void TitleBar::mousePressEvent(QMouseEvent *e) {
    pressed_ = e->button() == Qt::LeftButton;
    movedBySystem_ = false;
    pressAt_ = e->globalPosition().toPoint();
    windowAt_ = window()->pos();
}

void TitleBar::mouseMoveEvent(QMouseEvent *e) {
    if (!pressed_ || movedBySystem_ || !(e->buttons() & Qt::LeftButton)) return;
    const QPoint to = windowAt_ + e->globalPosition().toPoint() - pressAt_;
    if (to == window()->pos()) return;
    if (QWindow *w = window()->windowHandle(); w && w->startSystemMove()) {
        movedBySystem_ = true;
        return;
    }
    window()->move(to);
}

void TitleBar::mouseReleaseEvent(QMouseEvent *) { pressed_ = false; }

} // namespace forms
