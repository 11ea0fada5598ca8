/*
 * Checks when a program start also launches the updater, and how the on/off option is stored. The
 * start counter lies in the bank folder and the option flag in the program folder; fentorExe reads
 * both, answers whether to launch and writes the counter back. It launches when the option is on
 * and the count found is a multiple of ten, with 0 for a missing or unreadable count.
 */
#include "BankFixture.h"

#include "core/frontend/UpdaterLaunch.h"

#include <QFile>

using namespace ket;
using namespace ket::test;

namespace {
class Updater : public BankFixture {
protected:
    QString counter() const { return bankFile(filenum::kStartCounter); }
    QString flag() const { return autoUpdateFlagFile(programDir()); }
};
} // namespace

TEST_F(Updater, EveryTenthStartWhileTheOptionIsOn) {
    // The decision uses the count before it is raised: 9 does not launch and becomes 10, the next
    // start finds 10, launches and writes 11. A null entry means no file, an empty string an empty
    // file.
    struct Case { const char *flag; const char *counter; bool launch; const char *after; } cases[] = {
        {"1\r\n", nullptr, true, "1\r\n"},              // first start ever
        {"1\r\n", "1\r\n", false, "2\r\n"},
        {"1\r\n", "9\r\n", false, "10\r\n"},
        {"1\r\n", "10\r\n", true, "11\r\n"},
        {" 1 \r\n", "20\r\n", true, "21\r\n"},          // the flag is trimmed
        {"0\r\n", "30\r\n", false, "31\r\n"},           // off: still counted
        {nullptr, "40\r\n", false, "41\r\n"},           // no flag file: off
        {"1\r\n", "abc\r\n", true, "1\r\n"},            // no number: 0
        {"1\r\n", "32767\r\n", false, "32767\r\n"},     // the counter stops at 16 bits
        {"1\r\n", " 32767x\r\n", false, " 32767x\r\n"}, // ... and keeps its line
        {"1\r\n", "99999\r\n", true, "1\r\n"},          // no 16-bit count: starts again
        {"1\r\n", "", true, "1\r\n"},                   // empty counter file
    };
    for (const Case &c : cases) {
        // Both files go first, so that a null entry really means a missing file and not the one of
        // the row before.
        QFile::remove(flag());
        QFile::remove(counter());
        if (c.flag) write(flag(), QString::fromLatin1(c.flag));
        if (c.counter) write(counter(), QString::fromLatin1(c.counter));
        EXPECT_EQ(fentorExe(programDir(), ModData.BankPath), c.launch) << (c.counter ? c.counter : "none");
        EXPECT_EQ(read(counter()), QString::fromLatin1(c.after)) << (c.counter ? c.counter : "none");
    }
}

TEST_F(Updater, MissingDataFolderStillDecides) {
    write(flag(), QStringLiteral("1\r\n"));
    // No count can be found in a folder that does not exist, so the answer is that of a first
    // start.
    EXPECT_TRUE(fentorExe(programDir(), programDir() + QStringLiteral("/nobank/")));
}

TEST_F(Updater, OptionFlagFile) {
    EXPECT_FALSE(autoUpdateOn(programDir()));
    EXPECT_TRUE(writeAutoUpdateFlag(programDir(), true));
    EXPECT_EQ(read(flag()), QStringLiteral("1\r\n"));
    EXPECT_TRUE(autoUpdateOn(programDir()));
    EXPECT_TRUE(writeAutoUpdateFlag(programDir(), false));
    EXPECT_EQ(read(flag()), QStringLiteral("0\r\n"));
    EXPECT_FALSE(autoUpdateOn(programDir()));
    // A folder that cannot be written to is reported by the return value, not by an exception.
    EXPECT_FALSE(writeAutoUpdateFlag(programDir() + QStringLiteral("/no/such/folder"), true));
    EXPECT_EQ(updaterProgram(programDir()), programDir() + QStringLiteral("/fentor"));
}
