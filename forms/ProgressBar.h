#pragma once
// A horizontal progress bar: Min, Max, Value.
#include "forms/Control.h"

class QProgressBar;

namespace forms {

class ProgressBar : public Control {
public:
    explicit ProgressBar(Container *parent);

    double Min() const { return min_; }
    double Max() const { return max_; }
    double Value() const { return value_; }
    void setMin(double v);
    void setMax(double v);
    void setValue(double v);  // outside Min..Max: invalid property value

private:
    void drawValue();

    double min_ = 0, max_ = 100, value_ = 0;
};

} // namespace forms
