#include "forms/Control.h"

#include "forms/Container.h"
#include "forms/Detail.h"
#include "forms/Form.h"
#include "forms/Guard.h"
#include "forms/Pointers.h"
#include "forms/Units.h"

#include <QApplication>
#include <QWidget>

namespace forms {

namespace {
const char *const kWindowless = "forms.windowless";

bool isWindowless(const QObject *o) { return o->property(kWindowless).toBool(); }

// Puts w at the front or back of its layer: windowless controls below all
// windowed ones.  Qt keeps the children list in stacking order, bottom first.
void placeInLayer(QWidget *w, bool windowless, bool front) {
    QWidget *lowestWindowed = nullptr;
    if (QWidget *parent = w->parentWidget()) {
        for (QObject *o : parent->children()) {
            auto *sibling = qobject_cast<QWidget *>(o);
            if (sibling && sibling != w && !sibling->isWindow() && !isWindowless(sibling)) {
                lowestWindowed = sibling;
                break;
            }
        }
    }
    if (windowless == front) {
        // Windowless to the front, or windowed to the back: just below the windowed ones.
        if (lowestWindowed) w->stackUnder(lowestWindowed);
        else w->raise();
    } else if (front) {
        w->raise();
    } else {
        w->lower();
    }
}
} // namespace

Control::Control(Container *parent) : container_(parent) {
    if (container_) container_->addChild(this);
}

Control::~Control() {
    if (container_) container_->removeChild(this);
    delete widget_.data();
}

void Control::attach(QWidget *w, bool windowless) {
    widget_ = w;
    windowless_ = windowless;
    w->setProperty(kWindowless, windowless);
    placeInLayer(w, windowless, true);
    coloursChanged();
    applyGeometry();
    w->setVisible(visible_);
}

QWidget *Control::parentWidget() const { return container_ ? container_->clientWidget() : nullptr; }

void Control::applyGeometry() {
    if (!widget_) return;
    const QPoint origin = container_ ? container_->clientOrigin() : QPoint();
    const QRect place = pixelRect(left_, top_, width_, height_).translated(origin);
    // Handlers move controls to where they are on every pointer move; Qt
    // would still do a share of its work for an unchanged place.
    if (place != widget_->geometry() || !widget_->testAttribute(Qt::WA_Moved) || !widget_->testAttribute(Qt::WA_Resized))
        widget_->setGeometry(place);
}

void Control::setLeft(double v) {
    left_ = v;
    applyGeometry();
}

void Control::setTop(double v) {
    top_ = v;
    applyGeometry();
}

void Control::setWidth(double v) {
    if (v < 0) invalidPropertyValue(QStringLiteral("Width"));
    width_ = v;
    applyGeometry();
}

void Control::setHeight(double v) {
    if (v < 0) invalidPropertyValue(QStringLiteral("Height"));
    height_ = v;
    applyGeometry();
}

void Control::Move(double left, double top) {
    left_ = left;
    top_ = top;
    applyGeometry();
}

void Control::Move(double left, double top, double width, double height) {
    if (width < 0 || height < 0) invalidPropertyValue(QStringLiteral("Move"));
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void Control::setPixelSize(QSize px) {
    const double width = twipsX(px.width()), height = twipsY(px.height());
    // A hover sets a picture of the same size on every move of the pointer.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void Control::setVisible(bool on) {
    visible_ = on;
    if (!widget_) return;
    if (!on) giveUpFocus();
    widget_->setVisible(on);
}

void Control::setEnabled(bool on) {
    enabled_ = on;
    if (!widget_) return;
    if (!on) giveUpFocus();
    widget_->setEnabled(on);
}

// A control that hides or goes grey keeps no keyboard focus: the keys go to
// its window, as on the old toolkit, not to a box no one can see.  Qt moves
// the focus off a hidden widget only when it is the application's focus
// widget; a box hidden while another window is the active one would stay
// its window's focus child, and Qt sends the window's keys to that child
// once the window is active again.
void Control::giveUpFocus() {
    QWidget *focus = widget_->window()->focusWidget();
    if (focus && (focus == widget_ || widget_->isAncestorOf(focus))) focus->clearFocus();
}

void Control::ZOrder(int position) {
    if (widget_) placeInLayer(widget_, windowless_, position == 0);
}

void Control::setToolTipText(const QString &t) {
    toolTip_ = t;
    if (widget_) widget_->setToolTip(t);
}

void Control::setMousePointer(int number) {
    if (!isPointerNumber(number))
        invalidPropertyValue(QStringLiteral("MousePointer"));
    pointer_ = number;
    applyPointer();
}

void Control::setMouseIcon(const Picture &p) {
    mouseIcon_ = p;
    applyPointer();
}

void Control::applyPointer() {
    if (!widget_) return;
    // A target box sets its pointer again on every move over it; making a
    // cursor from a picture each time is the costly part.
    if (applied_ && applied_->number == pointer_ && (pointer_ != vbCustom || applied_->icon.isSameAs(mouseIcon_)))
        return;
    applied_ = AppliedPointer{pointer_, mouseIcon_};
    showPointer(*widget_, pointer_, mouseIcon_);
}

void Control::changeFont(const std::function<void(QFont &)> &change) {
    if (!widget_) return;
    QFont f = widget_->font();
    change(f);
    widget_->setFont(f);
    fontChanged();
}

QString Control::FontName() const { return widget_ ? widget_->font().family() : QString(); }
double Control::FontSize() const { return widget_ ? widget_->font().pointSizeF() : 0; }
bool Control::FontBold() const { return widget_ && widget_->font().bold(); }
bool Control::FontItalic() const { return widget_ && widget_->font().italic(); }
bool Control::FontUnderline() const { return widget_ && widget_->font().underline(); }
void Control::setFontName(const QString &name) { changeFont([&](QFont &f) { f.setFamily(name); }); }
void Control::setFontBold(bool on) { changeFont([&](QFont &f) { f.setBold(on); }); }
void Control::setFontItalic(bool on) { changeFont([&](QFont &f) { f.setItalic(on); }); }
void Control::setFontUnderline(bool on) { changeFont([&](QFont &f) { f.setUnderline(on); }); }

void Control::setFontSize(double points) {
    if (points <= 0) invalidPropertyValue(QStringLiteral("FontSize"));
    changeFont([&](QFont &f) { f.setPointSizeF(points); });
}

void Control::setForeColor(OleColor c) {
    fore_ = c;
    coloursChanged();
}

void Control::setBackColor(OleColor c) {
    back_ = c;
    coloursChanged();
}

void Control::coloursChanged() {
    if (!widget_) return;
    QPalette pal = widget_->palette();
    const QColor fore = toQColor(fore_), back = toQColor(back_);
    const QPalette &system = QApplication::palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        pal.setColor(QPalette::Active, role, fore);
        pal.setColor(QPalette::Inactive, role, fore);
        // Disabled text is the system's grey whatever the control's colour;
        // set here, so that a control inside this one, which takes its
        // colours from its container, greys out as well.
        pal.setColor(QPalette::Disabled, role, system.color(QPalette::Disabled, role));
    }
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, back);
    widget_->setPalette(pal);
    widget_->update();
}

QColor Control::textColour() const {
    if (widget_ && !widget_->isEnabled()) return widget_->palette().color(QPalette::Disabled, QPalette::WindowText);
    return toQColor(fore_);
}

void Control::SetFocus() {
    if (!widget_ || windowless_ || !widget_->isVisible() || !widget_->isEnabled())
        raiseError(5, QStringLiteral("Invalid procedure call or argument: SetFocus"));
    requestActivation(widget_->window());
    widget_->setFocus(Qt::OtherFocusReason);
}

void Control::setContainer(Container *c) {
    if (!c || c == container_) return;
    if (container_) container_->removeChild(this);
    container_ = c;
    container_->addChild(this);
    if (widget_) {
        widget_->setParent(c->clientWidget());
        placeInLayer(widget_, windowless_, true);
        applyGeometry();
        widget_->setVisible(visible_);
    }
}

Form *Control::form() const { return container_ ? container_->form() : nullptr; }

EventSource *Control::previewSource() const {
    Form *f = form();
    return f && f->KeyPreview ? f : nullptr;
}

} // namespace forms
