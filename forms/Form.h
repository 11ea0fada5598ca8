#pragma once
// A window.  One class per window derives from Form, declares its controls
// as members (containers before what they contain) and overrides the
// lifecycle hooks:
//   class FrmAbout : public forms::Form {
//       forms::Label Label1{this};
//       void Form_Load() override;
//   };
// Place and size are twips of the outer window in screen coordinates.  The
// window is created by its FormRef on first access (see FormRef.h).
#include "forms/Colors.h"
#include "forms/Container.h"
#include "forms/Events.h"
#include "forms/Picture.h"

#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QEventLoop;
class QWidget;

namespace forms {

class CommandButton;
class Menu;
class Timer;
class FormWidget;

enum FormShowConstants { vbModeless = 0, vbModal = 1 };
enum WindowStateConstants { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
enum StartUpPositionConstants { vbStartUpManual = 0, vbStartUpOwner = 1, vbStartUpScreen = 2, vbStartUpWindowsDefault = 3 };
enum FormBorderStyleConstants { vbBSNone = 0, vbFixedSingle = 1, vbSizable = 2, vbFixedDialog = 3, vbFixedToolWindow = 4, vbSizableToolWindow = 5 };
// Why a window is asked whether it may unload (Form_QueryUnload's UnloadMode).
enum QueryUnloadConstants { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };
enum PopupMenuConstants { vbPopupMenuLeftAlign = 0, vbPopupMenuCenterAlign = 4, vbPopupMenuRightAlign = 8 };

class Form : public EventSource, public Container {
public:
    Form();
    ~Form() override;
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    // Runs Form_Load once; FormRef calls it inside the first access.
    void load();
    bool loaded() const { return loaded_; }

    // --- look and kind (set before the first Show; changes later re-show it)
    QString Caption() const;
    void setCaption(const QString &c);
    void setIcon(const forms::Picture &p);
    const forms::Picture &Picture() const { return picture_; }
    void setPicture(const forms::Picture &p);  // drawn at the top-left corner
    OleColor BackColor() const { return back_; }
    void setBackColor(OleColor c);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    void setControlBox(bool on);
    void setMinButton(bool on);
    void setMaxButton(bool on);
    void setShowInTaskbar(bool on);
    bool TopMost() const { return topMost_; }
    void setTopMost(bool on);  // keeps place and size
    int StartUpPosition = vbStartUpManual;
    bool KeyPreview = false;  // the window sees its controls' keys first
    int MousePointer() const { return pointer_; }
    void setMousePointer(int number);
    void setMouseIcon(const forms::Picture &p);
    bool Enabled() const;
    void setEnabled(bool on);

    // --- place (twips, outer size, screen coordinates)
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);
    // The size of the client area as a design gives it (the designer's
    // ClientWidth x ClientHeight): the outer size is that with the window's
    // border and caption.  Set it after the border style and the buttons; a
    // frame the window manager draws counts once the window shows.
    void setClientSize(double width, double height);
    int WindowState() const { return state_; }
    void setWindowState(int state);

    // --- showing
    bool Visible() const;
    void setVisible(bool on);
    // Modeless: shows and activates.  Modal: returns when the window is
    // hidden or unloaded (timers keep running meanwhile).
    void Show(int modal = vbModeless);
    void Hide();
    // Asks Form_QueryUnload and Form_Unload; false when one refused.  The
    // window disappears at once and is destroyed later; its FormRef forgets
    // it, so the next access creates a new one.  `mode` tells QueryUnload who
    // asks: the program (vbFormCode) or the user's close (vbFormControlMenu).
    bool Unload(int mode = vbFormCode);
    // Raises the window to the top without moving or resizing it.
    void raiseWindow(bool activate = true);
    void SetFocus();
    // Shows a menu at the pointer, or at (x, y) twips of the window's client
    // area; returns after the menu closed and any item's Click ran.
    void PopupMenu(Menu &menu, int flags = vbPopupMenuLeftAlign, std::optional<double> x = {},
                   std::optional<double> y = {});

    // --- Container / EventSource
    QWidget *clientWidget() const override;
    QWidget *widget() const override;
    QPoint clientOrigin() const override;
    Form *form() const override { return const_cast<Form *>(this); }
    Form *keyWindow() const override { return form(); }

    // Enter and Esc on any control of the window click its default and its
    // cancel button (a focused button takes Enter itself, on any window)
    // while that button can be used; the key then goes no further.  Set by
    // the buttons.
    bool takeDialogKey(int keyCode, int shift, EventSource &focused);
    void setDefaultButton(CommandButton *b, bool on);
    void setCancelButton(CommandButton *b, bool on);

    // Timers of the window die with it.
    void registerTimer(Timer *t);
    void unregisterTimer(Timer *t);
    // Set by FormRef: how the window leaves its accessor when unloaded.
    std::function<void()> onUnloaded;

    // Production modal loop (the dialog service calls it).
    void runModalLoop();

protected:
    virtual void Form_Load() {}
    // UnloadMode is vbFormCode for the program's own Unload and
    // vbFormControlMenu for the user's close (close box, Alt+F4, the window
    // manager).
    virtual void Form_QueryUnload(bool & /*cancel*/, int /*UnloadMode*/) {}
    virtual void Form_Unload(bool & /*cancel*/) {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}

private:
    friend class FormWidget;
    void applyFlags();
    bool drawsFrame() const;
    QMargins drawnFrame() const;
    void applyFrame();
    void changeKind(bool &field, bool on);
    void applyPlace();
    bool coversAsMaximised() const;
    void showWindow(bool activate);
    void widgetMoved();
    void widgetResized();
    void widgetActivated();
    bool widgetCloseRequested();
    QSize frameExtra() const;

    QPointer<QWidget> widget_;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool shownOnce_ = false;
    bool placedByCode_ = false;
    bool maximisedAtCreation_ = false;
    bool applying_ = false;
    int borderStyle_ = vbSizable;
    bool controlBox_ = true, minButton_ = true, maxButton_ = true, showInTaskbar_ = true, topMost_ = false;
    int state_ = vbNormal;
    int pointer_ = 0;
    forms::Picture mouseIcon_;
    double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    OleColor back_ = vbButtonFace;
    forms::Picture picture_;
    std::vector<Timer *> timers_;
    QEventLoop *modalLoop_ = nullptr;
    CommandButton *defaultButton_ = nullptr;
    CommandButton *cancelButton_ = nullptr;
};

// Activates a window as the old toolkit does: of the activations asked for
// in one turn of the event loop, the last one holds.
void requestActivation(QWidget *window);

} // namespace forms
