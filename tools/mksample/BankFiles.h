#pragma once
#include "SampleTypes.h"
#include "TextTableWriter.h"

#include <QString>
#include <QStringList>

#include <vector>

// The bank's text files in the data folder: each unit's question list and
// step file, the paper index and the text table.
namespace sample {

// A bank file: every line ends in CR LF and no empty line follows the last
// one.  The program reads past the end of a bank file on purpose (a code
// beyond a unit's list copies its last question, a short paper index gives
// its last paper), and an empty closing line would be read there instead.
void writeBankLines(const QString &path, const QStringList &lines);

// Question code UUQQ: unit index from 0, question number from 1.
QString questionCode(int unit, int question);

// A unit's question list lines: the code, the step count in two digits and
// the question text (or "picture" and the picture's id).
QStringList questionListLines(int unit, const Unit &u);
// A unit's step records, question after question.
QStringList stepFileLines(const Unit &u, TextTableWriter &texts);

// Writes the unit files 2888(70+u) and 2888(20+u) of every unit.
void writeUnitFiles(const QString &bankPath, const std::vector<Unit> &units, TextTableWriter &texts);
// Line 1: paper and unit counts; line 2: each unit's question count; then
// the forty codes of each paper.
void writePaperIndex(const QString &bankPath, const std::vector<Unit> &units, const std::vector<QStringList> &papers);
void writeTextTable(const QString &bankPath, const TextTableWriter &texts);

} // namespace sample
