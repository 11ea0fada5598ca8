#pragma once
// Command buttons and check boxes.  A button's Click comes from a left
// click or the keyboard, and from setValue(true) in code.  A check box's
// Click comes whenever its Value changes, by the user or by setValue in
// code (inside the setter); setting the same Value again raises nothing.
#include "forms/Control.h"

class QPainter;

namespace forms {

enum ButtonStyleConstants { vbButtonStandard = 0, vbButtonGraphical = 1 };

class CommandButton : public Control {
public:
    explicit CommandButton(Container *parent, const QString &caption = {});

    QString Caption() const;
    void setCaption(const QString &c);
    // 0 standard, 1 graphical (shows BackColor and Picture).
    int Style() const { return style_; }
    void setStyle(int s);
    void setPicture(const forms::Picture &p);
    void setValue(bool pressed);  // true: clicks the button
    // The window's one default button (Enter) and one cancel button (Esc).
    bool Default() const { return default_; }
    void setDefault(bool on);
    bool Cancel() const { return cancel_; }
    void setCancel(bool on);
    ~CommandButton() override;

    ClickRule clickRule() const override { return ClickRule::None; }

protected:
    void coloursChanged() override;

private:
    bool paintGraphical(QPainter &p);

    int style_ = 0;
    bool default_ = false;
    bool cancel_ = false;
};

enum CheckBoxConstants { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class CheckBox : public Control {
public:
    explicit CheckBox(Container *parent, const QString &caption = {});

    QString Caption() const;
    void setCaption(const QString &c);
    int Value() const { return value_; }
    void setValue(int v);

    ClickRule clickRule() const override { return ClickRule::None; }

private:
    void userToggled(int qtState);

    int value_ = vbUnchecked;
    bool settingFromCode_ = false;
};

} // namespace forms
