// Two real fentor processes: the second ends at once, silently, while the
// first goes on waiting for a server that never answers.
#include "FentorFixture.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace ket::test {
namespace {

TEST(FentorProgram, SecondRunningCopyEndsSilently) {
    forms::ensureApplication();
    QTemporaryDir module, runtime;
    LoopbackServer server;
    server.silent();
    writeModule(module.path(), server.address(QStringLiteral("/tiku/ver")), QStringLiteral("http://127.0.0.1:9/d?km="));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KETRANO_HOME"), module.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());  // a lock of this test alone
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess first, second;
    for (QProcess *p : {&first, &second}) {
        p->setProcessEnvironment(env);
        p->setProgram(QStringLiteral(FENTOR_PROGRAM));
    }

    first.start();
    // Its page request shows the first copy is past its load, lock taken.
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 1; }, 10000));
    second.start();
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests().size(), 1);  // the second never asked
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished(10000);
}

} // namespace
} // namespace ket::test
