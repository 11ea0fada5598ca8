// A driver for looking at scenes, not a test of its own: with
//   KETRANO_HOME=<module folder> KETRANO_SCENE_DRIVER=unit,question,step[,runMode[,advanceMs]]
// it shows the practice desktop with that step of the unit's question built,
// and, with advanceMs, goes on to the next step every advanceMs until the
// question's end, so a screen-shot tool can take one picture per step.  A
// runMode "demo" shows the demonstration window instead, which builds step 1
// in hand-holding mode as its load does:
//   shot out.png -- env KETRANO_HOME=... KETRANO_SCENE_DRIVER=0,1,1 test_scene_windows --gtest_filter=SceneDriver.*
// Without KETRANO_SCENE_DRIVER it is skipped.
#include "common/Descriptor.h"
#include "core/frontend/DataFiles.h"
#include "core/frontend/ExerciseBuilder.h"
#include "core/scene/CurrentStep.h"
#include "core/state/ModData.h"
#include "demo/FrmYanShi.h"
#include "desktop/FrmMain.h"
#include "forms/Application.h"
#include "forms/Units.h"
#include "platform/Services.h"
#include "testsupport/DriverState.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(SceneDriver, ShowsAStepOfASampleQuestion) {
    const QStringList args = qEnvironmentVariable("KETRANO_SCENE_DRIVER").split(u',');
    if (args.size() < 3) GTEST_SKIP() << "KETRANO_SCENE_DRIVER=unit,question,step[,runMode[,advanceMs]] not set";
    static int argc = 1;
    static char name[] = "scene-driver";
    static char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    forms::initApplication();

    ket::testsupport::studyUnitOfInstalledModule(args[0].toInt());
    ModData.QuestionNo = static_cast<std::int16_t>(args[1].toInt());
    ModData.StepNo = static_cast<std::int16_t>(args[2].toInt());
    ModData.RunMode = static_cast<std::int16_t>(args.size() > 3 ? args[3].toInt() : 2);

    if (args.size() > 3 && args[3] == u"demo") {
        ModData.DemoRunning = kTrue;
        FrmYanShi_->Show();
        app.exec();
        return;
    }
    FrmMain_->Show();
    FrmMain_->setData();
    QTimer advance;
    if (args.size() > 4) {
        QObject::connect(&advance, &QTimer::timeout, [] {
            if (!ket::scene::currentStep().isQuestionEnd()) FrmMain_->doNext();
        });
        advance.start(args[4].toInt());
    }
    app.exec(); // until the screen-shot tool ends the process
}

} // namespace
