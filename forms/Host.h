#pragma once
// The widget behind every window and control: a Qt widget class whose
// events go through routeEvent to the control's handlers.
#include "forms/Events.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <utility>

namespace forms {

template <class W>
class Host : public W {
public:
    template <class... A>
    explicit Host(EventSource *source, A &&...args) : W(std::forward<A>(args)...), source_(source) {
        this->setMouseTracking(true);
    }
    EventSource *source() const { return source_; }

protected:
    bool event(QEvent *e) override {
        return routeEvent(*source_, this, e, [this](QEvent *ev) { return W::event(ev); });
    }
    EventSource *source_;
};

// Scroll areas (lists, multi-line boxes) get their mouse through the viewport.
template <class W>
class ScrollHost : public Host<W> {
public:
    template <class... A>
    explicit ScrollHost(EventSource *source, A &&...args) : Host<W>(source, std::forward<A>(args)...) {
        this->viewport()->setMouseTracking(true);
    }

protected:
    bool viewportEvent(QEvent *e) override {
        return routeEvent(*this->source_, this->viewport(), e, [this](QEvent *ev) { return W::viewportEvent(ev); });
    }
};

} // namespace forms
