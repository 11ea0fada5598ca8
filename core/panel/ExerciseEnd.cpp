/*
 * Builds and writes the records left by a finished exercise: the progress table with one unit's
 * line replaced, and the wrong-question list without the questions now completed. The text is
 * composed by functions that touch no file, and the save functions wrap them with the reading and
 * writing.
 */
#include "core/panel/ExerciseEnd.h"

#include "common/TextFile.h"
#include "core/frontend/DataFiles.h"
#include "core/frontend/GuardedRead.h"

#include <algorithm>

namespace ket::panel {

namespace {
constexpr int kCodeLength = 4;
}

QString doneFlagsLine(const QuestionFlags &doneFlag, int questionCount) {
    QString line;
    const int last = std::min(questionCount, state::kMaxQuestions);
    // Entry 0 is skipped, since questions count from 1.
    for (int q = 1; q <= last; ++q) line += doneFlag[static_cast<size_t>(q)];
    return line;
}

QStringList progressAfterStudy(const QStringList &linesRead, int setIndex, const QString &unitLine, int unitCount) {
    QStringList table = linesRead.mid(0, kProgressTableLines);
    while (table.size() < kProgressTableLines) table << QString();
    if (setIndex >= 0 && setIndex < kProgressTableLines) table[setIndex] = unitLine;
    // The cut comes after the replacement, so with unitCount 3 a new line at setIndex 5 is
    // dropped.
    return table.mid(0, std::clamp(unitCount, 0, kProgressTableLines));
}

void saveUnitProgress(const QString &programDir, int setIndex, const QString &unitLine, int unitCount) {
    const QString path = unitProgressFile(programDir);
    // Must be read before writeLines replaces the same file, or the other units' lines would be
    // lost.
    const QStringList read = readLinesOrNone(path, kProgressTableLines);
    writeLines(path, progressAfterStudy(read, setIndex, unitLine, unitCount));
}

QString prunedWrongList(const QString &codes, const QuestionStatuses &status) {
    QString kept;
    const int count = static_cast<int>(codes.size()) / kCodeLength;
    for (int i = 1; i <= count; ++i) {
        // The bound is tested first, so status is not indexed past its end. With "AAAABBBBCC" and
        // question 1 completed, "BBBB" remains.
        const bool completed = i <= state::kMaxQuestions && status[static_cast<size_t>(i)] == state::kCompleted;
        if (!completed) kept += codes.mid((i - 1) * kCodeLength, kCodeLength);
    }
    return kept;
}

void pruneWrongQuestions(const QString &programDir, int paper, const QString &codes, const QuestionStatuses &status) {
    writeTextFile(wrongQuestionFile(programDir, paper), prunedWrongList(codes, status));
}

} // namespace ket::panel
