#pragma once
#include "Places.h"
#include "SampleTypes.h"

// Steps that many questions end with.
namespace sample {

// A click on a property sheet's OK button; the background stays.
Step clickOk(const place::Sheet &sheet, const QString &back = QStringLiteral("888888"));
// A click on "是" of the message box drawn on `back`.
Step clickYes(const QString &back);
// The slot that frames `spot` in hand-holding where a double click is
// expected: a double-click slot draws no frame, a "D" slot naming the same
// spot does, and with no menu row it completes nothing.
QString handHoldingFrame(QStringView spot);

} // namespace sample
