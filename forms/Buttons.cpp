#include "forms/Buttons.h"

#include "forms/Form.h"
#include "forms/Guard.h"
#include "forms/Host.h"

#include <QApplication>
#include <QCheckBox>
#include <QPixmap>
#include <QPushButton>

namespace forms {

// --- CommandButton ---------------------------------------------------------

CommandButton::CommandButton(Container *parent, const QString &caption) : Control(parent) {
    auto *b = new Host<QPushButton>(this, caption, parentWidget());
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, [this] { dispatch([this] { raise(Click); }); });
    attach(b, false);
}

QString CommandButton::Caption() const { return static_cast<QPushButton *>(widget())->text(); }

void CommandButton::setCaption(const QString &c) { static_cast<QPushButton *>(widget())->setText(c); }

void CommandButton::setStyle(int s) {
    style_ = checked(s, 0, 1, "Style");
    coloursChanged();
}

void CommandButton::setPicture(const forms::Picture &p) {
    auto *b = static_cast<QPushButton *>(widget());
    b->setIcon(p.isNull() ? QIcon() : QIcon(QPixmap::fromImage(p.image())));
    b->setIconSize(p.pixelSize());
}

void CommandButton::setValue(bool pressed) {
    if (pressed) raise(Click);
}

CommandButton::~CommandButton() {
    if (Form *f = form()) {
        if (default_) f->setDefaultButton(this, false);
        if (cancel_) f->setCancelButton(this, false);
    }
}

void CommandButton::setDefault(bool on) {
    default_ = on;
    static_cast<QPushButton *>(widget())->setDefault(on);
    if (Form *f = form()) f->setDefaultButton(this, on);
}

void CommandButton::setCancel(bool on) {
    cancel_ = on;
    if (Form *f = form()) f->setCancelButton(this, on);
}

void CommandButton::coloursChanged() {
    Control::coloursChanged();
    // Only a graphical button shows its own colour: a standard one has the
    // system's colours, not its container's.
    if (widget() && style_ == 0) {
        QPalette system = QApplication::palette();
        system.setResolveMask(~QPalette::ResolveMask(0));
        widget()->setPalette(system);
    }
}

// --- CheckBox --------------------------------------------------------------

CheckBox::CheckBox(Container *parent, const QString &caption) : Control(parent) {
    auto *c = new Host<QCheckBox>(this, caption, parentWidget());
    c->setAutoFillBackground(true);
    QObject::connect(c, &QCheckBox::stateChanged, [this](int s) { userToggled(s); });
    attach(c, false);
}

QString CheckBox::Caption() const { return static_cast<QCheckBox *>(widget())->text(); }

void CheckBox::setCaption(const QString &c) { static_cast<QCheckBox *>(widget())->setText(c); }

void CheckBox::setValue(int v) {
    if (v < vbUnchecked || v > vbGrayed) invalidPropertyValue(QStringLiteral("Value"));
    if (v == value_) return;
    value_ = v;
    settingFromCode_ = true;
    auto *c = static_cast<QCheckBox *>(widget());
    c->setTristate(v == vbGrayed);
    c->setCheckState(v == vbChecked ? Qt::Checked : v == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    settingFromCode_ = false;
    raise(Click);
}

void CheckBox::userToggled(int qtState) {
    if (settingFromCode_) return;
    value_ = qtState == Qt::Checked ? vbChecked : qtState == Qt::PartiallyChecked ? vbGrayed : vbUnchecked;
    dispatch([this] { raise(Click); });
}

} // namespace forms
