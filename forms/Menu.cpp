/*
 * Keeps a tree of menu items in step with Qt actions and popups. An item built under a parent owns
 * a QAction that the parent's QMenu shows, and its trigger leads to Click; a menu built on a form
 * has no action. Each QMenu is created on first need.
 */
#include "forms/Menu.h"

#include "forms/Guard.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

namespace forms {

Menu::Menu(Form *, const QString &caption) : caption_(caption) {}

Menu::Menu(Menu *parent, const QString &caption) : parent_(parent), caption_(caption) {
    action_ = new QAction;
    showCaption();
    QObject::connect(action_, &QAction::triggered, [this] { trigger(); });
    parent_->items_.push_back(this);
    parent_->ensureQMenu()->addAction(action_);
}

Menu::~Menu() {
    // Items may outlive their menu; without a parent, their destructors leave the dead one alone.
    for (Menu *item : items_) item->parent_ = nullptr;
    // Must come before the action is deleted, as removeItem still uses it.
    if (parent_) parent_->removeItem(this);
    delete action_.data();
}

void Menu::removeItem(Menu *item) {
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    if (menu_ && item->action_) menu_->removeAction(item->action_);
}

QMenu *Menu::ensureQMenu() {
    if (!menu_) {
        menu_ = std::make_unique<QMenu>();
        // Hanging the popup on the item's own action makes it a submenu.
        if (action_) action_->setMenu(menu_.get());
    }
    return menu_.get();
}

void Menu::setCaption(const QString &c) {
    caption_ = c;
    showCaption();
}

// "-" makes the item a separator, which keeps "-" as its caption but shows a
// plain line: the style would draw a separator's text at its left.
void Menu::showCaption() {
    if (!action_) return;
    const bool separator = caption_ == QLatin1String("-");
    action_->setSeparator(separator);
    action_->setText(separator ? QString() : caption_);
}

void Menu::setVisible(bool on) {
    visible_ = on;
    if (action_) action_->setVisible(on);
}

void Menu::setEnabled(bool on) {
    enabled_ = on;
    if (action_) action_->setEnabled(on);
}

std::vector<Menu *> Menu::visibleItems() const {
    std::vector<Menu *> out;
    std::copy_if(items_.begin(), items_.end(), std::back_inserter(out), [](Menu *m) { return m->Visible(); });
    return out;
}

void Menu::raiseClick() {
    if (!Click) return;
    const Handler copy = Click;  // the handler may replace Click
    dispatch(copy);
}

void Menu::trigger() {
    if (enabled_) raiseClick();
}

QMenu *Menu::popup() {
    // Click comes first, so its handler can still change the items before the popup is returned.
    raiseClick();
    return ensureQMenu();
}

void Menu::placeAfter(Menu &previous) {
    if (!parent_ || previous.parent_ != parent_ || &previous == this) return;
    auto &list = parent_->items_;
    // Taking the item out before the search keeps the iterators valid. With items a, b, c, placing
    // c after a leaves a, b, finds b as the next one and gives a, c, b.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    const auto at = std::find(list.begin(), list.end(), &previous);
    const auto next = at == list.end() ? list.end() : std::next(at);
    QAction *before = next == list.end() ? nullptr : (*next)->action_.data();
    list.insert(next, this);
    QMenu *m = parent_->ensureQMenu();
    m->removeAction(action_);
    // A null `before` appends, which covers a previous item that is last.
    m->insertAction(before, action_);
}

} // namespace forms
