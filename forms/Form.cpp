#include "forms/Form.h"

#include "forms/Buttons.h"
#include "forms/Deferred.h"
#include "forms/Detail.h"
#include "forms/Dialogs.h"
#include "forms/DrawnFrame.h"
#include "forms/Keys.h"
#include "forms/FormWidget.h"
#include "forms/Guard.h"
#include "forms/Menu.h"
#include "forms/Pointers.h"
#include "forms/Stacking.h"
#include "forms/Timer.h"
#include "forms/Units.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace forms {

// Under a window manager an activation is a request that it carries out in
// its own time, and two requests in one turn (the panel's raise, then the
// desktop's) may end with the first window active: the keys then go to the
// wrong window.  The old toolkit's activations take effect at once, so the
// last one wins; here the requests of one turn make one, the last.
void requestActivation(QWidget *w) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        w->activateWindow();
        return;
    }
    static QPointer<QWidget> pending;
    const bool scheduled = !pending.isNull();
    pending = w;
    if (scheduled) return;
    QTimer::singleShot(0, w, [] {
        QWidget *last = pending;
        pending = nullptr;
        if (last && last->isVisible()) last->activateWindow();
    });
}

Form::Form() : widget_(new FormWidget(this)) {}

Form::~Form() {
    for (Timer *t : timers_) {
        t->kill();
        t->forgetForm();
    }
    if (modalLoop_) modalLoop_->quit();
    delete widget_.data();
}

void Form::load() {
    if (loaded_) return;
    loaded_ = true;
    Form_Load();
}

QWidget *Form::clientWidget() const { return widget_; }
QWidget *Form::widget() const { return widget_; }

// Controls, the window's own mouse and its picture measure from inside the
// frame the forms layer draws.
QMargins Form::drawnFrame() const {
    return widget_ ? static_cast<FormWidget *>(widget_.data())->drawnFrame() : QMargins();
}

QPoint Form::clientOrigin() const { return {drawnFrame().left(), drawnFrame().top()}; }

// --- look and kind ---------------------------------------------------------

QString Form::Caption() const { return widget_ ? widget_->windowTitle() : QString(); }

void Form::setCaption(const QString &c) {
    if (widget_) widget_->setWindowTitle(c);
}

void Form::setIcon(const forms::Picture &p) {
    if (widget_) widget_->setWindowIcon(QIcon(QPixmap::fromImage(p.image())));
}

void Form::setPicture(const forms::Picture &p) {
    picture_ = p;
    if (widget_) widget_->update();
}

void Form::setBackColor(OleColor c) {
    back_ = c;
    if (widget_) widget_->update();
}

void Form::setBorderStyle(int style) {
    borderStyle_ = checked(style, vbBSNone, vbSizableToolWindow, "BorderStyle");
    applyFrame();
    if (shownOnce_) applyFlags();
}

// What kind of window it is shows after the next show, or at once when shown.
void Form::changeKind(bool &field, bool on) {
    field = on;
    applyFrame();
    if (shownOnce_) applyFlags();
}

// Window managers draw minimise, maximise and close on a framed window
// whatever it asks for (openbox does); a window with fewer title-bar buttons
// draws its frame itself, so it shows exactly its own everywhere.
bool Form::drawsFrame() const { return borderStyle_ != vbBSNone && !(controlBox_ && minButton_ && maxButton_); }

void Form::applyFrame() {
    if (!widget_) return;
    const QPoint origin = clientOrigin();
    static_cast<FormWidget *>(widget_.data())->setDrawnFrame(drawsFrame(), borderStyle_, controlBox_);
    if (clientOrigin() != origin) relayoutChildren();
}

void Form::setControlBox(bool on) { changeKind(controlBox_, on); }

void Form::setMinButton(bool on) { changeKind(minButton_, on); }

void Form::setMaxButton(bool on) { changeKind(maxButton_, on); }

void Form::setShowInTaskbar(bool on) { changeKind(showInTaskbar_, on); }

void Form::setTopMost(bool on) { changeKind(topMost_, on); }

void Form::applyFlags() {
    if (!widget_) return;
    const bool tool = !showInTaskbar_ || borderStyle_ == vbFixedToolWindow || borderStyle_ == vbSizableToolWindow;
    Qt::WindowFlags f = tool ? Qt::Tool : Qt::Window;
    if (borderStyle_ == vbBSNone || drawsFrame()) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (controlBox_) {
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (minButton_) f |= Qt::WindowMinimizeButtonHint;
            if (maxButton_) f |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (topMost_) f |= Qt::WindowStaysOnTopHint;
    if (widget_->windowFlags() == f) return;
    const bool wasVisible = widget_->isVisible();
    widget_->setWindowFlags(f);  // hides a shown window
    applyPlace();
    if (wasVisible) {
        widget_->setAttribute(Qt::WA_ShowWithoutActivating, true);
        widget_->show();
        widget_->setAttribute(Qt::WA_ShowWithoutActivating, false);
        restackAbove(widget_, false);
    }
}

void Form::setMousePointer(int number) {
    if (!isPointerNumber(number))
        invalidPropertyValue(QStringLiteral("MousePointer"));
    pointer_ = number;
    if (!widget_) return;
    showPointer(*widget_, number, mouseIcon_);
}

void Form::setMouseIcon(const forms::Picture &p) {
    mouseIcon_ = p;
    setMousePointer(pointer_);
}

bool Form::Enabled() const { return widget_ && widget_->isEnabled(); }

void Form::setEnabled(bool on) {
    if (widget_) widget_->setEnabled(on);
}

// --- place -----------------------------------------------------------------

// The window manager's frame, known once the window shows.
QSize Form::frameExtra() const {
    if (!widget_ || borderStyle_ == vbBSNone || drawsFrame() || !widget_->isVisible()) return QSize(0, 0);
    return widget_->frameGeometry().size() - widget_->size();
}

double Form::Left() const { return state_ == vbMaximized ? 0 : left_; }
double Form::Top() const { return state_ == vbMaximized ? 0 : top_; }
double Form::Width() const { return state_ == vbMaximized ? screen().Width : width_; }
double Form::Height() const { return state_ == vbMaximized ? screen().Height : height_; }

// A maximised or minimised window keeps what is set for its normal place.
void Form::setLeft(double v) { Move(v, top_); }
void Form::setTop(double v) { Move(left_, v); }
void Form::setWidth(double v) { Move(left_, top_, v, height_); }
void Form::setHeight(double v) { Move(left_, top_, width_, v); }

void Form::Move(double left, double top) { Move(left, top, width_, height_); }

void Form::setClientSize(double width, double height) {
    const QMargins frame = drawnFrame();
    const QSize extra = frameExtra() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    Move(left_, top_, width + twipsX(extra.width()), height + twipsY(extra.height()));
}

void Form::Move(double left, double top, double width, double height) {
    if (width < 0 || height < 0) invalidPropertyValue(QStringLiteral("Move"));
    if (left != left_ || top != top_) placedByCode_ = true;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (state_ == vbNormal) applyPlace();
}

void Form::setWindowState(int state) {
    state_ = checked(state, vbNormal, vbMaximized, "WindowState");
    // A window maximised before it ever showed has no normal place of its
    // own yet: its first restore gives it its design size, centred, as the
    // old toolkit does (what was moved meanwhile does not count).
    if (state_ == vbMaximized && !shownOnce_) maximisedAtCreation_ = true;
    if (state_ == vbNormal && maximisedAtCreation_) {
        maximisedAtCreation_ = false;
        left_ = (screen().Width - width_) / 2;
        top_ = (screen().Height - height_) / 2;
    }
    if (widget_ && widget_->isVisible()) applyPlace();
}

void Form::applyPlace() {
    if (!widget_) return;
    applying_ = true;
    if (state_ == vbMinimized) {
        widget_->setWindowState(Qt::WindowMinimized);
    } else if (state_ == vbMaximized && borderStyle_ != vbBSNone) {
        widget_->setWindowState(Qt::WindowMaximized);
    } else {
        // A borderless maximised window simply covers the screen, with or
        // without a window manager.
        const QRect outer = state_ == vbMaximized ? QRect(0, 0, pixelsX(screen().Width), pixelsY(screen().Height))
                                                  : pixelRect(left_, top_, width_, height_);
        // A window manager takes a borderless window the size of the screen
        // for an old-style full-screen one and, while it is active, stacks it
        // above the windows that stay on top; told that it is maximised, it
        // keeps it among the ordinary windows.
        if (borderStyle_ == vbBSNone && widget_->screen() && outer == widget_->screen()->geometry()) {
            if (!widget_->isMaximized()) widget_->setGeometry(outer);  // where it maps, before the manager acts
            widget_->setWindowState(Qt::WindowMaximized);
            applying_ = false;
            return;
        }
        widget_->setWindowState(Qt::WindowNoState);
        const QSize client = (outer.size() - frameExtra()).expandedTo(QSize(0, 0));
        widget_->move(outer.topLeft());
        const bool fixed = borderStyle_ == vbFixedSingle || borderStyle_ == vbFixedDialog || borderStyle_ == vbFixedToolWindow;
        if (fixed) {
            widget_->setFixedSize(client);
        } else {
            widget_->setMinimumSize(0, 0);
            widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            widget_->resize(client);
        }
    }
    applying_ = false;
}

// A window covering the screen is the manager's to place while maximised
// (see applyPlace): what it reports on the way is not a move by the user.
bool Form::coversAsMaximised() const { return borderStyle_ == vbBSNone && widget_->isMaximized(); }

void Form::widgetMoved() {
    if (applying_ || state_ != vbNormal || !widget_ || coversAsMaximised()) return;
    // The user or the window manager moved the window: take its place.
    const QPoint at = widget_->pos();
    if (at.x() != pixelsX(left_)) left_ = twipsX(at.x());
    if (at.y() != pixelsY(top_)) top_ = twipsY(at.y());
}

void Form::widgetResized() {
    if (!widget_) return;
    if (!applying_ && state_ == vbNormal && !coversAsMaximised()) {
        const QSize outer = widget_->size() + frameExtra();
        if (outer.width() != pixelRect(left_, top_, width_, height_).width()) width_ = twipsX(outer.width());
        if (outer.height() != pixelRect(left_, top_, width_, height_).height()) height_ = twipsY(outer.height());
    }
    if (loaded_) dispatch([this] { Form_Resize(); });
}

void Form::widgetActivated() {
    if (loaded_) dispatch([this] { Form_Activate(); });
}

bool Form::widgetCloseRequested() {
    // A window without a close box (no control box, or no border at all)
    // never closes at the user's request: Alt+F4 is a key the desktop's
    // tasks expect, and a dialog without a close box is left by its buttons.
    if (!controlBox_ || borderStyle_ == vbBSNone) return false;
    bool unloaded = false;
    dispatch([&] { unloaded = Unload(vbFormControlMenu); });
    return unloaded;
}

// --- default and cancel buttons -------------------------------------------

namespace {

// One button of each kind a window: a new one takes the place of the old.
void replaceButton(CommandButton *&slot, CommandButton *b, bool on, void (CommandButton::*clear)(bool)) {
    if (on) {
        if (slot && slot != b) (slot->*clear)(false);
        slot = b;
    } else if (slot == b) {
        slot = nullptr;
    }
}

bool usable(const CommandButton &b) { return b.widget() && b.widget()->isVisible() && b.widget()->isEnabled(); }

} // namespace

void Form::setDefaultButton(CommandButton *b, bool on) { replaceButton(defaultButton_, b, on, &CommandButton::setDefault); }

void Form::setCancelButton(CommandButton *b, bool on) { replaceButton(cancelButton_, b, on, &CommandButton::setCancel); }

bool Form::takeDialogKey(int keyCode, int shift, EventSource &focused) {
    if (shift & (vbCtrlMask | vbAltMask)) return false;
    CommandButton *button = nullptr;
    if (keyCode == vbKeyEscape) {
        button = cancelButton_;
    } else if (keyCode == vbKeyReturn) {
        // A button that holds the focus is the default one while it has it,
        // also on a window that has none of its own.
        auto *focusedButton = dynamic_cast<CommandButton *>(&focused);
        button = focusedButton ? focusedButton : defaultButton_;
    }
    if (!button || !usable(*button)) return false;
    dispatch([button] { button->raise(button->Click); });
    return true;
}

// --- showing ---------------------------------------------------------------

bool Form::Visible() const { return widget_ && widget_->isVisible(); }

void Form::setVisible(bool on) {
    if (on) showWindow(true);
    else Hide();
}

void Form::showWindow(bool activate) {
    if (!widget_ || unloaded_) return;
    load();  // showing loads a window that was never loaded
    if (!shownOnce_) {
        shownOnce_ = true;
        if ((StartUpPosition == vbStartUpScreen || StartUpPosition == vbStartUpOwner) && !placedByCode_) {
            left_ = (screen().Width - width_) / 2;
            top_ = (screen().Height - height_) / 2;
        }
    }
    applyFlags();
    applyPlace();
    widget_->show();
    if (activate) {
        raiseOnScreen(*widget_);
        requestActivation(widget_);
    }
    restackAbove(widget_, activate);
}

void Form::Show(int modal) {
    if (modal == vbModal) {
        // The modal run may unload this window; it must outlive the run,
        // since the line after it still touches it.
        HandlerScope scope;
        if (widget_) widget_->setWindowModality(Qt::ApplicationModal);
        showWindow(true);
        dialogs().runModal(*this);
        if (widget_) widget_->setWindowModality(Qt::NonModal);
        return;
    }
    showWindow(true);
}

void Form::runModalLoop() {
    if (!Visible()) return;
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec();
    modalLoop_ = nullptr;
}

void Form::Hide() {
    if (widget_) widget_->hide();
    if (modalLoop_) modalLoop_->quit();
}

bool Form::Unload(int mode) {
    if (unloaded_) return true;
    bool cancel = false;
    Form_QueryUnload(cancel, mode);
    if (cancel) return false;
    Form_Unload(cancel);
    if (cancel) return false;
    unloaded_ = true;
    for (Timer *t : timers_) t->kill();
    Hide();
    if (onUnloaded) {
        auto leave = std::move(onUnloaded);
        onUnloaded = nullptr;
        leave();
    }
    return true;
}

void Form::raiseWindow(bool activate) {
    if (!widget_) return;
    raiseOnScreen(*widget_);
    restackAbove(widget_);
    if (activate) requestActivation(widget_);
}

void Form::SetFocus() {
    if (!Visible() || !Enabled()) raiseError(5, QStringLiteral("Invalid procedure call or argument: SetFocus"));
    requestActivation(widget_);
}

void Form::PopupMenu(Menu &menu, int flags, std::optional<double> x, std::optional<double> y) {
    QPoint at = QCursor::pos();
    if (widget_ && (x || y)) {
        const QPoint client = widget_->mapFromGlobal(at) - clientOrigin();
        const QPoint local(x ? pixelsX(*x) : client.x(), y ? pixelsY(*y) : client.y());
        at = widget_->mapToGlobal(local + clientOrigin());
    }
    dialogs().popupMenu(menu, at, flags);
}

void Form::registerTimer(Timer *t) { timers_.push_back(t); }

void Form::unregisterTimer(Timer *t) { timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end()); }

} // namespace forms
