#pragma once
// A text box, single-line or (fixed at creation) multi-line.  Text keeps
// its line breaks as CR LF, and SelStart/SelLength count them as two
// characters.  Every character that gets in - typed, pasted by key or menu
// or middle button, dropped, composed by an input method - passes KeyPress
// first, which may change it or cancel it (KeyAscii 0); Ctrl+V itself
// arrives as KeyAscii 22, so cancelling it cancels the paste.  MaxLength
// limits what the user enters.  Change is raised when the text really
// changes: inside setText for code, once per user edit.
#include "forms/Control.h"

class QKeyEvent;

namespace forms {

enum ScrollBarConstants { vbSBNone = 0, vbHorizontal = 1, vbVertical = 2, vbBoth = 3 };

class TextEditor;

class TextBox : public Control {
public:
    explicit TextBox(Container *parent, bool multiLine = false);

    QString Text() const;
    void setText(const QString &t);
    int SelStart() const;
    void setSelStart(int v);
    int SelLength() const;
    void setSelLength(int v);
    QString SelText() const;
    QString PasswordChar() const { return passwordChar_; }
    void setPasswordChar(const QString &c);
    bool MultiLine() const { return multiLine_; }
    int Alignment() const { return alignment_; }
    void setAlignment(int a);
    bool Locked() const { return locked_; }
    void setLocked(bool on);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int n);  // 0: no limit
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    int ScrollBars() const { return scrollBars_; }  // multi-line only
    void setScrollBars(int s);

    bool typesText() const override { return true; }

    // The widget's ways in.  typeText passes each character through KeyPress
    // (a paste, a drop, an input method's text); keyTyped handles one key and
    // says whether the widget should go on with its own handling.
    void typeText(const QString &chars);
    bool keyTyped(QKeyEvent *e);
    void widgetTextChanged();

private:
    void insertChecked(const QString &s);
    QString toScreen(const QString &t) const;  // CR LF -> the widget's line breaks
    int toVb(int widgetPos) const;
    int toWidget(int vbPos) const;
    void setFromCode(const std::function<void()> &change);

    TextEditor *editor_ = nullptr;
    bool multiLine_;
    QString last_;
    QString passwordChar_;
    int alignment_ = 0, maxLength_ = 0, borderStyle_ = 1, scrollBars_ = 0;
    bool locked_ = false;
    int quiet_ = 0;  // text changes that raise no Change of their own
};

} // namespace forms
