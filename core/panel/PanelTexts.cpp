/*
 * Composes the question panel's title and countdown texts, splits a question line into text or
 * picture id, and sizes the bar of used time.
 */
#include "core/panel/PanelTexts.h"

namespace ket::panel {

namespace {
constexpr int kTextStart = 6;  // 0-based: character 7
const QString kPictureMark = QStringLiteral("picture");
constexpr int kPictureIdLength = 6;
constexpr float kExamMinutes = 50;
} // namespace

QString paperTitle(const QString &moduleName, int setIndex, int questionNo) {
    return moduleName + QStringLiteral("-第") + QString::number(setIndex + 1) + QStringLiteral("套 第") +
           QString::number(questionNo) + QStringLiteral("题");
}

QuestionContent questionContent(const QString &questionLine) {
    QuestionContent c;
    // A line of six characters or fewer gives empty text and no picture.
    c.text = questionLine.mid(kTextStart);
    if (c.text.startsWith(kPictureMark, Qt::CaseSensitive)) {
        c.isPicture = true;
        c.pictureId = c.text.mid(kPictureMark.size(), kPictureIdLength);
        c.text.clear();
    }
    return c;
}

QString timeLeftCaption(int minutesLeft) {
    return QStringLiteral("剩余") + QString::number(minutesLeft) + QStringLiteral("分钟");
}

// With 20 minutes left and a track of 3000 the bar is 30 * 3000 / 50 = 1800 wide. Nothing is
// clamped: more than 50 minutes left gives a negative width.
double timeBarWidth(int minutesLeft, double trackWidth) {
    return (kExamMinutes - static_cast<float>(minutesLeft)) * static_cast<float>(trackWidth) / kExamMinutes;
}

} // namespace ket::panel
