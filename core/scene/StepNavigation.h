#pragma once
#include <QString>
#include <QStringView>
#include <cstdint>
#include <span>

// The arithmetic of moving through a question: which line of the step file
// holds a step, which files an exercise uses, and the texts the end record
// writes on the question panel.
namespace ket::scene {

// Line StepStart(q) + StepNo - 1 of the step file; 0 (which the line reader
// turns into the file's last line) when q lies outside 1-45 or the sum does
// not fit a 16-bit line number.
std::int16_t stepLine(std::span<const std::int16_t> stepStart, int questionNo, int stepNo);

struct ExerciseFiles {
    QString stepFile;
    QString questionList;
    bool operator==(const ExerciseFiles &) const = default;
};
// "2888" + two digits of FileBase + SetIndex (+ 50 for the question list).
// A mock paper P uses P and 50 + P, unit u 20 + u and 70 + u, the review
// (SetIndex -1) 19 and 69.
ExerciseFiles exerciseFiles(const QString &bankPath, int fileBase, int setIndex, const QString &fileExt);

// Panel title forms (q and count in decimal, no padding).
QString unitTitle(int setIndex, int questionNo, int questionCount, bool completed);
QString reviewTitle(int questionNo, int questionCount);
// "未完成的题目" and " " + i for every question 1..count not completed: by
// status (not 9) in exams and reviews, by done flag ("F") in unit study.
QString unfinishedByStatus(std::span<const std::int16_t> questionStatus, int questionCount);
QString unfinishedByDoneFlag(std::span<const QString> doneFlag, int questionCount);

inline constexpr QStringView kDoneFlag = u"T";
inline constexpr QStringView kNotDoneFlag = u"F";
inline constexpr QStringView kSuccessCaption = u"操作成功！";

// The place (1-5) of a My Computer drive letter in "CDEFA"; 0 for none.
int drivePlace(QStringView objectVariant);
// The Start menu's two cascades stay open through a menu reset.
bool keepsFirstLevelOpen(QStringView zhuCode);

} // namespace ket::scene
