// Ketrano starts the updater from its own folder: with the module elsewhere
// (KETRANO_HOME) the updater still sits beside the program.
#include "frontend/UpdaterStart.h"
#include "testsupport/FakeServices.h"

#include <gtest/gtest.h>

namespace {

struct ProgramElsewhere : platform::FakeProgram {
    QString executableFolder() const override { return QStringLiteral("/opt/ketrano"); }
};

TEST(FentorLaunch, KetranoStartsTheUpdaterBesideItselfNotInTheModule) {
    platform::FakeServices fake;
    ProgramElsewhere program;
    program.folderPath = QStringLiteral("/data/module");
    platform::Services services = fake.all();
    services.program = &program;
    platform::ScopedServices use(services);
    ket::startUpdater();
    EXPECT_EQ(fake.shell.programsStarted, std::vector<QString>{QStringLiteral("/opt/ketrano/fentor")});
}

} // namespace
