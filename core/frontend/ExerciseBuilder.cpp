#include "core/frontend/ExerciseBuilder.h"

#include "common/Gbk.h"
#include "common/Numbers.h"
#include "common/RuntimeError.h"
#include "common/TextFile.h"
#include "core/frontend/Blanks.h"
#include "core/frontend/DataFiles.h"
#include "core/frontend/LineIndex.h"
#include "core/frontend/StartState.h"
#include "core/state/ModData.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <optional>

namespace ket {
namespace {

const QByteArray kLineBreak = QByteArrayLiteral("\r\n");

// Characters 5-6 of a question list line: the question's record count.
int stepCount(QStringView line) { return static_cast<int>(roundHalfEven(val(line.mid(4, 2)))); }

int stepCount(QByteArrayView line) {
    // Characters 1-4 are free text and may hold double-byte characters, so
    // the line is decoded unless its head is plain ASCII.
    const QByteArrayView head = line.first(std::min<qsizetype>(line.size(), 6));
    const bool ascii = std::all_of(head.begin(), head.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? stepCount(QString::fromLatin1(head)) : stepCount(fromGbk(line.toByteArray()));
}

void append(QByteArray &out, QByteArrayView line) {
    out += line;
    out += kLineBreak;
}

} // namespace

QuestionCode questionCode(QStringView field) {
    const int c = toInt16(val(field));
    return {c / 100, c % 100};
}

QStringView codeField(const QString &codes, int k) { return QStringView(codes).mid(4 * (k - 1), 4); }

// One code's share of the build: its question line and the window of step
// records [first, last] to take from the unit's step file.
struct ExerciseCopy::Question {
    int unit;
    QByteArrayView listLine;
    int first;
    int last;
    QByteArray records;
};

ExerciseCopy::ExerciseCopy() = default;
ExerciseCopy::~ExerciseCopy() = default;

const LineIndex &ExerciseCopy::questionList(int unit) {
    auto &slot = lists_[unit];
    if (!slot) slot = std::make_unique<LineIndex>(readFileBytes(unitQuestionList(unit)));
    return *slot;
}

ExerciseCopy::Question ExerciseCopy::copyQuestion(QStringView codeText) {
    const QuestionCode code = questionCode(codeText);
    // Unit 20 and above would name the text table and other non-unit files.
    if (code.unit < 0 || code.unit >= filenum::kMaxUnits)
        throw RuntimeError(RuntimeError::kBadFileName,
                           QStringLiteral("Bad question code %1: no unit %2 in the bank")
                               .arg(codeText.toString())
                               .arg(code.unit));

    const LineIndex &list = questionList(code.unit);
    if (list.count() == 0)
        throw RuntimeError(RuntimeError::kInputPastEnd,
                           QStringLiteral("Input past end of file: %1").arg(unitQuestionList(code.unit)));

    // Lines 1..q are read, so a question past the end takes the last line;
    // its records follow the counts of all the lines before it.  The step
    // file is read up to line `total`, and at least its first line.
    const int lastRead = std::clamp(code.question, 1, list.count());
    int total = 0;
    int own = 0;
    for (int n = 1; n <= lastRead; ++n) {
        own = stepCount(list.line(n));
        total += own;
    }
    return {code.unit, list.line(lastRead), std::max(1, total - own + 1), std::max(1, total), {}};
}

void ExerciseCopy::copy(const QString &codes, int count) {
    std::vector<Question> plan;
    std::exception_ptr failure;
    std::size_t stopAt = static_cast<std::size_t>(count); // the first question not copied whole
    bool stepFileFailed = false;
    for (int k = 1; k <= count; ++k) {
        try {
            plan.push_back(copyQuestion(codeField(codes, k)));
        } catch (...) {
            failure = std::current_exception();
            stopAt = plan.size();
            break;
        }
    }

    // Each step file once, in the order the units first appear; only the
    // questions before a failure need their records.
    std::vector<bool> done(filenum::kMaxUnits, false);
    for (std::size_t first = 0; first < std::min(stopAt, plan.size()); ++first) {
        const int unit = plan[first].unit;
        if (done[unit]) continue;
        done[unit] = true;
        try {
            const LineIndex steps(readFileBytes(unitStepFile(unit)));
            for (std::size_t i = first; i < std::min(stopAt, plan.size()); ++i) {
                Question &q = plan[i];
                if (q.unit != unit) continue;
                for (int n = q.first; n <= std::min(q.last, steps.count()); ++n) append(q.records, steps.line(n));
            }
        } catch (...) {
            failure = std::current_exception();
            stopAt = first;
            stepFileFailed = true;
        }
    }

    for (std::size_t i = 0; i < std::min(stopAt, plan.size()); ++i) {
        append(questions_, plan[i].listLine);
        steps_ += plan[i].records;
    }
    if (stepFileFailed) append(questions_, plan[stopAt].listLine);
    if (failure) std::rethrow_exception(failure);
}

void ExerciseCopy::writeSlot(int slot) const {
    writeFileBytes(stepFileOfSlot(slot), steps_);
    writeFileBytes(questionListOfSlot(slot), questions_);
}

void ExerciseCopy::copyAndWrite(const QString &codes, int count, int slot) {
    try {
        copy(codes, count);
    } catch (...) {
        try {
            writeSlot(slot);
        } catch (...) {
            // the first failure is the one to report
        }
        throw;
    }
    writeSlot(slot);
}

void buildPaper(const Clock &clock) {
    const int paper = ModData.SetIndex;
    const QString codes = readTextLine(dataFile(filenum::kPaperIndex), paper + 3);
    ExerciseCopy copy;
    copy.copyAndWrite(codes, kMaxCodes, paper);
    stampStartTime(dataFile(filenum::kStartTime), paper, ModData.PaperCount, clock());
}

const QString kNoWrongQuestionsMessage = QStringLiteral(
    "本套试题没有生成错题！\n"
    "你可能是还没有做本套试题，或者上次得分为0。\n"
    "请点“开始考试”做本套试题。");

const ReviewRules &reviewRules(ReviewSource source) {
    static const ReviewRules rows[] = {
        {ReviewSource::ScoreSheet, false, false},
        {ReviewSource::Cover, true, true},
    };
    return rows[source == ReviewSource::ScoreSheet ? 0 : 1];
}

namespace {

// A file's content before a build replaced it, put back when the build
// fails after all; a file that was not there goes again.  Whatever else
// stood in its place (a pipe, a link the write refused) is left alone.
class FileBackup {
public:
    explicit FileBackup(const QString &path)
        : path_(path), present_(QFileInfo(path).exists() || QFileInfo(path).isSymLink()) {
        if (fileExists(path)) bytes_ = readFileBytes(path);
    }
    void restore() const noexcept {
        try {
            if (bytes_) writeFileBytes(path_, *bytes_);
            else if (!present_) QFile::remove(path_);
        } catch (...) {
            // the build's own failure is the one to report
        }
    }

private:
    QString path_;
    bool present_;
    std::optional<QByteArray> bytes_;
};

// Returns whether a review was built and its state set; a list without a
// whole code builds nothing and changes nothing.  A build that fails leaves
// the exercise state and the review slot's files as they were: the score
// sheet stays open on the paper, and its review of the whole paper must
// not run on a half-built slot.
bool buildReviewFiles(const ReviewRules &rules, const QString &codes) {
    const int count = std::min<int>(codes.size() / 4, kMaxCodes);
    if (count == 0) return false;
    ExerciseCopy copy;
    copy.copy(codes, count);

    const FileBackup steps(stepFileOfSlot(filenum::kReviewSlot));
    const FileBackup questions(questionListOfSlot(filenum::kReviewSlot));
    const ModDataRecord before = ModData;
    try {
        copy.writeSlot(filenum::kReviewSlot);
        ModData.QuestionCount = static_cast<std::int16_t>(count);
        ModData.ReviewCodes = codes;
        ModData.SetIndex = filenum::kReviewSlot;
        reviewStartState(rules.clearsAllStatuses);
    } catch (...) {
        ModData = before;
        steps.restore();
        questions.restore();
        throw;
    }
    return true;
}

// The build of the codes `readCodes` gives, its failures (the read's
// included) as the source's rules have them.
template <typename ReadCodes>
ReviewOutcome reviewOutcome(ReviewSource source, ReadCodes readCodes) {
    const ReviewRules &rules = reviewRules(source);
    const ReviewOutcome nothingToReview{false, kNoWrongQuestionsMessage};
    auto run = [&] { return buildReviewFiles(rules, readCodes()) ? ReviewOutcome{true, {}} : nothingToReview; };
    if (!rules.reportsFailures) return run();
    try {
        return run();
    } catch (const std::exception &) {
        return nothingToReview;
    }
}

} // namespace

ReviewOutcome buildReview(ReviewSource source, const QString &programDir) {
    return reviewOutcome(source, [&] { return readTextLine(wrongQuestionFile(programDir, ModData.SetIndex), 1); });
}

ReviewOutcome buildReviewOf(ReviewSource source, const QString &codes) {
    return reviewOutcome(source, [&] { return codes; });
}

void buildStepStart() {
    ModData.StepStart[1] = 1;
    const QStringList lines = readLines(ModData.QuestionListPath, kMaxQuestionLines);
    for (int i = 1; i <= lines.size(); ++i) {
        ModData.QuestionLine = lines[i - 1];
        if (trimBlanks(ModData.QuestionLine).isEmpty()) break;
        ModData.StepStart[i + 1] = toInt16(ModData.StepStart[i] + stepCount(ModData.QuestionLine));
    }
}

void stampStartTime(const QString &path, int paper, int paperCount, const QDateTime &now) {
    // A bank installed without this file gets it here rather than failing
    // the examinee's login.
    const QStringList kept = fileExists(path) ? readLines(path, kStartTimeLines) : QStringList();
    QString text;
    for (int i = 0; i < paperCount; ++i) {
        text += i == paper ? timeStamp(now) : kept.value(i);
        text += QStringLiteral("\r\n");
    }
    writeTextFile(path, text);
}

} // namespace ket
