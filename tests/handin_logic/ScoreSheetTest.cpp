// The score sheet's rules: score, wrong-question codes, the exam record
// table and file, tooltips, and what a hand-in writes when its inputs are
// all there and when one is missing.
#include "common/Gbk.h"
#include "core/frontend/DataFiles.h"
#include "core/panel/ScoreSheet.h"
#include "core/state/ModData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Checks the score sheet's rules in two layers. The first tests call the rule functions with
// statuses and lines built in memory; the HandInFiles tests then run recordHandIn on a temporary
// program folder and compare the files byte for byte. Both layers share firstCompleted, paperLine
// and the fixed time kNow, so the expected texts can be worked out by hand. The file tests also go
// through the global ModData, which their fixture fills before each test and puts back afterwards.
// This printer makes failed QString comparisons readable.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

using namespace ket;
using namespace ket::panel;

namespace {

// The first n questions completed, the others in the given status.
Statuses firstCompleted(int n, std::int16_t others = state::kVisited) {
    // Questions count from 1 up to and including kMaxQuestions; element 0 belongs to no question
    // and keeps its zero.
    Statuses s{};
    for (int q = 1; q <= state::kMaxQuestions; ++q) s[q] = q <= n ? state::kCompleted : others;
    return s;
}

// Forty codes "UUQQ": unit q mod 4, question q.
QString paperLine() {
    QString line;
    // Both halves are padded to two digits: question 1 gives "0101", question 4 "0004" and
    // question 40 "0040". The line is 160 characters long and question q begins at 4 * (q - 1),
    // which the mid() offsets below rely on.
    for (int q = 1; q <= 40; ++q) line += QStringLiteral("%1%2").arg(q % 4, 2, 10, QChar('0')).arg(q, 2, 10, QChar('0'));
    return line;
}

// Passed in as the present time, so it shows up in a record only where the rule takes the score
// sheet's time instead of the start of the examination.
const QDateTime kNow(QDate(2025, 6, 1), QTime(14, 5, 9));

TEST(ScoreSheetRules, ScoreCountsCompletedQuestionsOnly) {
    // Forty questions share 100 points, 2.5 each: 15 * 2.5 = 37.5 and 39 * 2.5 = 97.5. Whole
    // scores are shown without a decimal part.
    const struct { int completed; const char *caption; } cases[] = {
        {0, "得分：0分"}, {15, "得分：37.5分"}, {39, "得分：97.5分"}, {40, "得分：100分"},
    };
    for (const auto &c : cases) EXPECT_EQ(scoreCaption(paperScore(firstCompleted(c.completed))), c.caption);
    // Not visited counts as much as visited: nothing.
    EXPECT_EQ(paperScore(firstCompleted(4, state::kNotVisited)), 10);
}

TEST(ScoreSheetRules, WrongCodesFollowQuestionOrder) {
    EXPECT_EQ(wrongQuestionCodes(paperLine(), firstCompleted(40)), "");
    EXPECT_EQ(wrongQuestionCodes(paperLine(), firstCompleted(0)), paperLine());
    // Only questions 2 and 40 are open here, with codes "0202" and "0040", joined without a
    // separator.
    Statuses s = firstCompleted(40);
    s[2] = state::kVisited;
    s[40] = state::kNotVisited;
    EXPECT_EQ(wrongQuestionCodes(paperLine(), s), "02020040");
    // A short index line gives what it holds.
    EXPECT_EQ(wrongQuestionCodes(QStringLiteral("0101010"), firstCompleted(0)), "0101010");
}

TEST(ScoreSheetRules, SeatNumbersThatBeginWithAKeepNoWrongQuestionReview) {
    // Only the first character decides, in either case and in the full-width form too. An empty
    // seat number and "1a" therefore keep the review.
    const struct { const char16_t *seat; bool offered; } cases[] = {
        {u"a12", false}, {u"A1", false}, {u"ａ1", false}, {u"Ａ", false},
        {u"05", true},   {u"b1", true},  {u"", true},     {u"1a", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(wrongQuestionReviewOffered(QString::fromUtf16(c.seat)), c.offered) << QString::fromUtf16(c.seat).toStdString();
}

TEST(ScoreSheetRules, ExamRecordKeepsTheBestScore) {
    // A best score is replaced only by a higher one, so a tie leaves the line as it is and a score
    // of 0 does not fill an empty one. Text that is no number, such as "abc", does not stand in
    // the way of a 5. A start time of "-1" keeps even a 30 against a score of 100.
    const struct {
        const char *best;
        double score;
        const char *start;
        const char *time, *bestAfter;
    } cases[] = {
        {"30", 37.5, "2025-06-01 13:00:00", "2025-06-01 13:00:00", "37.5"},
        {"40", 37.5, "2025-06-01 13:00:00", "2025-06-01 13:00:00", "40"},
        {"37.5", 37.5, "2025-06-01 13:00:00", "2025-06-01 13:00:00", "37.5"},
        {"", 0, "2025-06-01 13:00:00", "2025-06-01 13:00:00", ""},
        {"", 2.5, "2025-06-01 13:00:00", "2025-06-01 13:00:00", "2.5"},
        {"abc", 5, "2025-06-01 13:00:00", "2025-06-01 13:00:00", "5"},
        // The answer was shown: the time of the score sheet, the best kept.
        {"30", 100, "-1", "2025-06-01 14:05:09", "30"},
    };
    for (const auto &c : cases) {
        QStringList before{"t0", "b0", "x0", "t1", QString::fromUtf8(c.best), "x1"};
        const QStringList after = recordExam(before, 1, c.score, QString::fromUtf8(c.start), kNow);
        // Asserted, not just expected, because the checks below index into the list. Six lines
        // went in; the result is filled up to the full table.
        ASSERT_EQ(after.size(), kRecordTableLines);
        EXPECT_EQ(after.mid(0, 3), (QStringList{"t0", "b0", "x0"}));
        EXPECT_EQ(after[3], c.time);
        EXPECT_EQ(after[4], c.bestAfter) << c.best << " " << c.score;
        EXPECT_EQ(after[5], "x1");
    }
}

TEST(ScoreSheetRules, ExamRecordBytesHoldThreeLinesAPaperAndAnEmptyLine) {
    QStringList records{"2025-06-01 13:00:00", "37.5", "", "t", "40", "z"};
    EXPECT_EQ(examRecordBytes(records, 2), QByteArray("2025-06-01 13:00:00\r\n37.5\r\n\r\nt\r\n40\r\nz\r\n\r\n"));
    EXPECT_EQ(examRecordBytes(records, 1), QByteArray("2025-06-01 13:00:00\r\n37.5\r\n\r\n\r\n"));
    // One line given for one paper: the two absent lines are written empty, then comes the closing
    // empty line.
    EXPECT_EQ(examRecordBytes({QStringLiteral("最好")}, 1), toGbk(QStringLiteral("最好\r\n\r\n\r\n\r\n")));
    // Beyond the table's 45 lines nothing is written, and a paper beyond it
    // is not recorded.
    EXPECT_EQ(examRecordBytes({}, 20).count("\r\n"), 46);
    const QStringList table = recordExam({}, 15, 100, QStringLiteral("2025-06-01 13:00:00"), kNow);
    EXPECT_EQ(table, QStringList(45, QString()));
}

TEST(ScoreSheetRules, TooltipsNameEachOfFortyQuestions) {
    QStringList lines;
    for (int q = 1; q <= 45; ++q) lines << QStringLiteral("010105题目%1").arg(q);
    // The first six characters of a line are cut off and the rest is taken as it stands, even when
    // it is not a plain question text.
    lines[2] = QStringLiteral("010302picture000123");
    const QStringList tips = questionTooltips(lines);
    ASSERT_EQ(tips.size(), 40);
    EXPECT_EQ(tips[0], "第1题： 题目1");
    EXPECT_EQ(tips[2], "第3题： picture000123");
    EXPECT_EQ(tips[39], "第40题： 题目40");
    // A line shorter than the six characters gives an empty text, and absent lines do too; there
    // are still forty tooltips.
    const QStringList few = questionTooltips({QStringLiteral("0101")});
    ASSERT_EQ(few.size(), 40);
    EXPECT_EQ(few[0], "第1题： ");
    EXPECT_EQ(few[39], "第40题： ");
}

// A program folder with the paper index, the question list, the exam record
// file and ksdata, ModData handing in paper 1 (SetIndex 0 of PaperCount 2).
class HandInFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // ModData is global: it is saved before layOut overwrites it, or TearDown would hand the
        // test's values on to the next test.
        saved = ModData;
        layOut();
    }
    // Can be called again within a test: it resets ModData and rewrites the files, which brings
    // back whatever an earlier case removed.
    void layOut() {
        QDir(dir.path()).mkpath(QStringLiteral("bank"));
        QDir(dir.path()).mkpath(QStringLiteral("ksdata"));
        ModData = ModDataRecord{};
        // Folder and extension are set before the first dataFile call, which is given a file
        // number and nothing else.
        ModData.BankPath = dir.filePath(QStringLiteral("bank")) + QLatin1Char('/');
        ModData.FileExt = QStringLiteral(".rar");
        ModData.QuestionListPath = dataFile(filenum::kQuestionListOffset);
        ModData.PaperCount = 2;
        ModData.SetIndex = 0;
        ModData.ExamStartTime = QStringLiteral("2025-06-01 13:00:00");
        ModData.QuestionStatus = firstCompleted(15);
        // The codes are the third line of the paper index, after two lines of other content.
        write(dataFile(filenum::kPaperIndex), QStringLiteral("head\r\nunits\r\n") + paperLine() + QStringLiteral("\r\n"));
        write(ModData.QuestionListPath, QStringLiteral("010105第一题\r\n010203第二题\r\n"));
        // Three lines for each of the two papers and the closing empty line; paper 1 starts with a
        // best score of 30.
        write(examRecordFile(dir.path()), QStringLiteral("2024-01-01 08:00:00\r\n30\r\n3\r\nt2\r\n40\r\nz\r\n\r\n"));
    }
    void TearDown() override { ModData = saved; }

    static void write(const QString &path, const QString &text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(toGbk(text));
    }
    // A missing file gives a text of its own, so it cannot be mistaken for an empty one.
    static QByteArray bytes(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QString wrongList() const { return wrongQuestionFile(dir.path(), 0); }

    QTemporaryDir dir;
    ModDataRecord saved;
};

TEST_F(HandInFiles, WritesTheWrongCodesAndTheExamRecord) {
    const HandIn h = recordHandIn(dir.path(), kNow);
    EXPECT_EQ(h.score, 37.5);
    EXPECT_TRUE(h.missing.isEmpty());
    // Fifteen completed questions of four characters each make 60, so the list starts with
    // question 16.
    EXPECT_EQ(bytes(wrongList()), paperLine().mid(60).toLatin1() + "\r\n");
    EXPECT_EQ(bytes(examRecordFile(dir.path())),
              QByteArray("2025-06-01 13:00:00\r\n37.5\r\n3\r\nt2\r\n40\r\nz\r\n\r\n"));
    EXPECT_EQ(h.tooltips[1], "第2题： 第二题");
}

TEST_F(HandInFiles, AMissingInputWritesNothingAndIsNamed) {
    // Taken once before the loop; layOut writes these same bytes again for each case.
    const QByteArray records = bytes(examRecordFile(dir.path()));
    const struct {
        const char *name;
        std::function<QString()> remove; // what goes, returns the path named
    } cases[] = {
        {"paper index", [] { QFile::remove(dataFile(filenum::kPaperIndex)); return dataFile(filenum::kPaperIndex); }},
        {"exam record", [&] { QFile::remove(examRecordFile(dir.path())); return examRecordFile(dir.path()); }},
        {"question list", [] { QFile::remove(ModData.QuestionListPath); return ModData.QuestionListPath; }},
        {"ksdata", [&] { QDir(dir.filePath("ksdata")).removeRecursively(); return QDir::cleanPath(dir.filePath("ksdata")); }},
    };
    for (const auto &c : cases) {
        layOut();
        // An older list lies in place, so a hand-in that overwrote or emptied it would be noticed.
        write(wrongList(), QStringLiteral("0101\r\n"));
        const QString gone = c.remove();
        const HandIn h = recordHandIn(dir.path(), kNow);
        // Exactly one entry: with ksdata gone the folder is named, not the record file that went
        // with it.
        EXPECT_EQ(h.missing, QStringList{gone}) << c.name;
        // The score comes from the statuses in memory and is given even when nothing could be
        // recorded.
        EXPECT_EQ(h.score, 37.5) << c.name;
        EXPECT_TRUE(handInNotRecordedMessage(h).startsWith(QStringLiteral("本次考试的成绩和错题没有记录下来：\r\n")))
            << c.name;
        EXPECT_TRUE(handInNotRecordedMessage(h).contains(gone)) << c.name;
        if (QString(c.name) != "ksdata") {
            EXPECT_EQ(bytes(wrongList()), "0101\r\n") << c.name;
        }
        // Removing ksdata takes the exam record along, so both cases expect it to stay absent.
        if (QString(c.name) == "exam record" || QString(c.name) == "ksdata") {
            EXPECT_FALSE(QFile::exists(examRecordFile(dir.path()))) << "never created: " << c.name;
        } else {
            EXPECT_EQ(bytes(examRecordFile(dir.path())), records) << c.name;
        }
    }
}

TEST_F(HandInFiles, LongFilesKeepTheLinesThatFit) {
    QString records, list;
    for (int i = 1; i <= 60; ++i) records += QStringLiteral("r%1\r\n").arg(i);
    for (int i = 1; i <= 50; ++i) list += QStringLiteral("010105q%1\r\n").arg(i);
    write(examRecordFile(dir.path()), records);
    write(ModData.QuestionListPath, list);
    ModData.PaperCount = 14;
    ModData.SetIndex = 13;
    const HandIn h = recordHandIn(dir.path(), kNow);
    ASSERT_TRUE(h.missing.isEmpty());
    ASSERT_EQ(h.tooltips.size(), 40);
    EXPECT_EQ(h.tooltips[39], "第40题： q40");
    const QByteArray out = bytes(examRecordFile(dir.path()));
    EXPECT_EQ(out.count("\r\n"), 43);
    EXPECT_TRUE(out.endsWith("2025-06-01 13:00:00\r\n37.5\r\nr42\r\n\r\n"));
}

} // namespace
