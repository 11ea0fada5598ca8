// The record files that are read, changed and written back: the unit
// progress file at the end of a unit study, a paper's wrong-question list at
// the end of its review, and the exam record file and wrong-question list
// at a hand-in.  A rewrite keeps every well-formed line it does not change.
#include "FuzzSupport.h"

#include "common/Numbers.h"
#include "common/TextFile.h"
#include "core/frontend/Clock.h"
#include "core/frontend/DataFiles.h"
#include "core/frontend/GuardedRead.h"
#include "core/panel/ExerciseEnd.h"
#include "core/panel/ScoreSheet.h"
#include "core/state/ModData.h"

#include <QDateTime>
#include <algorithm>

namespace {

using namespace ket;
using fuzz::check;

// What the examinee did, from the control bytes.
struct Controls {
    int setIndex, unitCount, questionCount, paper, paperCount;
    unsigned removed;  // bit 0 progress file, 1 wrong list, 2 exam records, 3 paper index, 4 question list
    QString examStartTime;
    panel::QuestionFlags doneFlag{};
    panel::QuestionStatuses status{};
};

Controls controlsOf(const QByteArray &c) {
    Controls out;
    out.setIndex = fuzz::int16At(c, 0);
    out.unitCount = fuzz::int16At(c, 2);
    out.questionCount = static_cast<std::int8_t>(fuzz::byteAt(c, 4));
    out.removed = static_cast<unsigned>(fuzz::byteAt(c, 5));
    out.paper = fuzz::int16At(c, 6);
    out.paperCount = fuzz::int16At(c, 8);
    const QString starts[] = {QStringLiteral("-1"), QStringLiteral("2024-06-01 09:00:00"), QString(),
                              QStringLiteral("上午")};
    out.examStartTime = starts[(out.removed >> 5) & 3];
    for (int q = 1; q <= state::kMaxQuestions; ++q) {
        const int b = fuzz::byteAt(c, 9 + q);
        out.status[size_t(q)] = static_cast<std::int16_t>(b % 10);
        out.doneFlag[size_t(q)] = b & 0x10 ? QStringLiteral("T") : QStringLiteral("F");
    }
    return out;
}

// Line i of the file as it was, when the rewrite has to keep it: a line the
// file did not have reads empty; a corrupt one is not compared.
bool keeps(const std::vector<QByteArray> &before, const std::vector<QByteArray> &after, size_t i) {
    if (i >= before.size()) return after[i].isEmpty();
    return !fuzz::wellFormedLine(before[i]) || after[i] == before[i];
}

// A rewrite of several lines ends each with CR LF and adds one empty line.
void checkLineCount(const std::vector<QByteArray> &after, size_t lines, const char *what) {
    check(after.size() == lines + 1 && after.back().isEmpty(), what);
}

void unitStudyEnd(const QString &programDir, const Controls &c) {
    const QString path = unitProgressFile(programDir);
    const std::vector<QByteArray> before = fuzz::byteLines(fuzz::fileBytes(path));
    const QString unitLine = panel::doneFlagsLine(c.doneFlag, c.questionCount);
    check(unitLine.size() == std::clamp(c.questionCount, 0, state::kMaxQuestions), "done flags of another count");
    panel::saveUnitProgress(programDir, c.setIndex, unitLine, c.unitCount);
    const std::vector<QByteArray> after = fuzz::byteLines(fuzz::fileBytes(path));
    const size_t lines = size_t(std::clamp(c.unitCount, 0, panel::kProgressTableLines));
    checkLineCount(after, lines, "unit progress: lines other than the units'");
    for (size_t i = 0; i < lines; ++i) {
        if (int(i) == c.setIndex) check(after[i] == unitLine.toLatin1(), "unit progress: the unit's line not written");
        else check(keeps(before, after, i), "unit progress: another unit's line changed");
    }
}

void reviewEnd(const QString &programDir, const Controls &c) {
    const QString path = wrongQuestionFile(programDir, c.paper);
    const std::vector<QByteArray> before = fuzz::byteLines(fuzz::fileBytes(path));
    // The cover's review runs on the file's line, and its end prunes that.
    panel::pruneWrongQuestions(programDir, c.paper, firstLineOrEmpty(path), c.status);
    const std::vector<QByteArray> after = fuzz::byteLines(fuzz::fileBytes(path));
    check(after.size() == 1, "wrong list: not one line");
    if (!before.empty() && !fuzz::wellFormedLine(before[0])) return;
    const QString codes = before.empty() ? QString() : fromGbk(before[0]);
    const QString kept = fromGbk(after[0]);
    // The codes kept are the list's codes in order, less exactly those of
    // the questions completed.
    const qsizetype count = codes.size() / 4;
    qsizetype expected = count, k = 0;
    for (qsizetype i = 1; i <= count; ++i) {
        const QStringView code = QStringView(codes).mid((i - 1) * 4, 4);
        const bool completed = i <= state::kMaxQuestions && c.status[size_t(i)] == state::kCompleted;
        if (completed) --expected;
        else if (k < kept.size() && QStringView(kept).mid(k, 4) == code) k += 4;
    }
    check(kept.size() == expected * 4 && k == kept.size(), "wrong list: a code lost or added");
}

void handIn(const QString &programDir, const QString &bank, const Controls &c) {
    ModData = ModDataRecord{};
    ModData.BankPath = bank;
    ModData.FileExt = QStringLiteral(".rar");
    ModData.QuestionListPath = dataFilePath(bank, filenum::kUnitQuestions);
    ModData.SetIndex = static_cast<std::int16_t>(c.paper);
    ModData.PaperCount = static_cast<std::int16_t>(c.paperCount);
    ModData.ExamStartTime = c.examStartTime;
    ModData.QuestionStatus = c.status;
    const QString records = examRecordFile(programDir);
    const QString wrong = wrongQuestionFile(programDir, c.paper);
    const QByteArray recordsBefore = fuzz::fileBytes(records), wrongBefore = fuzz::fileBytes(wrong);
    const QDateTime now(QDate(2024, 6, 1), QTime(9, 30));
    const panel::HandIn out = panel::recordHandIn(programDir, now);
    check(out.tooltips.size() == panel::kTooltipLines, "tooltips of another count");
    if (!out.missing.isEmpty()) {
        check(fuzz::fileBytes(records) == recordsBefore && fuzz::fileBytes(wrong) == wrongBefore,
              "hand-in: written although an input is missing");
        return;
    }
    check(out.recorded(), "hand-in: a write refused in a writable folder");
    check(fuzz::fileBytes(wrong) == toGbk(out.wrongCodes) + "\r\n", "hand-in: wrong list not its codes");
    const std::vector<QByteArray> before = fuzz::byteLines(recordsBefore);
    const std::vector<QByteArray> after = fuzz::byteLines(fuzz::fileBytes(records));
    const int lines = std::clamp(c.paperCount * panel::kRecordLinesPerPaper, 0, panel::kRecordTableLines);
    checkLineCount(after, size_t(lines), "exam records: lines other than the papers'");
    const bool inTable = c.paper >= 0 && c.paper * panel::kRecordLinesPerPaper + 1 < panel::kRecordTableLines;
    for (int i = 0; i < lines; ++i) {
        const bool own = inTable && i / panel::kRecordLinesPerPaper == c.paper;
        const int field = i % panel::kRecordLinesPerPaper;
        if (own && field == 0) {
            const QString time = c.examStartTime == u"-1" ? timeStamp(now) : c.examStartTime;
            check(after[size_t(i)] == toGbk(time), "exam records: the time line not the examination's");
        } else if (own && field == 1 && c.examStartTime != u"-1") {
            const double old = size_t(i) < before.size() ? val(decodeLine(before[size_t(i)])) : 0;
            const double best = val(fromGbk(after[size_t(i)]));
            check(best >= old && (best == old || best == out.score), "exam records: best score not the best");
        } else {
            check(keeps(before, after, size_t(i)), "exam records: another line changed");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    // Control bytes, then the unit progress file, the wrong-question list,
    // the exam record file, the paper index and the question list.
    const std::vector<QByteArray> files = fuzz::parts(fuzz::bytesOf(data, size), 6);
    const Controls c = controlsOf(files[0]);
    const QString programDir = fuzz::programFolder();
    const QString bank = fuzz::bankFolder();
    // As the start-up sets it: the writes stay inside the program folder.
    setModuleFolder(programDir);
    const QString paths[] = {unitProgressFile(programDir), wrongQuestionFile(programDir, c.paper),
                             examRecordFile(programDir), dataFilePath(bank, filenum::kPaperIndex),
                             dataFilePath(bank, filenum::kUnitQuestions)};
    for (int i = 0; i < 5; ++i) {
        fuzz::writeScratchPath(paths[i], files[size_t(i) + 1]);
        if (c.removed >> i & 1) QFile::remove(paths[i]);
    }
    fuzz::expectOnlyRuntimeErrors([&] { unitStudyEnd(programDir, c); });
    fuzz::expectOnlyRuntimeErrors([&] { reviewEnd(programDir, c); });
    // The hand-in reads its files afresh: put back the list the review pruned.
    fuzz::writeScratchPath(paths[1], files[2]);
    if (c.removed >> 1 & 1) QFile::remove(paths[1]);
    fuzz::expectOnlyRuntimeErrors([&] { handIn(programDir, bank, c); });
    return 0;
}
