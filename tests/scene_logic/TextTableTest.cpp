#include "TestSupport.h"

#include "common/Gbk.h"
#include "common/RuntimeError.h"
#include "common/TextFile.h"
#include "core/scene/TextTable.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ket;
using namespace ket::scene;

TEST(TextTable, BarRulesDifferByUse) {
    struct Case {
        const char *line;
        const char *initial;
        const char *first, *second;
        QStringList items;
        const char *typed;
        const char *whole; // masked answer, text to select, hint
    } cases[] = {
        {"xxxa|b|c", "a", "a", "b|c", {"a", "b", "c"}, "a", "a|b|c"},
        {"xxxabc|", "abc", "abc", "", {"abc", ""}, "abc", "abc|"},
        {"xxxabc", "abc", "abc", "abc", {"abc"}, "abc", "abc"},
        {"xxxa||b", "a", "a", "|b", {"a", "", "b"}, "a", "a||b"},
        {"xxx|a", "", "", "a", {"", "a"}, "", "|a"},
        // A "|" among the first three characters cuts the initial text only.
        {"x|xabc|d", "", "abc", "d", {"abc", "d"}, "abc", "abc|d"},
        {"xx", "", "", "", {""}, "", ""},
        {"", "", "", "", {""}, "", ""},
        {"001新建文件夹|新建", "新建文件夹", "新建文件夹", "新建", {"新建文件夹", "新建"}, "新建文件夹", "新建文件夹|新建"},
    };
    for (const Case &c : cases) {
        const QString line = QString::fromUtf8(c.line);
        EXPECT_EQ(initialText(line), QString::fromUtf8(c.initial)) << c.line;
        EXPECT_EQ(acceptedAnswers(line), (AcceptedAnswers{QString::fromUtf8(c.first), QString::fromUtf8(c.second)})) << c.line;
        EXPECT_EQ(listItems(line), c.items) << c.line;
        EXPECT_EQ(typedText(line), QString::fromUtf8(c.typed)) << c.line;
        EXPECT_EQ(wholeText(line), QString::fromUtf8(c.whole)) << c.line;
    }
}

TEST(TextTable, FetchByLineField) {
    QTemporaryDir dir;
    const QString path = dir.filePath("288890.rar");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(toGbk(QStringLiteral("001一|二\r\n002second\r\n003third\r\n")));
    }
    EXPECT_EQ(fetchNumberedLine(path, u"001"), QStringLiteral("001一|二"));
    EXPECT_EQ(fetchNumberedLine(path, u"005"), QStringLiteral("003third")); // beyond: the last line
    EXPECT_EQ(fetchNumberedLine(path, u""), QStringLiteral("003third"));    // empty is line 0, not "000"
    EXPECT_EQ(fetchNumberedLine(path, u"  2"), QStringLiteral("002second"));
    EXPECT_EQ(fetchNumberedLine(path, u"x01"), QStringLiteral("003third"));

    // "000" never opens the file, so a missing table does not matter there.
    const QString missing = dir.filePath("none.rar");
    EXPECT_FALSE(fetchNumberedLine(missing, u"000").has_value());
    EXPECT_THROW(fetchNumberedLine(missing, u"001"), RuntimeError);
    EXPECT_TRUE(isNoText(u"000"));
    EXPECT_FALSE(isNoText(u"0"));

    const QString empty = dir.filePath("empty.rar");
    QFile(empty).open(QIODevice::WriteOnly);
    EXPECT_EQ(fetchNumberedLine(empty, u"001"), QString());
}

// The typing checks look a line up on every keystroke and the table's lines
// are kept between look-ups: every way the file can change must show.
TEST(TextTable, AChangedTableIsReadAgain) {
    QTemporaryDir dir;
    const QString path = dir.filePath("288890.rar");
    const auto writeInPlace = [&](const char *text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    // Every version gets the same modification time, an hour back.
    const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-3600);
    const auto installedLongAgo = [&] {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ASSERT_TRUE(f.setFileTime(longAgo, QFileDevice::FileModificationTime));
    };

    // Written in place twice within one tick of the file system's clock,
    // with the same size: nothing but the content tells them apart.
    writeInPlace("001abc\r\n002def\r\n");
    EXPECT_EQ(fetchTableLine(path, 2), QStringLiteral("002def"));
    writeInPlace("001abc\r\n002xyz\r\n");
    EXPECT_EQ(fetchTableLine(path, 2), QStringLiteral("002xyz"));

    // A table installed long ago is kept; its lines read as from the file.
    installedLongAgo();
    EXPECT_EQ(fetchTableLine(path, 1), QStringLiteral("001abc"));
    EXPECT_EQ(fetchTableLine(path, 9), QStringLiteral("002xyz")); // beyond: the last line
    EXPECT_EQ(fetchTableLine(path, 0), QStringLiteral("002xyz"));

    // Same size and modification time: changed in place, or replaced as the
    // program writes files (renamed into place).
    writeInPlace("001abc\r\n002uvw\r\n");
    installedLongAgo();
    EXPECT_EQ(fetchTableLine(path, 2), QStringLiteral("002uvw"));
    writeLines(path, {QStringLiteral("001abc"), QStringLiteral("002rst")});
    installedLongAgo();
    EXPECT_EQ(fetchTableLine(path, 2), QStringLiteral("002rst"));

    // Emptied, then removed.
    writeInPlace("");
    installedLongAgo();
    EXPECT_EQ(fetchTableLine(path, 1), QString());
    QFile::remove(path);
    EXPECT_THROW(fetchTableLine(path, 1), RuntimeError);
}
