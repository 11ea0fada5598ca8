/*
 * Turns a position within an exercise into a step-file line, file names and panel captions. The
 * functions hold no state; both unfinished lists share one loop and differ only in the test they
 * pass to it.
 */
#include "core/scene/StepNavigation.h"

#include "common/Numbers.h"
#include "core/scene/TextJoin.h"
#include "core/state/ModData.h"

#include <limits>

namespace ket::scene {

namespace {
constexpr int kQuestionSlots = 45;
constexpr int kQuestionListOffset = 50;
constexpr QStringView kDataFilePrefix = u"2888";
constexpr QStringView kUnfinishedHead = u"未完成的题目";

template <typename Unfinished>
QString unfinishedList(int questionCount, Unfinished unfinished) {
    // The heading is returned even when no question follows it, so a finished exercise still gets
    // a caption.
    QString s = kUnfinishedHead.toString();
    for (int i = 1; i <= questionCount; ++i)
        if (unfinished(i)) s += QStringLiteral(" ") + QString::number(i);
    return s;
}
} // namespace

std::int16_t stepLine(std::span<const std::int16_t> stepStart, int questionNo, int stepNo) {
    if (questionNo < 1 || questionNo > kQuestionSlots || questionNo >= static_cast<int>(stepStart.size())) return 0;
    const long line = static_cast<long>(stepStart[static_cast<size_t>(questionNo)]) + stepNo - 1;
    if (line < std::numeric_limits<std::int16_t>::min() || line > std::numeric_limits<std::int16_t>::max()) return 0;
    return static_cast<std::int16_t>(line);
}

ExerciseFiles exerciseFiles(const QString &bankPath, int fileBase, int setIndex, const QString &fileExt) {
    // File base 20 with set index 3 gives 23 for the steps and 73 for the question list.
    const int n = fileBase + setIndex;
    return {joined({bankPath, kDataFilePrefix, twoDigits(n), fileExt}),
            joined({bankPath, kDataFilePrefix, twoDigits(n + kQuestionListOffset), fileExt})};
}

QString unitTitle(int setIndex, int questionNo, int questionCount, bool completed) {
    // The set index counts from 0 here, so index 0 is shown as unit 1.
    return joined({u"第", QString::number(setIndex + 1), u"单元  第", QString::number(questionNo), u"/",
                   QString::number(questionCount), u"题", completed ? u"（已完成）" : u"（未完成）"});
}

QString reviewTitle(int questionNo, int questionCount) {
    return joined({u"错题复习  第", QString::number(questionNo), u"/", QString::number(questionCount), u"题"});
}

QString unfinishedByStatus(std::span<const std::int16_t> questionStatus, int questionCount) {
    return unfinishedList(questionCount, [&](int i) {
        // Entry i belongs to question i, leaving entry 0 unused; a question beyond the array is
        // left out of the list.
        return i < static_cast<int>(questionStatus.size()) && questionStatus[static_cast<size_t>(i)] != state::kCompleted;
    });
}

QString unfinishedByDoneFlag(std::span<const QString> doneFlag, int questionCount) {
    return unfinishedList(questionCount, [&](int i) {
        return i < static_cast<int>(doneFlag.size()) && doneFlag[static_cast<size_t>(i)] == kNotDoneFlag;
    });
}

int drivePlace(QStringView objectVariant) {
    if (objectVariant.size() != 1) return 0;
    // A letter not found gives -1, which the added 1 turns into 0; "E" at index 2 gives place 3.
    return static_cast<int>(QStringView(u"CDEFA").indexOf(objectVariant[0])) + 1;
}

bool keepsFirstLevelOpen(QStringView zhuCode) { return zhuCode == u"33" || zhuCode == u"34"; }

} // namespace ket::scene
