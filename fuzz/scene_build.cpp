// The whole scene build on a fuzzed step file and text table, on the
// practice desktop and the demonstration window, as step 1 and through a
// jump: the guarded build may skip statements but never fails outright.
#include "FuzzSupport.h"

#include "desktop/FrmMain.h"
#include "testsupport/TestRig.h"
#include "core/state/ModData.h"
#include "core/frontend/StartState.h"
#include "demo/FrmYanShi.h"
#include "testsupport/FakeServices.h"
#include "scene/SceneBuild.h"

#include <QImage>

namespace {

struct Scene {
    forms::TestRig rig;
    platform::FakeServices fake;
    platform::ScopedServices use{fake.all()};
    QString bank = ket::fuzz::scratchFile(QStringLiteral("bank/"));

    Scene() {
        fake.program.folderPath = ket::fuzz::scratch();
        // One picture that exists, so that the sections which show one run.
        QImage picture(80, 60, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ket::fuzz::writeScratch(QStringLiteral("bank/BG0001.rar"), {});
        picture.save(bank + QStringLiteral("BG0001.rar"), "PNG");
    }

    // Question 1 of unit 1 during a demonstration, set up by the program's
    // own start steps.
    void exercise() {
        using namespace ket;
        ModData = ModDataRecord{};
        ModData.BankPath = bank;
        ModData.ScaleX = ModData.ScaleY = 1;
        ModData.QuestionCount = 3;
        setKind(ExerciseKind::Unit, 0);
        setExercisePaths();
        resetCounters();
        setReviewFlags();
        ModData.StepStart[1] = 1;
        ModData.DemoRunning = -1;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    static Scene scene;
    // The step file, the text table, and three bytes: run mode, step number
    // and the branch code of the jump.
    const std::vector<QByteArray> files = ket::fuzz::parts(ket::fuzz::bytesOf(data, size), 3);
    ket::fuzz::writeScratch(QStringLiteral("bank/288820.rar"), files[0]);
    ket::fuzz::writeScratch(QStringLiteral("bank/288890.rar"), files[1]);
    const QByteArray controls = files[2] + QByteArray(3, '\0');
    scene.exercise();
    ModData.RunMode = static_cast<std::int16_t>(1 + static_cast<std::uint8_t>(controls[0]) % 3);
    ModData.StepNo = static_cast<std::int16_t>(1 + static_cast<std::uint8_t>(controls[1]) % 8);
    const QString jump = QString(QLatin1Char(controls[2] ? controls[2] : '2'));
    forms::dispatch([&] {
        FrmMain_->setData();
        FrmMain_->GoStep(jump);
        FrmYanShi_->setData();
    });
    if (!scene.rig.fatalErrors.empty() || ket::scene::runningBuilds() != 0) std::abort();
    return 0;
}
