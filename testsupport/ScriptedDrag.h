#pragma once
#include "forms/Drag.h"

#include <QPoint>
#include <functional>
#include <vector>

namespace forms {

// A drag along given pointer offsets (pixels from where the press was);
// `step` runs after each move, e.g. to let a virtual clock tick.
class ScriptedDrag : public DragDriver {
public:
    std::vector<QPoint> path;
    std::function<void()> step;
    int runs = 0;
    void run(Form &window) override;
};

} // namespace forms
