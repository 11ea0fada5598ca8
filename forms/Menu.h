#pragma once
// Menus shown as popups (the program has no menu bars): a top-level menu of
// a window holds items, an item may hold items of its own (a submenu).
//   forms::Menu mIme{this, "输入法"};
//   forms::Menu mEng{&mIme, "英语（美国）"};
//   forms::ControlArray<forms::Menu> mCn{&mIme};   // Load(i) puts element i after element i-1
//   mEng.Click = [this] { mEng_Click(); };
//   PopupMenu(mIme);                          // from a handler of the window
// A caption "-" makes a separator.
#include "forms/Events.h"

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace forms {

class Form;

class Menu {
public:
    Menu(Form *owner, const QString &caption = {});
    Menu(Menu *parent, const QString &caption = {});
    ~Menu();
    Menu(const Menu &) = delete;
    Menu &operator=(const Menu &) = delete;

    Handler Click;
    int Index = -1;
    QString Tag;

    QString Caption() const { return caption_; }
    void setCaption(const QString &c);
    bool Visible() const { return visible_; }
    void setVisible(bool on);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);

    Menu *parentMenu() const { return parent_; }
    const std::vector<Menu *> &items() const { return items_; }
    // The items that show, in order.
    std::vector<Menu *> visibleItems() const;

    // Chooses the item: its Click runs as if clicked in the open menu.
    void trigger();
    // This menu's items as a Qt popup; raises this menu's Click first.
    QMenu *popup();
    // Control arrays: sits right after `previous` among its parent's items.
    void placeAfter(Menu &previous);

private:
    QMenu *ensureQMenu();
    void raiseClick();
    void removeItem(Menu *item);
    void showCaption();

    Menu *parent_ = nullptr;
    QString caption_;
    bool visible_ = true, enabled_ = true;
    QPointer<QAction> action_;
    std::unique_ptr<QMenu> menu_;
    std::vector<Menu *> items_;
};

} // namespace forms
