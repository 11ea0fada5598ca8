#pragma once
// The sample module with a unit started from its tile, a question loaded on
// the panel and the demonstration started as the panel starts it, then run
// on the virtual clock until its window is gone.
#include "../exercise_start/SampleFixture.h"

#include "desktop/FrmMain.h"
#include "frontend/StartExercise.h"
#include "core/frontend/StartState.h"
#include "demo/FrmYanShi.h"
#include "panel/FrmTm.h"
#include "core/scene/CurrentStep.h"

#include <set>

namespace ket::test {

class DemoFixture : public SampleFixture {
protected:
    static constexpr int kUnits = 5;

    void SetUp() override {
        SampleFixture::SetUp();
        ModData.UnitCount = kUnits;
    }

    void startUnit(int unit) {
        ASSERT_EQ(unitStarter(unit, programDir()), UnitStart::Started);
        startExercise(StartForm::Unit);
        rig.clock.advance(100);
    }

    void loadQuestion(int q) {
        ModData.QuestionNo = static_cast<std::int16_t>(q);
        FrmTm_->DqExam();
        rig.clock.advance(100);
    }

    // As the panel's demonstration start leaves it: the desktop and the
    // panel hidden, the window shown, its load building step 1.
    FrmYanShi &startDemo() {
        ModData.StepNo = 1;
        ModData.DemoRunning = kTrue;
        FrmMain_->setVisible(false);
        FrmTm_->setVisible(false);
        FrmYanShi_->setVisible(true);
        ModData.DemoRunning = kTrue;
        return *FrmYanShi_;
    }

    struct Run {
        bool ended = false;        // the window went
        bool reachedEnd = false;   // the question's end record was built
        std::set<int> steps;       // steps built on the way
        qint64 ms = 0;
    };

    // Ticks of 100 ms until the window is gone or `limitMs` has passed.
    Run runDemo(qint64 limitMs = 120000) {
        Run run;
        while (FrmYanShi_.exists() && run.ms < limitMs) {
            run.steps.insert(ModData.StepNo);
            if (ket::scene::currentStep().isQuestionEnd()) run.reachedEnd = true;
            rig.clock.advance(100);
            run.ms += 100;
        }
        run.ended = !FrmYanShi_.exists();
        return run;
    }

    static int questionCount() { return ModData.QuestionCount; }
};

} // namespace ket::test
