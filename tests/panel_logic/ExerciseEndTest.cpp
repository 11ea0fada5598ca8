// What the end of a unit study and of a wrong-question review write back.
#include "common/Gbk.h"
#include "common/TextFile.h"
#include "core/panel/ExerciseEnd.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ket;
using namespace ket::panel;

namespace {

// Each line carries its own position, so a dropped or shifted line shows in the result.
QStringList numbered(int n) {
    QStringList lines;
    for (int i = 1; i <= n; ++i) lines << QStringLiteral("L%1").arg(i);
    return lines;
}

TEST(UnitProgressEnd, LinesWrittenBack) {
    struct Case {
        const char *what;
        QStringList read;
        int setIndex, unitCount;
        QStringList expected;
    } cases[] = {
        {"own line replaced, others as read", {"TTF", "FFF", "TFT"}, 1, 3, {"TTF", "TF", "TFT"}},
        {"lines not there written empty", {"TTF"}, 2, 4, {"TTF", "", "TF", ""}},
        {"nothing read", {}, 0, 2, {"TF", ""}},
        {"lines past the unit count dropped", numbered(5), 0, 2, {"TF", "L2"}},
        {"thirty lines: the table keeps 26", numbered(30), 25, 30, numbered(25) << "TF"},
        {"unit outside the table: lines as read", {"TTF", "FFF"}, 26, 2, {"TTF", "FFF"}},
        {"no units", {"TTF"}, 0, 0, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(progressAfterStudy(c.read, c.setIndex, QStringLiteral("TF"), c.unitCount), c.expected) << c.what;
}

// Flags are read from index 1. Twelve are set but ten asked for, so the line stops at question 10
// and ignores the last two.
TEST(UnitProgressEnd, UnitLineHasExactlyQuestionCountFlags) {
    QuestionFlags flags;
    for (int q = 1; q <= 12; ++q) flags[q] = q % 2 ? QStringLiteral("T") : QStringLiteral("F");
    EXPECT_EQ(doneFlagsLine(flags, 10), "TFTFTFTFTF");
    EXPECT_EQ(doneFlagsLine(flags, 0), "");
}

// The list is a run of four-digit codes, and a code goes when its status is 9. In the first case
// 0202 and 0404 go, while 0101 with status 0 and 0303 with status 1 stay, both occurrences of 0303
// included. Fewer than four digits left at the end are dropped.
TEST(WrongListEnd, CompletedQuestionsLeaveTheList) {
    QuestionStatuses status{};
    status[2] = 9;
    status[3] = 1;
    status[4] = 9;
    struct Case {
        const char *what, *codes, *kept;
    } cases[] = {
        {"completed ones go, order kept", "0101020203030404", "01010303"},
        {"a short tail goes", "01010202030", "0101"},
        {"empty", "", ""},
    };
    for (const Case &c : cases) EXPECT_EQ(prunedWrongList(c.codes, status), c.kept) << c.what;

    QuestionStatuses all{};
    all.fill(9);
    EXPECT_EQ(prunedWrongList(QStringLiteral("0101").repeated(40), all), "");
    // Every status is 9, yet the 41st code stays: pruning reaches no further than 40 codes and
    // copies the rest unchanged.
    EXPECT_EQ(prunedWrongList(QStringLiteral("0101").repeated(40) + "0909", all), "0909") << "past question 40 stays";
}

// Each test gets its own temporary folder with an empty ksdata in it, removed with the fixture.
class EndFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("ksdata"));
    }
    QString ksdata(const QString &name) const { return dir.filePath(QStringLiteral("ksdata/") + name); }
    // An ASSERT leaves only the function it stands in, so after a failed open the calling test
    // still goes on.
    static void put(const QString &path, const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

TEST_F(EndFiles, UnitProgressRewrittenInCrLfWithATrailingEmptyLine) {
    // The old line of unit 1 has twelve flags and is replaced whole by the ten new ones. Four
    // units are asked for and three lines exist, so a fourth, empty line is written before the
    // trailing one.
    put(ksdata("288893.rar"), "TTT\r\nFFFFFFFFFFFF\r\nTF\r\n");
    QuestionFlags flags;
    for (int q = 1; q <= 10; ++q) flags[q] = q <= 3 ? QStringLiteral("T") : QStringLiteral("F");
    saveUnitProgress(dir.path(), 1, doneFlagsLine(flags, 10), 4);
    EXPECT_EQ(readFileBytes(ksdata("288893.rar")), QByteArray("TTT\r\nTTTFFFFFFF\r\nTF\r\n\r\n\r\n"));

    // With no file to read, the save creates one: the unit's line, an empty line for the second
    // unit, and the trailing empty line.
    QFile::remove(ksdata("288893.rar"));
    saveUnitProgress(dir.path(), 0, QStringLiteral("FT"), 2);
    EXPECT_EQ(readFileBytes(ksdata("288893.rar")), QByteArray("FT\r\n\r\n\r\n"));
}

TEST_F(EndFiles, WrongListRewrittenAsOneLine) {
    QuestionStatuses status{};
    status[1] = 9;
    put(ksdata("182403.rar"), "010102020303\r\n");
    // The number becomes two digits at the end of the file name: 3 gives 182403 and 12 gives
    // 182412.
    pruneWrongQuestions(dir.path(), 3, QStringLiteral("010102020303"), status);
    EXPECT_EQ(readFileBytes(ksdata("182403.rar")), QByteArray("02020303\r\n"));
    // The review's codes are pruned, not an older list the file kept.
    put(ksdata("182403.rar"), "0909\r\n");
    pruneWrongQuestions(dir.path(), 3, QStringLiteral("010102020303"), status);
    EXPECT_EQ(readFileBytes(ksdata("182403.rar")), QByteArray("02020303\r\n"));
    // No codes give one empty line.
    pruneWrongQuestions(dir.path(), 12, QString(), status);
    EXPECT_EQ(readFileBytes(ksdata("182412.rar")), QByteArray("\r\n"));
}

TEST_F(EndFiles, MissingFolderThrowsAndWritesNothing) {
    // Neither call may create the folder again; the last check would find it.
    QDir(dir.filePath("ksdata")).removeRecursively();
    EXPECT_ANY_THROW(saveUnitProgress(dir.path(), 0, QStringLiteral("T"), 1));
    EXPECT_ANY_THROW(pruneWrongQuestions(dir.path(), 0, QStringLiteral("0101"), QuestionStatuses{}));
    EXPECT_FALSE(QDir(dir.filePath("ksdata")).exists());
}

} // namespace
