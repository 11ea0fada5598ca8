#pragma once
// Control arrays, indexed as the windows name them:
//   forms::ControlArray<forms::Label> LblZHU{forms::Bounds{1, 102}, this};
//   LblZHU[5].setCaption("");     // or LblZHU(5): created on first use
//   LblZHU.Load(7);               // creates it now (error 360 if it exists)
//   for (forms::Label &l : LblZHU) ...   // the elements that exist, by index
// With Bounds, an index outside them is "Control array element doesn't
// exist" (error 340) - what a guarded statement skips.  With Elements, the
// elements the window has from the start are made with the array (a menu's
// items then keep their place among the menu's other items).  Elements are
// created with the same arguments as the array (setContainer moves one
// elsewhere); Unload(i) destroys one later (it may be inside its own handler).
#include "forms/Deferred.h"
#include "forms/Guard.h"

#include <map>
#include <memory>
#include <optional>

namespace forms {

struct Bounds {
    int lower, upper;
};
struct Elements {
    int lower, upper;
};

template <class T>
class ControlArray {
public:
    template <class... A>
    explicit ControlArray(A... args) : make_([=] { return std::make_shared<T>(args...); }) {}
    template <class... A>
    explicit ControlArray(Bounds b, A... args) : bounds_(b), make_([=] { return std::make_shared<T>(args...); }) {}
    template <class... A>
    explicit ControlArray(Elements e, A... args) : make_([=] { return std::make_shared<T>(args...); }) {
        for (int i = e.lower; i <= e.upper; ++i) create(i);
    }
    ControlArray(const ControlArray &) = delete;
    ControlArray &operator=(const ControlArray &) = delete;

    T &operator[](int i) {
        if (auto it = items_.find(i); it != items_.end()) return *it->second;
        return create(i);
    }
    T &operator()(int i) { return (*this)[i]; }

    // The element if it exists; error 340 when it does not (never creates).
    T &at(int i) const {
        auto it = items_.find(i);
        if (it == items_.end()) missing(i);
        return *it->second;
    }
    T &Load(int i) {
        if (items_.count(i)) raiseError(360, QStringLiteral("Object already loaded: element %1").arg(i));
        return create(i);
    }
    void Unload(int i) {
        auto it = items_.find(i);
        if (it == items_.end()) missing(i);
        destroyLater(std::move(it->second));
        items_.erase(it);
    }
    bool exists(int i) const { return items_.count(i) != 0; }
    int Count() const { return static_cast<int>(items_.size()); }
    int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

    class iterator {
    public:
        using Inner = typename std::map<int, std::shared_ptr<T>>::const_iterator;
        explicit iterator(Inner it) : it_(it) {}
        T &operator*() const { return *it_->second; }
        T *operator->() const { return it_->second.get(); }
        iterator &operator++() {
            ++it_;
            return *this;
        }
        bool operator!=(const iterator &o) const { return it_ != o.it_; }
        bool operator==(const iterator &o) const { return it_ == o.it_; }

    private:
        Inner it_;
    };
    iterator begin() const { return iterator(items_.begin()); }
    iterator end() const { return iterator(items_.end()); }

private:
    [[noreturn]] static void missing(int i) {
        raiseError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(i));
    }

    T &create(int i) {
        if (i < 0 || (bounds_ && (i < bounds_->lower || i > bounds_->upper))) missing(i);
        std::shared_ptr<T> made = make_();
        T &item = *made;
        if constexpr (requires { item.Index = i; }) item.Index = i;
        // Menu items of an array sit together, in index order.
        if constexpr (requires(T & prev) { item.placeAfter(prev); }) {
            auto below = items_.lower_bound(i);
            if (below != items_.begin()) item.placeAfter(*std::prev(below)->second);
            else if (!items_.empty()) {
                item.placeAfter(*items_.begin()->second);
                items_.begin()->second->placeAfter(item);
            }
        }
        items_.emplace(i, std::move(made));
        return item;
    }

    std::optional<Bounds> bounds_;
    std::function<std::shared_ptr<T>()> make_;
    std::map<int, std::shared_ptr<T>> items_;
};

} // namespace forms
