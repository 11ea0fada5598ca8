#pragma once
// The sample module with an exercise started as the cover or the login
// starts it, the question panel driven through real mouse and key events.
#include "../exercise_start/SampleFixture.h"

#include "core/frontend/ExerciseBuilder.h"
#include "core/frontend/LoginRules.h"
#include "core/frontend/StartState.h"
#include "desktop/FrmMain.h"
#include "frontend/StartExercise.h"
#include "panel/FrmTm.h"

#include <QApplication>
#include <QWidget>
#include <typeinfo>

namespace ket::test {

class PanelFixture : public SampleFixture {
protected:
    // Unit `unit` from its tile, question 1 loaded.
    FrmTm &startUnit(int unit = 0) {
        EXPECT_EQ(unitStarter(unit, programDir()), UnitStart::Started);
        startExercise(StartForm::Unit);
        rig.clock.advance(100);
        return *FrmTm_;
    }
    // Paper 0 after the login, question 1 loaded.
    FrmTm &startExam() {
        paperStarter(0);
        loginLoad();
        logIn(QStringLiteral("5"), QString(), [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 0)); });
        startExercise(StartForm::Exam);
        rig.clock.advance(100);
        return *FrmTm_;
    }
    // The wrong-question review of paper 0 from the cover.
    FrmTm &startReview() {
        reviewStarter(0);
        EXPECT_TRUE(buildReview(ReviewSource::Cover, programDir()).start);
        startExercise(StartForm::ReviewFromCover);
        rig.clock.advance(100);
        return *FrmTm_;
    }

    // The examinee's mouse through the window system, on the middle of `c`
    // (or `at`, pixels from its corner).
    static void click(const forms::Control &c, Qt::MouseButton b = Qt::LeftButton) {
        testsupport::input::click(*c.widget(), {}, b);
    }
    static void hover(const forms::Control &c, std::optional<QPoint> at = {}) {
        testsupport::input::moveTo(*c.widget(), at);
    }

    // Records every window shown modal (its type), running `during` while it
    // is open; the scripted dialogs otherwise return at once.
    void recordModals(int count, std::function<void(forms::Form &)> during = {}) {
        for (int i = 0; i < count; ++i)
            rig.dialogs.modals.push_back([this, during](forms::Form &f) {
                modalsShown.push_back(typeid(f).name());
                if (during) during(f);
            });
    }
    template <class W>
    int shownModal() const {
        return static_cast<int>(std::count(modalsShown.begin(), modalsShown.end(), std::string(typeid(W).name())));
    }
    std::vector<std::string> modalsShown;
};

} // namespace ket::test
