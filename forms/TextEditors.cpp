#include "forms/TextEditors.h"

#include "forms/TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>

namespace forms {

namespace {
// An input method's finished text goes in through KeyPress like typing; its
// unfinished text stays the widget's business.
template <class Base>
void composeThrough(TextBox *box, QInputMethodEvent *e, Base &&base) {
    const QString commit = e->commitString();
    if (commit.isEmpty()) {
        base(e);
        return;
    }
    QInputMethodEvent rest(e->preeditString(), e->attributes());
    rest.setCommitString(QString(), e->replacementStart(), e->replacementLength());
    base(&rest);
    box->typeText(commit);
}
} // namespace

// --- single line -----------------------------------------------------------

LineEditor::LineEditor(TextBox *box, QWidget *parent) : Host<QLineEdit>(box, parent), box_(box) {
    setMaxLength(32767);
    QObject::connect(this, &QLineEdit::textChanged, [box] { box->widgetTextChanged(); });
}

int LineEditor::selStart() const {
    const int s = selectionStart();
    return s < 0 ? cursorPosition() : s;
}

void LineEditor::keyPressEvent(QKeyEvent *e) {
    if (box_->keyTyped(e)) QLineEdit::keyPressEvent(e);
}

void LineEditor::inputMethodEvent(QInputMethodEvent *e) {
    composeThrough(box_, e, [this](QInputMethodEvent *ev) { QLineEdit::inputMethodEvent(ev); });
}

void LineEditor::dropEvent(QDropEvent *e) {
    if (!e->mimeData()->hasText() || isReadOnly()) {
        e->ignore();
        return;
    }
    setCursorPosition(cursorPositionAt(e->position().toPoint()));
    box_->typeText(e->mimeData()->text());
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

void LineEditor::mouseReleaseEvent(QMouseEvent *e) {
    QClipboard *cb = QApplication::clipboard();
    if (e->button() == Qt::MiddleButton && cb->supportsSelection() && !isReadOnly()) {
        setCursorPosition(cursorPositionAt(e->position().toPoint()));
        box_->typeText(cb->text(QClipboard::Selection));
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void LineEditor::contextMenuEvent(QContextMenuEvent *e) {
    QMenu *menu = createStandardContextMenu();
    // The menu's Paste comes through KeyPress as well.
    if (auto *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
        QObject::connect(paste, &QAction::triggered, [this] { box_->typeText(QApplication::clipboard()->text()); });
    }
    menu->exec(e->globalPos());
    delete menu;
}

// --- multi-line ------------------------------------------------------------

PlainEditor::PlainEditor(TextBox *box, QWidget *parent) : ScrollHost<QPlainTextEdit>(box, parent), box_(box) {
    setTabChangesFocus(true);
    QObject::connect(this, &QPlainTextEdit::textChanged, [box] { box->widgetTextChanged(); });
}

void PlainEditor::select(int start, int length) {
    QTextCursor c = textCursor();
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void PlainEditor::setAlignment(Qt::Alignment a) {
    QTextOption o = document()->defaultTextOption();
    o.setAlignment(a);
    document()->setDefaultTextOption(o);
}

void PlainEditor::keyPressEvent(QKeyEvent *e) {
    if (box_->keyTyped(e)) QPlainTextEdit::keyPressEvent(e);
}

void PlainEditor::inputMethodEvent(QInputMethodEvent *e) {
    composeThrough(box_, e, [this](QInputMethodEvent *ev) { QPlainTextEdit::inputMethodEvent(ev); });
}

void PlainEditor::insertFromMimeData(const QMimeData *source) {
    // Paste by menu, drop and middle button all arrive here.
    if (source && source->hasText()) box_->typeText(source->text());
}

} // namespace forms
