#include "forms/Buttons.h"

#include "forms/Form.h"
#include "forms/Guard.h"
#include "forms/Host.h"

#include <QApplication>
#include <QCheckBox>
#include <QPixmap>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <qdrawutil.h>

#include <functional>

namespace forms {

// --- CommandButton ---------------------------------------------------------

namespace {

// The old toolkit's focus rectangle: a dotted line four pixels inside the
// button, every other pixel inverted from the face beneath.
void drawFocusMark(QPainter &p, const QRect &button, const QColor &face) {
    const QRect r = button.adjusted(4, 4, -4, -4);
    if (r.width() < 2 || r.height() < 2) return;
    const QBrush dots(QColor(255 - face.red(), 255 - face.green(), 255 - face.blue()), Qt::Dense4Pattern);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), dots);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dots);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), dots);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), dots);
}

// A push button that a graphical button draws itself; a standard one is
// left to the style, but for its focus mark.
class ButtonWidget : public Host<QPushButton> {
public:
    ButtonWidget(EventSource *source, const QString &caption, QWidget *parent, std::function<bool(QPainter &)> paint)
        : Host<QPushButton>(source, caption, parent), paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        if (paint_(p)) return;
        // The style marks the focus only once the keyboard has moved it (and
        // in its own way); the old toolkit marks a focused button from the
        // moment it has the focus, however it came.
        QStyleOptionButton option;
        initStyleOption(&option);
        option.state &= ~QStyle::State_HasFocus;
        style()->drawControl(QStyle::CE_PushButton, &option, &p, this);
        if (hasFocus()) drawFocusMark(p, rect(), option.palette.color(QPalette::Button));
    }

private:
    std::function<bool(QPainter &)> paint_;
};

} // namespace

CommandButton::CommandButton(Container *parent, const QString &caption) : Control(parent) {
    auto *b = new ButtonWidget(this, caption, parentWidget(), [this](QPainter &p) { return paintGraphical(p); });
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

// The old toolkit's graphical button: its back colour as a flat fill inside
// the classic raised edge (sunken while held down), the picture above the
// caption.  The style's own button would shade the colour into a gradient,
// paler than the colour the button holds.
bool CommandButton::paintGraphical(QPainter &p) {
    if (style_ == 0) return false;
    auto *b = static_cast<QPushButton *>(widget());
    const QPalette &system = QApplication::palette();
    const bool down = b->isDown();
    p.fillRect(b->rect(), toQColor(back_));
    qDrawWinButton(&p, b->rect(), system, down);
    QRect inside = b->rect().adjusted(3, 3, -3, -3);
    if (down) inside.translate(1, 1);
    if (!b->icon().isNull()) {
        const QSize icon = b->iconSize();
        const QRect at(inside.left() + (inside.width() - icon.width()) / 2, inside.top(), icon.width(), icon.height());
        b->icon().paint(&p, at, Qt::AlignCenter, b->isEnabled() ? QIcon::Normal : QIcon::Disabled);
        inside.setTop(at.bottom() + 1);
    }
    p.setPen(textColour());
    p.setFont(b->font());
    p.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, b->text());
    if (b->hasFocus()) drawFocusMark(p, b->rect(), toQColor(back_));
    return true;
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
