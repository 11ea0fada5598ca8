#pragma once
// What holds controls: a window, a picture box or a frame.  Controls placed
// in it measure from its client area (inside its border).
#include <QPoint>
#include <vector>

class QWidget;

namespace forms {

class Control;
class Form;

class Container {
public:
    virtual ~Container();
    virtual QWidget *clientWidget() const = 0;
    virtual QPoint clientOrigin() const { return {}; }
    virtual Form *form() const = 0;

    // Bookkeeping of the controls inside, so a border change moves them.
    void addChild(Control *c);
    void removeChild(Control *c);
    void relayoutChildren();

private:
    std::vector<Control *> children_;
};

} // namespace forms
