/*
 * Slots enter one shared list on construction and leave it on destruction, and the functions here
 * walk that list to collect or drop windows.
 */
#include "forms/FormRef.h"

#include <QCoreApplication>
#include <algorithm>

namespace forms {

namespace {
// A function-local static exists before the first slot registers, whatever order global slots in
// different source files are constructed in.
std::vector<FormSlot *> &allSlots() {
    static std::vector<FormSlot *> s;
    return s;
}
} // namespace

FormSlot::FormSlot() { allSlots().push_back(this); }

FormSlot::~FormSlot() {
    auto &s = allSlots();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

void abandonAtExit(std::shared_ptr<void> what) {
    if (QCoreApplication::instance()) return;  // destroyed normally when `what` goes
    new std::shared_ptr<void>(std::move(what));  // deliberately never freed
}

std::vector<Form *> loadedForms() {
    std::vector<Form *> out;
    for (FormSlot *s : allSlots())
        if (Form *f = s->loadedForm()) out.push_back(f);
    return out;
}

void discardAllForms() {
    for (FormSlot *s : allSlots()) s->discard();
    destroyPending();
}

} // namespace forms
