// The start-up window: refusal of a second copy, the descriptor, the
// defaults, and the hand-over to the cover and the updater launch.
#include "ModuleFixture.h"

#include "common/TextFile.h"
#include "frontend/FrmFengmian.h"
#include "frontend/FrmStart.h"

using namespace forms;

namespace ket::test {
namespace {

// Shows the start-up window on a small module folder and moves a hand-driven clock to its first
// tick, 100 ms later. What a test needs different in the folder, the fakes or ModData has to be
// laid before start(), because showing the window already reads the descriptor and sets the
// defaults. The tick then checks the bank, counts the start and opens the cover. Results are read
// back from what the rig and the fakes recorded and from the files.
class StartUp : public ModuleTest {
protected:
    void start() {
        dispatch([] { FrmStart_->Show(); });
    }
    QString counter() const { return read(bankFile(filenum::kStartCounter)); }
};

TEST_F(StartUp, SecondCopyGetsTheMessageAndEndsWithoutAWindow) {
    fake.instance.running = true;
    start();
    ASSERT_EQ(rig.dialogs.calls.size(), 1u);
    EXPECT_EQ(rig.dialogs.calls[0].prompt,
              "考试练习系统已在运行。如果你没有找到，请关闭其它窗口和程序，或者注销或重启。");
    EXPECT_EQ(rig.dialogs.calls[0].title, "系统提示");
    EXPECT_EQ(rig.dialogs.calls[0].buttons, vbOKOnly + vbInformation);
    // Exit status 0 here, against 2 for a bank of another module.
    EXPECT_EQ(rig.endCodes, std::vector<int>{0});
    for (Form *f : loadedForms()) EXPECT_FALSE(f->Visible());
    EXPECT_EQ(ModData.ModuleName, "");  // nothing after the refusal ran
}

TEST_F(StartUp, MissingDescriptorIsARunTimeErrorNamingTheFile) {
    QFile::remove(path("ver.txt"));
    start();
    ASSERT_EQ(rig.fatalErrors.size(), 1u);
    EXPECT_TRUE(rig.fatalErrors[0].message().contains("ver.txt")) << rig.fatalErrors[0].message().toStdString();
    for (Form *f : loadedForms()) EXPECT_FALSE(f->Visible());
}

TEST_F(StartUp, LoadReadsTheModuleAndSetsTheDefaults) {
    // Stale values go in first, so that the checks below can only pass when loading overwrites
    // them: 7 must become 0, -1 must become 0 and the empty extension ".rar".
    ModData.SetIndex = 7;
    ModData.DemoRunning = -1;
    ModData.FileExt.clear();
    setModuleFolder(QString());
    start();
    EXPECT_TRUE(FrmStart_->Visible());
    EXPECT_EQ(moduleFolder(), programDir()) << "writes stay inside the program folder";
    EXPECT_DOUBLE_EQ(ModData.ScaleX, 1.0);
    EXPECT_EQ(ModData.ModuleName, "计算机");
    EXPECT_EQ(ModData.ModuleTitle, "Windows XP 操作系统");
    EXPECT_EQ(ModData.BankPath, path("bank") + "/");
    EXPECT_EQ(ModData.ModuleNo, 5);
    EXPECT_EQ(fake.program.appTitle, "VarnostBelmarq 计算机模块");
    EXPECT_EQ(ModData.SetIndex, 0);
    EXPECT_EQ(ModData.DemoRunning, 0);
    EXPECT_EQ(ModData.FileExt, ".rar");
    EXPECT_EQ(ModData.ExamineeName, "Qomv1");
    EXPECT_FALSE(FrmFengmian_.exists());
}

TEST_F(StartUp, FirstTickClosesTheSplashShowsTheCoverAndLaunchesTheUpdaterOnce) {
    write(path("fentor.txt"), "1\r\n");
    start();
    // 99 ms and then 1 ms pin the tick to exactly 100 ms.
    rig.clock.advance(99);
    EXPECT_FALSE(FrmFengmian_.exists());
    rig.clock.advance(1);
    EXPECT_FALSE(FrmStart_.exists());
    ASSERT_TRUE(FrmFengmian_.exists());
    EXPECT_TRUE(FrmFengmian_->Visible());
    EXPECT_EQ(fake.shell.programsStarted, std::vector<QString>{path("fentor")});
    EXPECT_EQ(counter(), "1\r\n");
    // Ten more intervals: a timer left running would start the program again or raise the counter.
    rig.clock.advance(1000);
    EXPECT_EQ(fake.shell.programsStarted.size(), 1u);
    EXPECT_EQ(counter(), "1\r\n");
    EXPECT_TRUE(rig.fatalErrors.empty());
    EXPECT_TRUE(rig.endCodes.empty());
}

TEST_F(StartUp, BankOfAnotherModuleEndsSilentlyAtTheFirstTickBeforeTheCounter) {
    write(path("fentor.txt"), "1\r\n");
    // The descriptor gives module number 5, so 6 marks a foreign bank.
    bank(filenum::kDataCheck, "6\r\n");
    start();
    rig.clock.advance(100);
    EXPECT_EQ(rig.endCodes, std::vector<int>{2}) << "no message, but a failing exit status";
    EXPECT_TRUE(rig.dialogs.calls.empty());
    EXPECT_TRUE(rig.fatalErrors.empty());
    // "<missing>" stands for an absent file, which shows that the check comes before the count.
    EXPECT_EQ(counter(), "<missing>");
    EXPECT_TRUE(fake.shell.programsStarted.empty());
    for (Form *f : loadedForms()) EXPECT_FALSE(f->Visible());
}

class SplashAt : public ModuleTest, public ::testing::WithParamInterface<double> {
protected:
    SplashAt() : ModuleTest(GetParam()) {}
};

TEST_P(SplashAt, EveryScreenShowsThe440By99Picture) {
    dispatch([] { FrmStart_->Show(); });
    // At 120 dpi the factor is 96 / 120 = 0.8: 6600 * 0.8 = 5280 twips at 12 twips a pixel are
    // again 440 pixels.
    const double factor = 96 / GetParam();
    EXPECT_DOUBLE_EQ(ModData.ScaleX, factor);
    EXPECT_DOUBLE_EQ(FrmStart_->Width(), 6600 * factor);
    EXPECT_DOUBLE_EQ(FrmStart_->Height(), 1485 * factor);
    EXPECT_EQ(FrmStart_->widget()->size(), QSize(440, 99));
    // centred on the 1024 x 768 screen
    EXPECT_NEAR(FrmStart_->widget()->x(), (1024 - 440) / 2.0, 0.5);
    // (768 - 99) / 2 is 334.5, so either neighbouring whole pixel is accepted.
    EXPECT_NEAR(FrmStart_->widget()->y(), (768 - 99) / 2.0, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Dpi, SplashAt, ::testing::Values(96.0, 120.0));

} // namespace
} // namespace ket::test
