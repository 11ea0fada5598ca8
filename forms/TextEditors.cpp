/*
 * Steers typed keys, input-method commits, drops, middle-button pastes and menu pastes away from
 * Qt's own insertion and into TextBox, which comes back through insert() with what KeyPress let
 * pass. A key event goes on to the Qt base class just when keyTyped returns true. Qt's textChanged
 * signal travels to widgetTextChanged, and so also reports edits that skip KeyPress, such as undo,
 * cut and delete.
 */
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
    // The commit text is taken out but the replacement range stays, so the widget still removes
    // what the input method wants replaced. This runs before typeText, so the unfinished text is
    // brought up to date before the new characters go in.
    rest.setCommitString(QString(), e->replacementStart(), e->replacementLength());
    base(&rest);
    box->typeText(commit);
}
} // namespace

// --- single line -----------------------------------------------------------

LineEditor::LineEditor(TextBox *box, QWidget *parent) : Host<QLineEdit>(box, parent), box_(box) {
    // This is the widget's own cap and would cut text set from code too, so the box's MaxLength is
    // not passed on here.
    setMaxLength(32767);
    QObject::connect(this, &QLineEdit::textChanged, [box] { box->widgetTextChanged(); });
}

int LineEditor::selStart() const {
    const int s = selectionStart();
    // selectionStart() is -1 when nothing is selected; the caret position stands in for it.
    return s < 0 ? cursorPosition() : s;
}

void LineEditor::keyPressEvent(QKeyEvent *e) {
    // A letter that keyTyped has already inserted must not reach QLineEdit, which would enter it a
    // second time.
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
    // Moving the caret also clears the selection, so the dropped text goes in at the drop point
    // and replaces nothing.
    setCursorPosition(cursorPositionAt(e->position().toPoint()));
    box_->typeText(e->mimeData()->text());
    // Reported as a copy, so a drag source that offered a move does not delete its text.
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

void LineEditor::mouseReleaseEvent(QMouseEvent *e) {
    QClipboard *cb = QApplication::clipboard();
    if (e->button() == Qt::MiddleButton && cb->supportsSelection() && !isReadOnly()) {
        setCursorPosition(cursorPositionAt(e->position().toPoint()));
        box_->typeText(cb->text(QClipboard::Selection));
        e->accept();
        // Returning here keeps QLineEdit from pasting the selection itself.
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void LineEditor::contextMenuEvent(QContextMenuEvent *e) {
    // Our own menu, as on the Chinese system, so that its Paste goes through
    // KeyPress like every other way in.
    QMenu menu;
    const bool editable = !isReadOnly();
    // While the characters are masked, Cut and Copy stay disabled, so the hidden text does not
    // reach the clipboard.
    const bool shown = echoMode() == QLineEdit::Normal;
    auto add = [&](const char *caption, bool enabled, std::function<void()> act) {
        QAction *a = menu.addAction(QString::fromUtf8(caption));
        a->setEnabled(enabled);
        QObject::connect(a, &QAction::triggered, std::move(act));
    };
    add("撤消(&U)", editable && isUndoAvailable(), [this] { undo(); });
    menu.addSeparator();
    add("剪切(&T)", editable && shown && hasSelectedText(), [this] { cut(); });
    add("复制(&C)", shown && hasSelectedText(), [this] { copy(); });
    add("粘贴(&P)", editable && !QApplication::clipboard()->text().isEmpty(),
        [this] { box_->typeText(QApplication::clipboard()->text()); });
    add("删除(&D)", editable && hasSelectedText(), [this] { del(); });
    menu.addSeparator();
    add("全选(&A)", !QLineEdit::text().isEmpty(), [this] { selectAll(); });
    menu.exec(e->globalPos());
}

// --- multi-line ------------------------------------------------------------

PlainEditor::PlainEditor(TextBox *box, QWidget *parent) : ScrollHost<QPlainTextEdit>(box, parent), box_(box) {
    setTabChangesFocus(true);
    QObject::connect(this, &QPlainTextEdit::textChanged, [box] { box->widgetTextChanged(); });
}

void PlainEditor::select(int start, int length) {
    QTextCursor c = textCursor();
    c.setPosition(start);
    // Keeping the anchor at start is what makes this a selection. The cursor is a copy, so it has
    // to be set back on the widget.
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void PlainEditor::setAlignment(Qt::Alignment a) {
    // QPlainTextEdit has no alignment setter of its own. Starting from the current option keeps
    // its other settings, such as wrapping.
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
