#pragma once
// A mock examination of paper 1 running on a copy of the sample module: the
// login has built the paper and the exam start has shown the desktop and
// the panel with question 1 loaded.  The sample's exam record holds paper
// 1's last examination with 34 questions completed (best score 85).
#include "../exercise_start/SampleFixture.h"

#include "core/frontend/DataFiles.h"
#include "core/frontend/LoginRules.h"
#include "core/frontend/StartState.h"
#include "forms/Forms.h"
#include "frontend/StartExercise.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace ket::test {

class ExamFixture : public SampleFixture {
protected:
    void SetUp() override {
        SampleFixture::SetUp();
        paperStarter(0);
        loginLoad();
        logIn(QStringLiteral("5"), QString(), [] { return QDateTime(QDate(2025, 6, 1), QTime(13, 0)); });
        startExercise(StartForm::Exam);
        rig.clock.advance(100);
    }

    // Questions 1..n completed, the rest visited.
    static void completeFirst(int n) {
        for (int q = 1; q <= 40; ++q) ModData.QuestionStatus[q] = q <= n ? state::kCompleted : state::kVisited;
    }

    QString examRecords() const { return examRecordFile(programDir()); }
    QString wrongList() const { return wrongQuestionFile(programDir(), 0); }
    // Forty codes of paper 1 as the paper index holds them.
    static QString paperCodes() { return readTextLine(ModData.BankPath + QStringLiteral("288891.rar"), 3); }
};

// The examinee's mouse: a left click in the middle of the control, through
// the window system.
inline void clickOn(forms::Control &c) { testsupport::input::click(*c.widget()); }

// The window manager's close (the close box, Alt+F4); true when it closed.
inline bool userCloses(forms::Form &f) {
    QCloseEvent e;
    QCoreApplication::sendEvent(f.widget(), &e);
    return e.isAccepted();
}

} // namespace ket::test
