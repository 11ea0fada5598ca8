/*
 * Maps a value between two floating-point bounds onto a QProgressBar with a fixed integer range,
 * so fractional bounds need no special care.
 */
#include "forms/ProgressBar.h"

#include "forms/Guard.h"
#include "forms/Host.h"

#include <QProgressBar>
#include <cmath>

namespace forms {

namespace {
constexpr int kSteps = 10000;  // the bar's resolution
}

ProgressBar::ProgressBar(Container *parent) : Control(parent) {
    auto *b = new Host<QProgressBar>(this, parentWidget());
    b->setTextVisible(false);
    b->setRange(0, kSteps);
    attach(b, false);
    drawValue();
}

void ProgressBar::setMin(double v) {
    // Equal bounds are refused too, because drawValue() divides by their difference.
    if (v >= max_) invalidPropertyValue(QStringLiteral("Min"));
    min_ = v;
    // The value follows a bound that passes it: at value 0, setMin(10) makes it 10.
    value_ = std::max(value_, min_);
    drawValue();
}

void ProgressBar::setMax(double v) {
    if (v <= min_) invalidPropertyValue(QStringLiteral("Max"));
    max_ = v;
    value_ = std::min(value_, max_);
    drawValue();
}

void ProgressBar::setValue(double v) {
    if (v < min_ || v > max_) invalidPropertyValue(QStringLiteral("Value"));
    value_ = v;
    drawValue();
}

void ProgressBar::drawValue() {
    // With bounds 0 and 100, value 25 becomes step 2500.
    static_cast<QProgressBar *>(widget())->setValue(static_cast<int>(std::lround((value_ - min_) / (max_ - min_) * kSteps)));
}

} // namespace forms
