/*
 * Checks what becomes of a runtime error in a handler. Inside skip() the failing statement is
 * dropped and the routine goes on; without it the error leaves the handler and reaches the fatal
 * handler, which the rig replaces with one that records. endProgram() stops its caller by throwing
 * ProgramEnded, which dispatch() absorbs.
 */
#include "common/TextFile.h"
#include "forms/FormRef.h"
#include "forms/Image.h"
#include "forms/Timer.h"
#include "testsupport/TestRig.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace forms;

namespace {

TEST(Guards, GuardedRoutineSkipsTheFailingStatementAndGoesOn) {
    TestRig rig;
    std::vector<int> done;
    // As a guarded routine reads: each statement on its own.
    skip([&] { done.push_back(1); });
    // The read throws before the push, so 2 never gets into `done`.
    skip([&] { ket::readTextLine("/no/such/288891.rar", 1); done.push_back(2); });
    skip([&] { subscriptOutOfRange(); });
    skip([&] { done.push_back(3); });
    EXPECT_EQ(done, (std::vector<int>{1, 3}));
    EXPECT_TRUE(rig.fatalErrors.empty());
}

struct FrmLogin : Form {
    Timer Timer2{this, 100, true};
    bool reachedEnd = false;
    QString path;
    FrmLogin() {
        Timer2.Tick = [this] {
            ket::readTextLine(path, 1);  // unguarded: a missing file ends the program
            reachedEnd = true;
        };
    }
};
FormRef<FrmLogin> FrmLogin_;

TEST(Guards, UnguardedFailureReachesTheFatalHandlerNamingTheFile) {
    TestRig rig;
    QTemporaryDir dir;
    // The first access creates the window and starts its timer. The directory exists but the file
    // does not, so the tick at 100 ms fails with error 53.
    FrmLogin_->path = dir.filePath("288851.rar");
    rig.clock.advance(100);
    ASSERT_EQ(rig.fatalErrors.size(), 1u);
    EXPECT_EQ(rig.fatalErrors[0].code(), 53);
    EXPECT_TRUE(rig.fatalErrors[0].message().contains("288851.rar"));
    EXPECT_FALSE(FrmLogin_->reachedEnd);
    EXPECT_EQ(runtimeErrorText(ket::RuntimeError(53, "File not found: x")), "运行时错误 '53':\n\nFile not found: x");
}

TEST(Guards, EndProgramStopsTheHandlerAndRecordsTheCode) {
    TestRig rig;
    bool after = false;
    dispatch([&] {
        endProgram(0);
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_EQ(rig.endCodes, (std::vector<int>{0}));
    EXPECT_THROW(endProgram(3), ProgramEnded);  // called outside an event: nothing after it runs either
}

TEST(Guards, ProductionFatalHandlerShowsTheMessageThenEnds) {
    TestRig rig;
    // Takes out the rig's recording handler, so the error becomes a dialog followed by the end of
    // the program, both caught by the rig.
    setFatalHandler(nullptr);  // the program's own
    dispatch([] { throw ket::RuntimeError::fileNotFound("/m/ver.txt"); });
    ASSERT_EQ(rig.dialogs.calls.size(), 1u);
    EXPECT_EQ(rig.dialogs.calls[0].prompt, "运行时错误 '53':\n\nFile not found: /m/ver.txt");
    EXPECT_EQ(rig.endCodes.size(), 1u);
}

} // namespace
