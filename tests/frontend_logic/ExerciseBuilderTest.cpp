/*
 * Builds exercises from a tiny question bank and checks the files and the ModData state that
 * result. A string of four-character codes selects questions; for each one the builder copies a
 * line from the unit's question list and the matching run of lines from its step file. Papers take
 * their codes from the paper index and go to the slot of their own number, while reviews take them
 * from a paper's wrong-question list and go to slot 19. Paper building leaves partial output on
 * failure, but a failed review must leave both files and state unchanged. ModData is global, so
 * the tests set the fields they depend on before each build.
 */
#include "BankFixture.h"

#include "common/RuntimeError.h"
#include "core/frontend/ExerciseBuilder.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <sys/stat.h>

using namespace ket;
using namespace ket::test;

namespace {

// Single-digit month, day, hour, minute and second make the expected stamp "2024-03-05 07:08:09"
// show the zero padding too.
const QDateTime kNow(QDate(2024, 3, 5), QTime(7, 8, 9));

// Two units, the second with free text in characters 1-4 of a list line.
class TinyBank : public BankFixture {
protected:
    // Unit u has its question list in bank file 70 + u and its steps in 20 + u. Characters 5 and 6
    // of a list line hold the question's record count, so unit 0 has 2, 3 and 1 records, six step
    // lines in all. In "第一题a02乙" the count is at character 5 but at byte 8 in GBK, which catches a
    // reader that counts bytes. The base SetUp has to run first, because it creates the folder and
    // sets BankPath.
    void SetUp() override {
        BankFixture::SetUp();
        write(bankFile(70), crlf({"000102第1题：打开“我的电脑”。", "000203第2题：新建文件夹。", "000301第3题：picture000123"}));
        write(bankFile(20), crlf({"U0Q1S1 单击“开始”", "U0Q1S2 9999", "U0Q2S1", "U0Q2S2", "U0Q2S3 9999", "U0Q3S1 9999"}));
        write(bankFile(71), crlf({"010102甲", "第一题a02乙"}));
        write(bankFile(21), crlf({"U1Q1S1", "U1Q1S2", "U1Q2S1", "U1Q2S2"}));
        ModData.PaperCount = 2;
    }
    QString wrongList(int paper) const { return wrongQuestionFile(programDir(), paper); }
};

QString times(int n, const QString &text) {
    QString s;
    for (int i = 0; i < n; ++i) s += text;
    return s;
}

} // namespace

TEST(QuestionCode, UnitAndQuestionFromFourCharacters) {
    // The field is read as one number up to the first character that is no digit, then split at
    // the hundreds: "0305" is 305, unit 3 question 5. So "12ab" is 12, which means unit 0 question
    // 12 and not unit 12, and "ab12" is 0.
    struct Case { const char16_t *field; int unit, question; } cases[] = {
        {u"0305", 3, 5}, {u"0300", 3, 0}, {u"1940", 19, 40}, {u"0012", 0, 12},
        {u"", 0, 0},     {u"ab12", 0, 0}, {u"  12", 0, 12},  {u"12ab", 0, 12},
    };
    for (const Case &c : cases) {
        const QuestionCode code = questionCode(QStringView(c.field));
        EXPECT_EQ(code.unit, c.unit) << QString::fromUtf16(c.field).toStdString();
        EXPECT_EQ(code.question, c.question) << QString::fromUtf16(c.field).toStdString();
    }
    const QString codes = QStringLiteral("030503000301");
    // Fields count from 1, four characters each: field 2 is characters 5 to 8. A field past the
    // end is empty rather than an error, which is what lets a short code line fill a whole paper.
    EXPECT_EQ(codeField(codes, 2), u"0300");
    EXPECT_EQ(codeField(codes, 4), u"");
}

TEST_F(TinyBank, PaperIsFortyQuestionsByteExact) {
    write(bankFile(91), crlf({"0202", "0302", "0001000201010102", "0003"}));
    write(bankFile(94), crlf({"2020-01-01 00:00:00", "2021-02-02 10:00:00", ""}));
    ModData.SetIndex = 0;
    buildPaper(fixedClock(kNow));

    // The four codes, then 36 empty code fields that each copy question 1
    // of unit 0.
    const QString u0q1 = QStringLiteral("000102第1题：打开“我的电脑”。\r\n");
    EXPECT_EQ(read(bankFile(50)), QStringLiteral("000102第1题：打开“我的电脑”。\r\n"
                                                 "000203第2题：新建文件夹。\r\n"
                                                 "010102甲\r\n"
                                                 "第一题a02乙\r\n") + times(36, u0q1));
    // Steps go to file 0 + SetIndex and questions to 50 + SetIndex. Both must list the questions
    // in the same order, since a question's steps are later found only by adding up the record
    // counts of those before it.
    EXPECT_EQ(read(bankFile(0)), QStringLiteral("U0Q1S1 单击“开始”\r\nU0Q1S2 9999\r\n"
                                                "U0Q2S1\r\nU0Q2S2\r\nU0Q2S3 9999\r\n"
                                                "U1Q1S1\r\nU1Q1S2\r\n"
                                                "U1Q2S1\r\nU1Q2S2\r\n") +
                                     times(36, QStringLiteral("U0Q1S1 单击“开始”\r\nU0Q1S2 9999\r\n")));
    // Only line SetIndex + 1 is stamped. The file gets one line for each of the two papers and one
    // empty line after them.
    EXPECT_EQ(read(bankFile(94)), QStringLiteral("2024-03-05 07:08:09\r\n2021-02-02 10:00:00\r\n\r\n"));
    // The bank's bytes pass through untouched.
    EXPECT_TRUE(readBytes(bankFile(50)).startsWith(readBytes(bankFile(70)).left(readBytes(bankFile(70)).indexOf('\n') + 1)));
    EXPECT_EQ(ModData.QuestionCount, 0) << "the paper builder changes no exercise state";
}

TEST_F(TinyBank, PaperPastTheIndexUsesItsLastLine) {
    write(bankFile(91), crlf({"0202", "0302", "0001000201010102", "0003"}));
    write(bankFile(94), QString());
    ModData.SetIndex = 1;
    ModData.PaperCount = 3;
    buildPaper(fixedClock(kNow));
    EXPECT_TRUE(read(bankFile(51)).startsWith(QStringLiteral("000301第3题：picture000123\r\n000102")));
    EXPECT_EQ(read(bankFile(94)), QStringLiteral("\r\n2024-03-05 07:08:09\r\n\r\n\r\n"));

    ModData.SetIndex = 5; // index line 8 does not exist: paper 1's line serves
    buildPaper(fixedClock(kNow));
    EXPECT_EQ(readBytes(bankFile(55)), readBytes(bankFile(51)));
}

TEST_F(TinyBank, CopyQuestionTakesLineQAndItsRecords) {
    writeUnit(3, {2, 1, 3, 1, 2});
    writeUnit(4, {3, 4, 2});
    writeUnit(5, QList<int>(12, 1));
    struct Case { const char *code; QString line; QStringList records; } cases[] = {
        {"0305", "030502第5题", {"U3 Q5 S1", "U3 Q5 S2"}},
        {"0300", "030102第1题", {"U3 Q1 S1", "U3 Q1 S2"}},
        {"0301", "030102第1题", {"U3 Q1 S1", "U3 Q1 S2"}},
        {"0403", "040302第3题", {"U4 Q3 S1", "U4 Q3 S2"}},   // step-file lines 8 and 9
        {"0515", "051201第12题", {"U5 Q12 S1"}},              // past the list: its last question
        {"0102", "第一题a02乙", {"U1Q2S1", "U1Q2S2"}},         // count read past double-byte text
    };
    for (const Case &c : cases) {
        ExerciseCopy copy;
        copy.copy(QString::fromLatin1(c.code), 1);
        EXPECT_EQ(fromGbk(copy.questions()), c.line + "\r\n") << c.code;
        EXPECT_EQ(fromGbk(copy.steps()), crlf(c.records)) << c.code;
    }
}

TEST_F(TinyBank, ShortStepFileGivesFewerRecords) {
    // Question 1 takes three records, so question 2 starts at r4. Its list line asks for four, but
    // the file ends after r5 and the copy stops there without an error.
    write(bankFile(76), crlf({"060103a", "060204b"}));
    write(bankFile(26), crlf({"r1", "r2", "r3", "r4", "r5"}));
    ExerciseCopy copy;
    copy.copy(QStringLiteral("0602"), 1);
    EXPECT_EQ(fromGbk(copy.steps()), crlf({"r4", "r5"}));
}

TEST_F(TinyBank, BadCodesAndMissingFilesNameWhatFailed) {
    write(bankFile(77), QString()); // unit 7 lists no question
    struct Case { const char16_t *code; int error; QString named; } cases[] = {
        {u"2001", RuntimeError::kBadFileName, "2001"},
        {u"0801", RuntimeError::kFileNotFound, "288878.rar"},
        {u"0701", RuntimeError::kInputPastEnd, "288877.rar"},
    };
    for (const Case &c : cases) {
        ExerciseCopy copy;
        try {
            copy.copy(QString::fromUtf16(c.code), 1);
            ADD_FAILURE() << "no error for " << c.named.toStdString();
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.code(), c.error);
            EXPECT_TRUE(e.message().contains(c.named)) << e.message().toStdString();
        }
    }
}

TEST_F(TinyBank, PaperFailuresAreNotGuarded) {
    // The fixture writes no bank file 91, so this first build has no index to read and the error
    // reaches the caller.
    ModData.SetIndex = 0;
    EXPECT_THROW(buildPaper(fixedClock(kNow)), RuntimeError) << "no paper index";

    // A failing code leaves the exercise files with what was copied before it.
    write(bankFile(91), crlf({"0202", "0302", "00010901"}));
    try {
        buildPaper(fixedClock(kNow));
        FAIL();
    } catch (const RuntimeError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("288879.rar"))) << e.message().toStdString();
    }
    EXPECT_EQ(read(bankFile(50)), QStringLiteral("000102第1题：打开“我的电脑”。\r\n"));
    EXPECT_EQ(read(bankFile(0)), QStringLiteral("U0Q1S1 单击“开始”\r\nU0Q1S2 9999\r\n"));
}

TEST_F(TinyBank, MissingStepFileStopsJustAfterItsQuestionLine) {
    write(bankFile(78), crlf({"080101h"})); // unit 8 lists a question but has no step file
    ExerciseCopy copy;
    try {
        // The middle code fails after its question line is added but before any of its steps, so
        // questions holds one entry more than steps. The third code is never copied.
        copy.copy(QStringLiteral("000108010002"), 3);
        FAIL();
    } catch (const RuntimeError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("288828.rar"))) << e.message().toStdString();
    }
    EXPECT_EQ(fromGbk(copy.questions()), QStringLiteral("000102第1题：打开“我的电脑”。\r\n080101h\r\n"));
    EXPECT_EQ(fromGbk(copy.steps()), QStringLiteral("U0Q1S1 单击“开始”\r\nU0Q1S2 9999\r\n"));
}

TEST_F(TinyBank, StartTimeFileIsStampedOnOneLine) {
    const QString path = bankFile(94);
    QStringList old;
    for (int i = 1; i <= 20; ++i) old << QStringLiteral("old %1").arg(i);

    struct Case { int paper, paperCount; QStringList before; QString after; bool exists; } cases[] = {
        // 14 papers: a build of paper 3 changes line 4 only
        {3, 14, old.mid(0, 14), crlf(old.mid(0, 3) + QStringList{"2024-03-05 07:08:09"} + old.mid(4, 10)) + "\r\n", true},
        // a missing file is made, the other lines empty
        {1, 3, {}, "\r\n2024-03-05 07:08:09\r\n\r\n\r\n", false},
        // more than 16 lines: the first 16 are kept, the rest read as empty
        {0, 18, old, crlf(QStringList{"2024-03-05 07:08:09"} + old.mid(1, 15) + QStringList{"", ""}) + "\r\n", true},
    };
    for (const Case &c : cases) {
        // Clears the previous case's file, so that the second case really starts without one.
        QFile::remove(path);
        if (c.exists) write(path, crlf(c.before));
        stampStartTime(path, c.paper, c.paperCount, kNow);
        EXPECT_EQ(read(path), c.after) << c.paper << "/" << c.paperCount;
    }
}

TEST_F(TinyBank, StepStartFromCharactersFiveAndSix) {
    ModData.QuestionListPath = bankFile(60);
    // A start position is never negative, so -7 marks the entries that buildStepStart has not
    // written.
    ModData.StepStart.fill(-7);
    // Each start is the previous one plus that question's count: 1, 1 + 7 = 8, 8 + 2 = 10, 10 + 3
    // = 13. The entry after the last question is filled as well, so the end of its steps can be
    // found. The blank fourth line stops the reading before the "05" is seen.
    write(bankFile(60), crlf({"xxxx07a", "xxxx02b", "xxxx 3c", "   ", "xxxx05d"}));
    buildStepStart();
    EXPECT_EQ(ModData.StepStart[1], 1);
    EXPECT_EQ(ModData.StepStart[2], 8);
    EXPECT_EQ(ModData.StepStart[3], 10);
    EXPECT_EQ(ModData.StepStart[4], 13);
    EXPECT_EQ(ModData.StepStart[5], -7) << "the blank line ends the table";
    // QuestionLine is left holding the last line read, here the blank one that ended the table.
    EXPECT_EQ(ModData.QuestionLine, QStringLiteral("   "));

    // More lines than the table holds: the first 44 questions only.
    QStringList many(50, QStringLiteral("xxxx02q"));
    write(bankFile(60), crlf(many));
    buildStepStart();
    // Entry 45 is the end of question 44: 1 + 44 * 2 = 89.
    EXPECT_EQ(ModData.StepStart[45], 89);
    EXPECT_EQ(ModData.QuestionLine, QStringLiteral("xxxx02q"));

    ModData.QuestionListPath = bankFile(61);
    EXPECT_THROW(buildStepStart(), RuntimeError);
}

TEST_F(TinyBank, ReviewCountsWholeCodesUpToForty) {
    // The count is the list's length divided by 4, rounded down and capped at 40: 14 characters
    // give 3, and 180 characters give 45, cut to 40.
    struct Case { QString list; int count; } cases[] = {
        {"000100020003", 3},       // 12 characters
        {"00010002000301", 3},     // 14: the half code is not a question
        {"0001000201", 2},         // 10
        {times(45, "0101"), 40},   // more codes than an exercise holds
    };
    for (ReviewSource source : {ReviewSource::ScoreSheet, ReviewSource::Cover}) {
        for (const Case &c : cases) {
            write(wrongList(1), crlf({c.list}));
            // A successful review sets SetIndex to -1, so the paper has to be chosen again before
            // every build.
            ModData.SetIndex = 1;
            const ReviewOutcome out = buildReview(source, programDir());
            EXPECT_TRUE(out.start);
            EXPECT_EQ(ModData.QuestionCount, c.count) << c.list.size();
            EXPECT_EQ(read(bankFile(69)).count(QStringLiteral("\r\n")), c.count);
        }
    }
}

TEST_F(TinyBank, ReviewWritesSlotNineteenAndSetsItsState) {
    write(wrongList(0), crlf({"00020101"}));
    ModData.SetIndex = 0;
    // Statuses and done flags start with values a new exercise would not have, so the checks below
    // show which entries the start resets.
    ModData.QuestionStatus.fill(2);
    ModData.DoneFlag.fill(QStringLiteral("T"));
    ASSERT_TRUE(buildReview(ReviewSource::ScoreSheet, programDir()).start);

    // Slot 19 follows the numbering of papers: the list goes to 50 + 19 = 69 and the steps to file
    // 19.
    EXPECT_EQ(read(bankFile(69)), QStringLiteral("000203第2题：新建文件夹。\r\n010102甲\r\n"));
    EXPECT_EQ(read(bankFile(19)), QStringLiteral("U0Q2S1\r\nU0Q2S2\r\nU0Q2S3 9999\r\nU1Q1S1\r\nU1Q1S2\r\n"));
    EXPECT_EQ(ModData.FileBase, 20);
    EXPECT_EQ(ModData.RunMode, 2);
    EXPECT_EQ(ModData.SetIndex, -1);
    EXPECT_EQ(ModData.QuestionCount, 2);
    EXPECT_EQ(ModData.StepFilePath, bankFile(19));
    EXPECT_EQ(ModData.QuestionListPath, bankFile(69));
    EXPECT_EQ(ModData.TextTablePath, bankFile(90));
    EXPECT_EQ((std::vector<int>{ModData.QuestionNo, ModData.StepNo, ModData.MinutesLeft}), (std::vector<int>{1, 1, 50}));
    // The two questions have 3 and 2 records, so they start at steps 1 and 4, and entry 3 marks
    // the end at 6.
    EXPECT_EQ((std::vector<int>{ModData.StepStart[1], ModData.StepStart[2], ModData.StepStart[3]}), (std::vector<int>{1, 4, 6}));
    EXPECT_EQ(ModData.DoneFlag[2], QStringLiteral("F"));
    EXPECT_EQ(ModData.DoneFlag[3], QStringLiteral("T"));
    EXPECT_EQ(ModData.QuestionStatus[2], 0);
    EXPECT_EQ(ModData.QuestionStatus[3], 2) << "the score sheet's start keeps statuses past the review";

    write(wrongList(0), crlf({"00020101"}));
    // The first build changed SetIndex and some statuses, so both are set again. Otherwise the
    // cover's wider reset could not be told from what the score sheet left.
    ModData.SetIndex = 0;
    ModData.QuestionStatus.fill(2);
    ASSERT_TRUE(buildReview(ReviewSource::Cover, programDir()).start);
    EXPECT_EQ(ModData.QuestionStatus[3], 0) << "the cover's start clears all 40";
}

TEST_F(TinyBank, ReviewWithoutCodesGivesTheMessageFromBothWindows) {
    for (ReviewSource source : {ReviewSource::ScoreSheet, ReviewSource::Cover}) {
        // A blank line, three characters that make no whole code, and an empty file all count as
        // no wrong questions. This is an ordinary outcome with a message, so even the score sheet
        // does not throw here.
        for (const QString &list : {QStringLiteral("\r\n"), QStringLiteral("010\r\n"), QString()}) {
            write(wrongList(2), list);
            ModData.SetIndex = 2;
            ModData.QuestionCount = 40;
            const ReviewOutcome out = buildReview(source, programDir());
            EXPECT_FALSE(out.start);
            EXPECT_EQ(out.message, kNoWrongQuestionsMessage);
            EXPECT_EQ(ModData.SetIndex, 2) << "nothing built, nothing changed";
            EXPECT_EQ(ModData.QuestionCount, 40);
        }
    }
    EXPECT_EQ(kNoWrongQuestionsMessage,
              QStringLiteral("本套试题没有生成错题！\n你可能是还没有做本套试题，或者上次得分为0。\n请点“开始考试”做本套试题。"));
}

TEST_F(TinyBank, ReviewFailuresThrowFromTheScoreSheetAndReportFromTheCover) {
    ModData.SetIndex = 3; // no list for paper 3
    try {
        buildReview(ReviewSource::ScoreSheet, programDir());
        FAIL();
    } catch (const RuntimeError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("182403.rar"))) << e.message().toStdString();
    }
    ModData.SetIndex = 3;
    // The cover turns the same missing file into the no-wrong-questions message, so its caller
    // checks start and needs no catch.
    EXPECT_EQ(buildReview(ReviewSource::Cover, programDir()).message, kNoWrongQuestionsMessage);

    ModData.SetIndex = 3;
    // Here the list exists but its second code names a unit without files. The cover still shows
    // the same message, so that text does not prove that the list was empty.
    write(wrongList(3), crlf({"00010901"}));
    const ReviewOutcome out = buildReview(ReviewSource::Cover, programDir());
    EXPECT_FALSE(out.start);
    EXPECT_EQ(out.message, kNoWrongQuestionsMessage);
    ModData.SetIndex = 3;
    EXPECT_THROW(buildReview(ReviewSource::ScoreSheet, programDir()), RuntimeError);
}

// A review that fails half-way leaves the exercise as it was: the score
// sheet stays on its paper, and its review of the whole paper runs on the
// paper's files, not on a half-built review.
TEST_F(TinyBank, FailedReviewLeavesStateAndFilesAsTheyWere) {
    const QString oldSteps = QStringLiteral("old steps\r\n");
    const QString oldList = QStringLiteral("old list\r\n");
    struct Case {
        const char *what;
        // Run after the slot's old files are written, because two of the cases replace one of
        // them.
        std::function<void()> breakBuild;
    } cases[] = {
        // question 1 of unit 0 copies, unit 9 has no files
        {"missing unit", [&] { write(wrongList(3), crlf({"00010901"})); }},
        {"unreadable step file", [&] {
             write(wrongList(3), crlf({"00010101"}));
             // A folder under the step file's name makes the path exist while it cannot be read as
             // a file, which is a different failure from a missing file.
             QFile::remove(bankFile(21));
             QDir().mkpath(bankFile(21));
         }},
        // the copy succeeds; the question list cannot replace a folder
        {"second file not written", [&] {
             // Both questions can be copied here, so the build gets as far as writing the slot.
             // The step file must still hold its old text afterwards, or old questions would be
             // paired with new steps.
             write(wrongList(3), crlf({"00010101"}));
             QFile::remove(bankFile(69));
             QDir().mkpath(bankFile(69));
         }},
        // the list's place holds what no write replaces, nor a restore removes
        {"second file a named pipe", [&] {
             write(wrongList(3), crlf({"00010101"}));
             QFile::remove(bankFile(69));
             ASSERT_EQ(::mkfifo(QFile::encodeName(bankFile(69)).constData(), 0600), 0);
         }},
    };
    for (const Case &c : cases) {
        for (ReviewSource source : {ReviewSource::ScoreSheet, ReviewSource::Cover}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(int(source));
            // The list's place may hold a folder or a pipe from the round before. The first call
            // removes a folder, the second a file or pipe; writing straight into a leftover pipe
            // would block with no reader.
            QDir(bankFile(69)).removeRecursively();
            QFile::remove(bankFile(69));
            write(bankFile(19), oldSteps);
            write(bankFile(69), oldList);
            c.breakBuild();
            // What stands in the list's place is noted before the build, as it decides which check
            // is possible afterwards.
            const bool listIsFolder = QFileInfo(bankFile(69)).isDir();
            const bool listIsPipe = QFileInfo(bankFile(69)).exists() && !QFileInfo(bankFile(69)).isFile() && !listIsFolder;
            // These values differ from what a successful review sets, such as SetIndex -1 and
            // FileBase 20, so a half-applied start shows up.
            ModData.SetIndex = 3;
            ModData.QuestionCount = 40;
            ModData.QuestionListPath = bankFile(53);
            ModData.StepStart.fill(7);
            ModData.FileBase = 0;
            if (source == ReviewSource::ScoreSheet) {
                EXPECT_THROW(buildReview(source, programDir()), RuntimeError);
            } else {
                EXPECT_FALSE(buildReview(source, programDir()).start);
            }
            EXPECT_EQ(ModData.SetIndex, 3);
            EXPECT_EQ(ModData.QuestionCount, 40);
            EXPECT_EQ(ModData.QuestionListPath, bankFile(53));
            EXPECT_EQ(ModData.StepStart[2], 7);
            EXPECT_EQ(ModData.FileBase, 0);
            EXPECT_EQ(read(bankFile(19)), oldSteps);
            if (listIsPipe) {
                // The pipe is only inspected, not read: opening a pipe that has no writer would
                // hang the test. lstat shows that it is still the pipe itself.
                struct stat st {};
                EXPECT_TRUE(::lstat(QFile::encodeName(bankFile(69)).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
            } else if (!listIsFolder) {
                EXPECT_EQ(read(bankFile(69)), oldList);
            }
            // One case turns unit 1's step file into a folder. It is removed and the file written
            // again, so that the next round fails only for its own reason.
            QDir(bankFile(21)).removeRecursively();
            write(bankFile(21), crlf({"U1Q1S1", "U1Q1S2", "U1Q2S1", "U1Q2S2"}));
        }
    }
    // No temporary file is left beside the slot.
    const QStringList left = QDir(QFileInfo(bankFile(19)).path()).entryList({QStringLiteral("*.tmp")});
    EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
}
