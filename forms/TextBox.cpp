/*
 * Puts a text property with CR LF line breaks on top of a Qt editor whose breaks are single LFs.
 * Code sets text through setFromCode; the user's input comes through keyTyped and typeText, which
 * meet in insertChecked. The text last reported is kept in last_, and Change is raised just when
 * Text() differs from it, while quiet_ holds back the editor's own signals during a change still
 * being put together. toVb and toWidget translate between the two ways of counting positions, so
 * an offset from one side needs them before it is used on the other.
 */
#include "forms/TextBox.h"

#include "forms/Detail.h"
#include "forms/Guard.h"
#include "forms/Keys.h"
#include "forms/Label.h"
#include "forms/TextEditors.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace forms {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

TextBox::TextBox(Container *parent, bool multiLine) : Control(parent), multiLine_(multiLine) {
    back_ = vbWindowBackground;
    fore_ = vbWindowText;
    if (multiLine) {
        auto *w = new PlainEditor(this, parentWidget());
        editor_ = w;
        attach(w, false);
    } else {
        auto *w = new LineEditor(this, parentWidget());
        editor_ = w;
        attach(w, false);
    }
    // Needs editor_ to be set already. On a multi-line box this replaces Qt's default of showing
    // the bars when needed.
    setScrollBars(0);
}

// --- text and selection ------------------------------------------------------

QString TextBox::Text() const {
    QString t = editor_->text();
    if (multiLine_) t.replace(QLatin1Char('\n'), kCrLf);
    return t;
}

QString TextBox::toScreen(const QString &t) const {
    if (!multiLine_) return t;
    QString s = t;
    // CR LF has to go first: if lone CRs were replaced before it, a pair would turn into two line
    // breaks.
    s.replace(kCrLf, QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// Adds one for each LF before the position: in "a\nb", widget position 2 becomes 3.
int TextBox::toVb(int widgetPos) const {
    if (!multiLine_) return widgetPos;
    const QString t = editor_->text();
    return widgetPos + static_cast<int>(QStringView(t).left(widgetPos).count(QLatin1Char('\n')));
}

// Steps forward while the next character still fits, so a position past the end stops at the end,
// and one between CR and LF falls back to before the break: in "a\nb", 3 gives 2 but 2 gives 1.
int TextBox::toWidget(int vbPos) const {
    if (!multiLine_) return vbPos;
    const QString t = editor_->text();
    int vb = 0, w = 0;
    while (w < t.size() && vb + (t[w] == QLatin1Char('\n') ? 2 : 1) <= vbPos) {
        vb += t[w] == QLatin1Char('\n') ? 2 : 1;
        ++w;
    }
    return w;
}

void TextBox::setFromCode(const std::function<void()> &change) {
    // A counter rather than a flag, since a KeyPress handler may set the text while typeText is
    // already holding signals back.
    ++quiet_;
    change();
    --quiet_;
    const QString now = Text();
    if (now == last_) return;
    last_ = now;
    raise(Change);  // inside the setter; a failure reaches the statement that set it
}

void TextBox::setText(const QString &t) {
    setFromCode([&] { editor_->setText(toScreen(t)); });
}

int TextBox::SelStart() const { return toVb(editor_->selStart()); }
int TextBox::SelLength() const { return toVb(editor_->selStart() + editor_->selLength()) - SelStart(); }

QString TextBox::SelText() const { return Text().mid(SelStart(), SelLength()); }

void TextBox::setSelStart(int v) {
    if (v < 0) invalidPropertyValue(QStringLiteral("SelStart"));
    // Drops the selection, so code that sets both must set SelStart before SelLength.
    editor_->select(toWidget(v), 0);
}

void TextBox::setSelLength(int v) {
    if (v < 0) invalidPropertyValue(QStringLiteral("SelLength"));
    const int start = editor_->selStart();
    // The end is found in Text() positions and then translated: in "ab\ncd" with SelStart 1, a
    // length of 3 ends at 4, which is widget position 3, and selects the "b" and the break.
    const int end = toWidget(SelStart() + v);
    editor_->select(start, end - start);
}

// --- properties --------------------------------------------------------------

void TextBox::setPasswordChar(const QString &c) {
    passwordChar_ = c.left(1);
    if (multiLine_) return;  // a multi-line box never masks
    auto *w = static_cast<LineEditor *>(editor_);
    w->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
    // The style sheet takes the character's code as a number, 42 for '*'.
    w->setStyleSheet(passwordChar_.isEmpty()
                         ? QString()
                         : QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(passwordChar_[0].unicode()));
}

void TextBox::setAlignment(int a) {
    alignment_ = checked(a, 0, 2, "Alignment");
    editor_->setAlignment(kQtAlignment[a]);
}

void TextBox::setLocked(bool on) {
    locked_ = on;
    editor_->setReadOnly(on);
}

void TextBox::setMaxLength(int n) {
    if (n < 0) invalidPropertyValue(QStringLiteral("MaxLength"));
    // Text already in the box is not cut, and setText does not look at the limit; insertChecked
    // applies it.
    maxLength_ = n;
}

void TextBox::setBorderStyle(int s) {
    borderStyle_ = checked(s, 0, 1, "BorderStyle");
    editor_->setBorder(s == 1);
}

void TextBox::setScrollBars(int s) {
    scrollBars_ = checked(s, 0, 3, "ScrollBars");
    if (!multiLine_) return;
    auto *w = static_cast<PlainEditor *>(editor_);
    w->setHorizontalScrollBarPolicy(s & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    w->setVerticalScrollBarPolicy(s & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Without a horizontal bar the lines wrap at the box's width.
    w->setLineWrapMode(s & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

// --- what the user enters ----------------------------------------------------

void TextBox::insertChecked(const QString &s) {
    if (locked_) return;
    QString piece = s;
    if (maxLength_ > 0) {
        // The selection is about to be replaced, so it does not count: with MaxLength 5, five
        // characters and two of them selected, room is 2.
        const int room = maxLength_ - (static_cast<int>(Text().size()) - SelLength());
        if (room <= 0) return;
        piece = piece.left(room);
    }
    editor_->insert(toScreen(piece));
}

void TextBox::typeText(const QString &chars) {
    if (locked_) return;
    ++quiet_;
    // The box keeps what was pasted, tabs and other control characters
    // included: a typed answer with a tab before it is not the answer.  Only
    // line breaks are dropped, by a box of one line.
    for (char32_t c : chars.toUcs4()) {
        if (c == U'\r' || (!multiLine_ && c == U'\n')) continue;  // CR LF counts once
        int ascii = c == U'\n' ? vbKeyReturn : static_cast<int>(c);
        dispatch([&] { ascii = raiseKeyPress(ascii); });
        if (ascii == 0) continue;
        const char32_t out = ascii == vbKeyReturn && multiLine_ ? U'\n' : static_cast<char32_t>(ascii);
        if (out != U'\r' && (multiLine_ || out != U'\n')) insertChecked(QString::fromUcs4(&out, 1));
    }
    --quiet_;
    widgetTextChanged();  // one Change for the whole insertion
}

bool TextBox::keyTyped(QKeyEvent *e) {
    const bool paste = e->matches(QKeySequence::Paste);
    const int ascii = keyAsciiOf(*e);
    auto pasteClipboard = [this] { typeText(QApplication::clipboard()->text()); };
    if (ascii == 0) {
        if (!paste) return true;
        pasteClipboard();
        return false;
    }
    int result = ascii;
    dispatch([&] { result = raiseKeyPress(ascii); });
    if (result == 0) return false;
    if (result == ascii && paste) {
        pasteClipboard();
        return false;
    }
    const bool newLine = multiLine_ && result == vbKeyReturn;
    if (result == ascii && ascii < 32 && !newLine) return true;  // Backspace, Ctrl+C...: the widget's own
    // A control code that the handler put in place of the key, other than a line break, enters
    // nothing.
    if (result >= 32 || newLine) {
        const char32_t c = newLine ? U'\n' : static_cast<char32_t>(result);
        insertChecked(QString::fromUcs4(&c, 1));
    }
    return false;
}

void TextBox::widgetTextChanged() {
    if (quiet_) return;
    const QString now = Text();
    // Qt emits textChanged for formatting as well, so the signal alone does not prove that the
    // text differs.
    if (now == last_) return;
    last_ = now;
    dispatch([this] { raise(Change); });
}

} // namespace forms
