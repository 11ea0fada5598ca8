/*
 * Turns the units' questions and steps into the lines of the bank's numbered files and writes
 * them. writeUnitFiles goes through the units and has questionListLines and stepFileLines build
 * the two files of each. Composing the step records also fills the caller's TextTableWriter, so
 * writeTextTable has to run after writeUnitFiles.
 */
#include "BankFiles.h"

#include "RecordComposer.h"

#include "common/Numbers.h"
#include "common/TextFile.h"
#include "core/frontend/DataFiles.h"

#include <stdexcept>

namespace sample {
namespace {

using namespace Qt::StringLiterals;

// Two digits give a question's step count; the end record counts too.
constexpr int kMaxSteps = 99;

} // namespace

void writeBankLines(const QString &path, const QStringList &lines) {
    ket::writeTextFile(path, lines.join(u"\r\n"_s));
}

QString questionCode(int unit, int question) { return ket::twoDigits(unit) + ket::twoDigits(question); }

QStringList questionListLines(int unit, const Unit &u) {
    QStringList lines;
    for (size_t q = 0; q < u.questions.size(); ++q) {
        const Question &question = u.questions[q];
        const int steps = int(question.steps.size());
        // The count is tested first, so back() is not reached for a question without steps.
        if (steps < 1 || steps > kMaxSteps || question.steps.back().action != u"9999"_s)
            throw std::invalid_argument("a question needs 1 to 99 steps, the last one its end record");
        const QString shown = question.picture.isEmpty() ? question.text : u"picture"_s + question.picture;
        // The third question of unit 0 with five steps gives "0003", then "05", then its text.
        lines << questionCode(unit, int(q) + 1) + ket::twoDigits(steps) + shown;
    }
    return lines;
}

QStringList stepFileLines(const Unit &u, TextTableWriter &texts) {
    QStringList lines;
    for (const Question &q : u.questions) {
        for (size_t s = 0; s < q.steps.size(); ++s) {
            const Step &step = q.steps[s];
            // Step numbers start again at 1 with each question; no line is put between two
            // questions.
            lines << composeRecord(step, int(s) + 1, texts);
            // A record cut short of its hint line shows the table's last line.
            if (losesHintLine(step) && !step.hint.isEmpty()) texts.endWith(step.hint);
        }
    }
    return lines;
}

void writeUnitFiles(const QString &bankPath, const std::vector<Unit> &units, TextTableWriter &texts) {
    using namespace ket::filenum;
    for (size_t u = 0; u < units.size(); ++u) {
        const int unit = int(u);
        // The unit index is added to the base number, so unit 0 takes the base number itself.
        writeBankLines(ket::dataFilePath(bankPath, kUnitQuestions + unit), questionListLines(unit, units[u]));
        writeBankLines(ket::dataFilePath(bankPath, kUnitSteps + unit), stepFileLines(units[u], texts));
    }
}

void writePaperIndex(const QString &bankPath, const std::vector<Unit> &units, const std::vector<QStringList> &papers) {
    QString counts;
    for (const Unit &u : units) counts += ket::twoDigits(int(u.questions.size()));
    // Two papers over three units of 12, 8 and 15 questions give "0203" and then "120815".
    QStringList lines{ket::twoDigits(int(papers.size())) + ket::twoDigits(int(units.size())), counts};
    for (const QStringList &codes : papers) lines << codes.join(QString());
    writeBankLines(ket::dataFilePath(bankPath, ket::filenum::kPaperIndex), lines);
}

void writeTextTable(const QString &bankPath, const TextTableWriter &texts) {
    writeBankLines(ket::dataFilePath(bankPath, ket::filenum::kTextTable), texts.lines());
}

} // namespace sample
