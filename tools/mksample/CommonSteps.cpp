#include "CommonSteps.h"

namespace sample {

using namespace Qt::StringLiterals;

Step clickOk(const place::Sheet &sheet, const QString &back) {
    return {.action = u"0001"_s, .back = back, .target = place::box(sheet.ok()), .hint = u"单击“确定”按钮"_s};
}

Step clickYes(const QString &back) {
    return {.action = u"0001"_s, .back = back, .target = place::box(place::kMessageYes), .hint = u"单击“是”按钮"_s};
}

} // namespace sample
