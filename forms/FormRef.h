#pragma once
// The one instance of a window, created on first access:
//   forms::FormRef<FrmTm> FrmTm_;
//   FrmTm_->LblBiao.setCaption(...);   // creates FrmTm and runs its load here
//   if (auto *tm = FrmTm_.ifExists()) tm->Hide();   // never creates
//   FrmTm_.Unload();                   // may be refused by the window
// An access during the window's own load returns the window under
// construction.  After an unload the next access creates a new window, whose
// load runs again.
#include "forms/Deferred.h"
#include "forms/Form.h"

#include <memory>

namespace forms {

// Every FormRef, so tests (and the program's end) can reach all windows.
class FormSlot {
public:
    FormSlot();
    virtual ~FormSlot();
    virtual Form *loadedForm() const = 0;
    // Drops the window without asking it (tests between cases).
    virtual void discard() = 0;
};

// At the program's very end (no application object any more) a window is
// left to the operating system instead of being destroyed.
void abandonAtExit(std::shared_ptr<void> what);

// The windows that exist at the moment.
std::vector<Form *> loadedForms();
// Tests: forgets every window without unload events and destroys them.
void discardAllForms();

template <class T>
class FormRef : public FormSlot {
public:
    FormRef() = default;
    ~FormRef() override {
        if (inst_) abandonAtExit(std::move(inst_));
    }
    FormRef(const FormRef &) = delete;
    FormRef &operator=(const FormRef &) = delete;

    T &get() {
        if (inst_) return *inst_;
        auto fresh = std::make_shared<T>();
        inst_ = fresh;
        fresh->onUnloaded = [this, raw = fresh.get()] {
            if (inst_.get() == raw) {
                destroyLater(inst_);
                inst_.reset();
            }
        };
        fresh->load();  // inside this access; re-entrant accesses see inst_
        return *fresh;  // kept alive by inst_ or, if the load unloaded it, by destroyLater
    }
    T *operator->() { return &get(); }
    T &operator*() { return get(); }

    T *ifExists() const { return inst_.get(); }
    bool exists() const { return inst_ != nullptr; }
    // True when there was no window or it unloaded; false when it refused.
    bool Unload() { return inst_ ? inst_->Unload() : true; }

    Form *loadedForm() const override { return inst_.get(); }
    void discard() override {
        if (!inst_) return;
        inst_->onUnloaded = nullptr;
        destroyLater(std::move(inst_));
        inst_.reset();
    }

private:
    std::shared_ptr<T> inst_;
};

} // namespace forms
