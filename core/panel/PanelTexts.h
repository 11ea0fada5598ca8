#pragma once
#include <QString>

// Texts of the question panel that its own routines compose: the paper
// title, the question shown from a question list line, and the countdown.
namespace ket::panel {

// ModuleName + "-第" + paper + "套 第" + question + "题" (paper from 1).
QString paperTitle(const QString &moduleName, int setIndex, int questionNo);

// What a question list line shows: from character 7 on its text, or, when
// that text begins with exactly "picture", the six-character picture id
// after it and no text.
struct QuestionContent {
    QString text;
    bool isPicture = false;
    QString pictureId;
};
QuestionContent questionContent(const QString &questionLine);

// "剩余" + minutes + "分钟".
QString timeLeftCaption(int minutesLeft);
// The bar of time used: (50 - minutes left) / 50 of the track, computed in
// single precision as the stored widths are.
double timeBarWidth(int minutesLeft, double trackWidth);

} // namespace ket::panel
