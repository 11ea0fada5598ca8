#include "common/Descriptor.h"
#include "common/Numbers.h"
#include "common/RuntimeError.h"
#include "common/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ket;

TEST(Val, LeadingNumberElseZero) {
    struct Case { const char *text; double v; } cases[] = {
        {"", 0}, {"abc", 0}, {"  12ab", 12}, {"0007", 7}, {"-3.5x", -3.5}, {"1.2.3", 1.2},
        {" 5", 5}, {"1e2", 100}, {"2E", 2}, {".5", 0.5}, {"+4", 4}, {"A1", 0}, {"12 3", 123}, {" 1 2x", 12},
    };
    for (const Case &c : cases) EXPECT_DOUBLE_EQ(val(QString::fromLatin1(c.text)), c.v) << c.text;
}

TEST(Rounding, HalvesToEvenAndInt16Overflow) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(390 * 0.8), 312);
    EXPECT_EQ(toInt16(32767), 32767);
    EXPECT_THROW(toInt16(32768), RuntimeError);
    EXPECT_THROW(toInt16(-32769), RuntimeError);
    EXPECT_EQ(roundHalfEven(-9223372036854775808.0), INT64_MIN);
    for (double beyond : {9223372036854775808.0, -9223372036854777856.0, 1.03e26})
        EXPECT_THROW(roundHalfEven(beyond), RuntimeError) << beyond;
    EXPECT_EQ(numText(12), QStringLiteral("12"));
    EXPECT_EQ(numText(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(twoDigits(3), QStringLiteral("03"));
    EXPECT_EQ(twoDigits(19), QStringLiteral("19"));
}

TEST(Descriptor, EveryCodeIsSixDigitsAndRoundTrips) {
    const QString text = QStringLiteral("Windows XP 操作系统（中文版）");
    const QString stored = descriptor::encodeLine(text);
    EXPECT_EQ(stored.size() % 6, 0);
    EXPECT_EQ(descriptor::decodeLine(stored), text);
    EXPECT_EQ(descriptor::decodeLine(QStringLiteral("000000000000")), QString());
    // a last group shorter than six digits is decoded as well: "A" = 65
    EXPECT_EQ(descriptor::decodeLine(stored.left(6) + QStringLiteral("100065").left(6)).right(1), QStringLiteral("A"));
    EXPECT_EQ(descriptor::decodeLine(QStringLiteral("10006")), QString()); // 10006 -> code below 1 is no character
    // A group in exponent form is a number beyond 64 bits: overflow, as any
    // integer conversion of the program reports it.
    for (const char *group : {"103d24", "9d19", "-1D300"}) {
        try {
            descriptor::decodeLine(QString::fromLatin1(group));
            ADD_FAILURE() << group << " decoded";
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.code(), RuntimeError::kOverflow) << group;
        }
    }
    EXPECT_EQ(descriptor::decodeLine(QStringLiteral("1d18")), QString()); // fits, but is no character
}

TEST(Descriptor, ReadsTrimmedFieldsFortyLinesAtMostMissingFileThrows) {
    QTemporaryDir dir;
    QStringList lines{QStringLiteral("  WinXP "), QStringLiteral(" Windows XP 操作 "),
                      QStringLiteral(" data "), QStringLiteral("  12ab")};
    for (int i = 0; i < 21; ++i) lines << QStringLiteral("第%1单元 ").arg(i + 1);
    while (lines.size() < 45) lines << QStringLiteral("extra");
    writeDescriptor(dir.path(), lines);
    const ModuleInfo info = readDescriptor(dir.path());
    EXPECT_EQ(info.moduleName, QStringLiteral("WinXP"));
    EXPECT_EQ(info.moduleTitle, QStringLiteral("Windows XP 操作"));
    EXPECT_EQ(info.bankPath, dir.path() + QStringLiteral("/data/"));
    EXPECT_EQ(info.moduleNo, 12);
    EXPECT_EQ(info.unitTitle(0), QStringLiteral("第1单元"));
    EXPECT_EQ(info.unitTitle(20), QStringLiteral("第21单元"));
    EXPECT_EQ(info.lines.size(), 40);
    QTemporaryDir none;
    EXPECT_THROW(readDescriptor(none.path()), RuntimeError);
}
