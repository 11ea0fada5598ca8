/*
 * Lets TextBox drive a one-line and a multi-line Qt widget through one interface: calls go down
 * through TextEditor, and events come back up through box_. Where an override has the same name as
 * the Qt method it forwards to, the call is qualified, since an unqualified one would find the
 * override itself and recurse without end. Text handed to setText or insert goes in as it is;
 * KeyPress and MaxLength are TextBox's concern.
 */
#pragma once
// The two widgets behind a TextBox.  Each keeps Qt's own editing but sends
// every way text comes in through TextBox::keyTyped / typeText.
#include "forms/Host.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace forms {

class TextBox;

// What TextBox needs of its widget; positions and text in the widget's form
// (line breaks "\n").
class TextEditor {
public:
    virtual ~TextEditor() = default;
    virtual QWidget *asWidget() = 0;
    virtual QString text() const = 0;
    virtual void setText(const QString &t) = 0;
    virtual void insert(const QString &t) = 0;  // over the selection, as typing does
    virtual int selStart() const = 0;
    virtual int selLength() const = 0;
    virtual void select(int start, int length) = 0;
    virtual void setReadOnly(bool on) = 0;
    virtual void setAlignment(Qt::Alignment a) = 0;
    virtual void setBorder(bool on) = 0;
};

class LineEditor : public Host<QLineEdit>, public TextEditor {
public:
    LineEditor(TextBox *box, QWidget *parent);
    QWidget *asWidget() override { return this; }
    QString text() const override { return QLineEdit::text(); }
    void setText(const QString &t) override { QLineEdit::setText(t); }
    void insert(const QString &t) override { QLineEdit::insert(t); }
    int selStart() const override;
    int selLength() const override { return static_cast<int>(selectedText().size()); }
    // A length of 0 just places the caret, which TextBox::setSelStart relies on.
    void select(int start, int length) override { setSelection(start, length); }
    void setReadOnly(bool on) override { QLineEdit::setReadOnly(on); }
    // QLineEdit keeps both axes in one value, so a horizontal flag alone would lose the vertical
    // centring.
    void setAlignment(Qt::Alignment a) override { QLineEdit::setAlignment(a | Qt::AlignVCenter); }
    void setBorder(bool on) override { setFrame(on); }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    // Not owned. Signals and events call through it, so the box has to exist for as long as the
    // widget can receive them.
    TextBox *box_;
};

class PlainEditor : public ScrollHost<QPlainTextEdit>, public TextEditor {
public:
    PlainEditor(TextBox *box, QWidget *parent);
    QWidget *asWidget() override { return this; }
    QString text() const override { return toPlainText(); }
    void setText(const QString &t) override { setPlainText(t); }
    // Goes straight into the document and not by way of insertFromMimeData, so text that has
    // passed KeyPress is not sent to typeText again.
    void insert(const QString &t) override { insertPlainText(t); }
    int selStart() const override { return textCursor().selectionStart(); }
    int selLength() const override { return textCursor().selectionEnd() - textCursor().selectionStart(); }
    void select(int start, int length) override;
    void setReadOnly(bool on) override { QPlainTextEdit::setReadOnly(on); }
    void setAlignment(Qt::Alignment a) override;
    void setBorder(bool on) override { setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame); }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    TextBox *box_;
};

} // namespace forms
