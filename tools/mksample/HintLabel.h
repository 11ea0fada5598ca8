#pragma once
#include "SampleTypes.h"

#include <QRect>
#include <QSize>
#include <QString>

// The hint label as hand-holding shows it, in pixels of the 800 x 600
// desktop the sample is drawn for, and the question panel beside it.
namespace sample::hint {

// The question panel where it opens: docked at the desktop's lower right
// corner, 4980 x 3630 twips.  It is a window of its own above the desktop,
// so a hint there is hidden until the examinee moves the panel.
inline constexpr QRect kQuestionPanel{800 - 332, 600 - 242, 332, 242};

// The caption the desktop shows: the hint (a typing step's answer when it
// has none) within the typing phrases of its action code.
QString caption(const Step &s);

// The label's size for `caption`, a little larger than the bold font draws
// it: a CJK character or full-width sign 15 pixels, any other character 8,
// a few pixels of margin, 20 pixels a line ("|" breaks the line).
QSize labelSize(const QString &caption);

} // namespace sample::hint
