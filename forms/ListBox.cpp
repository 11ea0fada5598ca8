/*
 * Wraps a Qt list widget and turns its selection changes into Click. Changes made in code and by
 * the user reach the same Qt signal, so the methods that alter the list set settingFromCode_
 * around the Qt call, and userSelected stays silent meanwhile. Setting the index then raises its
 * own Click; adding and clearing raise none.
 */
#include "forms/ListBox.h"

#include "forms/Guard.h"
#include "forms/Host.h"

#include <QListWidget>

namespace forms {

ListBox::ListBox(Container *parent) : Control(parent) {
    back_ = vbWindowBackground;
    fore_ = vbWindowText;
    auto *l = new ScrollHost<QListWidget>(this, parentWidget());
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    // The chosen entry changes when the selection does: the current row moves
    // first, and a Click raised then would read no entry chosen yet.
    QObject::connect(l, &QListWidget::itemSelectionChanged, [this] { userSelected(); });
    attach(l, false);
}

QListWidget *ListBox::list() const { return static_cast<QListWidget *>(widget()); }

void ListBox::coloursChanged() {
    Control::coloursChanged();
    if (widget()) widget()->setAutoFillBackground(true);
}

// Both -1 and ListCount append; an index between inserts before that entry.
void ListBox::AddItem(const QString &item, int index) {
    if (index < -1 || index > ListCount()) invalidPropertyValue(QStringLiteral("AddItem"));
    settingFromCode_ = true;
    list()->insertItem(index < 0 ? ListCount() : index, item);
    settingFromCode_ = false;
}

void ListBox::Clear() {
    settingFromCode_ = true;
    list()->clear();
    settingFromCode_ = false;
}

QString ListBox::List(int index) const {
    // Past the end the list reads empty, as on Windows.
    const QListWidgetItem *it = index >= 0 ? list()->item(index) : nullptr;
    return it ? it->text() : QString();
}

int ListBox::ListCount() const { return list()->count(); }

int ListBox::ListIndex() const {
    const int row = list()->currentRow();
    // Qt can have a current row that is not selected, which counts as no choice here.
    return row >= 0 && list()->item(row)->isSelected() ? row : -1;
}

void ListBox::setListIndex(int index) {
    if (index < -1 || index >= ListCount()) invalidPropertyValue(QStringLiteral("ListIndex"));
    settingFromCode_ = true;
    if (index < 0) {
        list()->setCurrentRow(-1);
        list()->clearSelection();
    } else {
        list()->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    settingFromCode_ = false;
    // Raised directly because Qt signals nothing when the index stays the same. The flag is
    // already down, so the handler sees the new index and normal signalling.
    raise(Click);
}

QString ListBox::Text() const { return List(ListIndex()); }

void ListBox::userSelected() {
    if (!settingFromCode_) dispatch([this] { raise(Click); });
}

} // namespace forms
