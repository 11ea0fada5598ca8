#include "CommonSteps.h"

#include "core/scene/StepRecordBuilder.h"

namespace sample {

using namespace Qt::StringLiterals;

Step clickOk(const place::Sheet &sheet, const QString &back) {
    return {.action = u"0001"_s, .back = back, .target = place::box(sheet.ok()), .hint = u"单击“确定”按钮"_s};
}

Step clickYes(const QString &back) {
    // "是(Y)" is the message box's default button: Enter takes it, and so
    // does its access key.
    return {.action = u"0001"_s, .back = back, .target = place::box(place::kMessageYes),
            .slotB = ket::scene::keySlotText(0, 'Y') + ket::scene::keySlotText(0, 13), .hint = u"单击“是”按钮"_s};
}

QString handHoldingFrame(QStringView spot) { return ket::scene::actionSlotText(u'D', spot, 0, 0, 0, u'0'); }

} // namespace sample
