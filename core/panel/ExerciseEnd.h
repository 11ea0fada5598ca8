#pragma once
#include "core/state/ModData.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The record files that the end of a unit study and of a wrong-question
// review rewrite, in the program folder's "ksdata".
namespace ket::panel {

using QuestionFlags = std::array<QString, ket::state::kMaxQuestions + 1>;
using QuestionStatuses = std::array<std::int16_t, ket::state::kMaxQuestions + 1>;

// The unit progress file as the end of a unit study reads it: 26 lines at
// most, units 0 to 25.
constexpr int kProgressTableLines = 26;

// Done flags 1 to questionCount joined: the unit's new progress line.
QString doneFlagsLine(const QuestionFlags &doneFlag, int questionCount);

// The lines written back: lines 1 to unitCount as read (a line that was
// not there empty), line setIndex + 1 replaced by `unitLine`.  A unit
// outside the table leaves every line as read; nothing beyond the table's
// 26 lines is written.
QStringList progressAfterStudy(const QStringList &linesRead, int setIndex, const QString &unitLine, int unitCount);

// Reads the unit progress file (a missing one reads as empty), rewrites it
// with progressAfterStudy's lines and one more empty line.  Throws
// RuntimeError when the file cannot be written.
void saveUnitProgress(const QString &programDir, int setIndex, const QString &unitLine, int unitCount);

// A wrong-question list without the codes of the questions completed in its
// review: review question i is the list's code i, so code i goes when status
// i is completed.  Codes past the fortieth question stay; a trailing part
// shorter than a code goes.  Only completion counts: a mark keeps nothing
// on the list.
QString prunedWrongList(const QString &codes, const QuestionStatuses &status);

// Writes the pruned list of `codes`, the codes the review was built from,
// as the one line of paper `paper`'s wrong-question list file.  The file is
// not read: after a refused hand-in it may hold an older list, and this
// review's statuses would prune the wrong codes out of it.  Throws
// RuntimeError when the file cannot be written.
void pruneWrongQuestions(const QString &programDir, int paper, const QString &codes, const QuestionStatuses &status);

} // namespace ket::panel
