// A whole mock examination on the sample module, as an examinee sits it:
// the login builds paper 1 and starts the exam, the scripted examinee
// answers each of the 40 questions on the practice desktop with real input
// events and clicks the panel's "next" button, then ends the exam and hands
// it in through both confirmations, and the score sheet shows.  Offscreen,
// on the virtual clock, so the time is the program's own work.
//
// Beside it, in the same run, its floor: every step record the examinee was
// shown (each question's end record included), its scene built alone
// (setData, as scene_build.cpp builds one) on the pictures the run left
// cached; the median build times the number of steps.  The same with every
// picture decoded afresh gives the cold floor.  Counters: the whole run,
// the floors in milliseconds and the run's ratio to the floor, the steps,
// the questions completed and the score on the score sheet (the benchmark
// fails unless all 40 complete), the resident memory before the first exam
// and the peak after it, in MB.  Targets: the run under 2 seconds, the
// peak under 80 MB.
#include "core/frontend/LoginRules.h"
#include "core/frontend/StartState.h"
#include "core/state/ModData.h"
#include "desktop/FrmMain.h"
#include "frontend/StartExercise.h"
#include "panel/FrmChengji.h"
#include "panel/FrmEnd1.h"
#include "panel/FrmEnd2.h"
#include "panel/FrmTm.h"
#include "scene/PictureCache.h"
#include "testsupport/ExerciseFolder.h"
#include "testsupport/ScriptedExaminee.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

#include "Measure.h"
#include "WindowsMain.h"

#include <string>
#include <vector>

namespace {

using ket::bench::Clock;
using ket::bench::median;
using ket::bench::microseconds;
using ket::testsupport::ScriptedExaminee;

constexpr int kQuestions = 40;

// A memory figure of the process from /proc/self/status, in MB: "VmHWM"
// the peak resident set so far, "VmRSS" the resident set now.
double residentMb(const QByteArray &field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// The number on the score sheet's "得分：…分".
double shownScore() {
    static const QRegularExpression number(QStringLiteral("[0-9]+(\\.[0-9]+)?"));
    return number.match(FrmChengji_->Label1.Caption()).captured(0).toDouble();
}

struct ExamRun {
    double totalUs = 0;
    int completed = 0;
    int steps = 0;
    std::vector<int> stepsOfQuestion = std::vector<int>(kQuestions + 1, 0);
    double score = 0;
    bool scoreSheetShown = false;
};

// Login to score sheet.  The state the exam started with is left in `start`
// for the floor.
ExamRun sitExam(ket::test::ExerciseFolder &folder, ModDataRecord &start) {
    ExamRun run;
    forms::TestRig &rig = folder.rig;
    const Clock::time_point began = Clock::now();
    ket::paperStarter(0);
    ket::loginLoad();
    ket::logIn(QStringLiteral("5"), QString(), [] { return QDateTime(QDate(2025, 6, 1), QTime(13, 0)); });
    startExercise(StartForm::Exam);
    rig.clock.advance(100);
    start = ModData;
    ScriptedExaminee examinee(*FrmMain_, [&rig](int ms) { rig.clock.advance(ms); });
    for (int q = 1; q <= kQuestions; ++q) {
        if (examinee.answerQuestion()) ++run.completed;
        run.stepsOfQuestion[q] = ModData.StepNo;
        run.steps += ModData.StepNo;
        examinee.click(FrmTm_->CmdNext);
        rig.clock.advance(100); // the desktop builds the next question's first step
    }
    rig.dialogs.modals.push_back([&examinee](forms::Form &) { examinee.click(FrmEnd1_->Command1); });
    rig.dialogs.modals.push_back([&examinee](forms::Form &) { examinee.click(FrmEnd2_->Command1); });
    examinee.click(FrmTm_->CmdEnd);
    run.scoreSheetShown = FrmChengji_.exists() && FrmChengji_->Visible();
    run.totalUs = microseconds(began);
    if (run.scoreSheetShown) run.score = shownScore();
    return run;
}

// Every step of the run built alone on a desktop of its own: once with the
// pictures the run left cached (`builds`), then each with every picture
// decoded afresh (`cold`).
void buildStepsAlone(const ModDataRecord &start, const ExamRun &run, std::vector<double> &builds,
                     std::vector<double> &cold) {
    ModData = start;
    FrmMain &w = *FrmMain_;
    const auto eachStep = [&](const auto &build) {
        for (int q = 1; q <= kQuestions; ++q)
            for (int s = 1; s <= run.stepsOfQuestion[q]; ++s) {
                ModData.QuestionNo = static_cast<std::int16_t>(q);
                ModData.StepNo = static_cast<std::int16_t>(s);
                build();
            }
    };
    eachStep([&] {
        const Clock::time_point at = Clock::now();
        w.setData();
        builds.push_back(microseconds(at));
    });
    eachStep([&] {
        ket::scene::clearPictureCache();
        const Clock::time_point at = Clock::now();
        w.setData();
        cold.push_back(microseconds(at));
    });
}

void BM_MockExam(benchmark::State &state) {
    std::vector<double> totals;
    std::vector<double> builds;
    std::vector<double> cold;
    ExamRun last;
    double beforeMb = 0; // the program and the sample before the first exam
    double peakMb = 0;   // after the first exam, before the floor's builds
    for (auto _ : state) {
        state.PauseTiming();
        ket::test::ExerciseFolder folder;
        folder.useSampleModule();
        folder.coverState();
        ModDataRecord start;
        if (totals.empty()) beforeMb = residentMb("VmRSS");
        state.ResumeTiming();
        last = sitExam(folder, start);
        state.PauseTiming();
        if (totals.empty()) peakMb = residentMb("VmHWM");
        totals.push_back(last.totalUs);
        if (last.completed < kQuestions || !last.scoreSheetShown) {
            const std::string why = last.completed < kQuestions
                                        ? "only " + std::to_string(last.completed) + " of 40 questions completed"
                                        : std::string("the score sheet did not show");
            state.SkipWithError(why.c_str());
            break;
        }
        FrmChengji_.Unload();
        buildStepsAlone(start, last, builds, cold);
        state.ResumeTiming();
    }
    if (state.error_occurred()) return;
    const double floorMs = median(builds) * last.steps / 1000.0;
    const double totalMs = median(totals) / 1000.0;
    state.counters["total_ms"] = totalMs;
    state.counters["floor_ms"] = floorMs;
    state.counters["total_per_floor"] = floorMs > 0 ? totalMs / floorMs : 0;
    state.counters["cold_floor_ms"] = median(cold) * last.steps / 1000.0;
    state.counters["steps"] = last.steps;
    state.counters["completed"] = last.completed;
    state.counters["score"] = last.score;
    state.counters["peak_rss_mb"] = peakMb;
    state.counters["rss_before_mb"] = beforeMb;
}
BENCHMARK(BM_MockExam)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

KET_BENCHMARK_MAIN_KEEPING_WINDOWS()
