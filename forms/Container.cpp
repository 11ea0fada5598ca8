/*
 * Keeps a non-owning list of controls; on destruction it clears each one's container pointer, so a
 * control outliving it won't call back into it.
 */
#include "forms/Container.h"

#include "forms/Control.h"

#include <algorithm>

namespace forms {

void Container::addChild(Control *c) { children_.push_back(c); }

void Container::removeChild(Control *c) { children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end()); }

void Container::relayoutChildren() {
    for (Control *c : children_) c->applyGeometry();
}

Container::~Container() {
    for (Control *c : children_) c->forgetContainer();
}

} // namespace forms
