// The demonstration player, each beside its floor.
//  - A whole demonstration of the sample's longest question (most steps),
//    from the window's load to its end, on the virtual clock: every timer
//    tick it takes runs at once.  Floor: the demonstration's scene build of
//    the same steps, one after another, with nothing moving.  The window's
//    load (making its controls and laying out its panels) is counted apart.
//  - One tick of the pointer mover, which redraws the arrow: floor, the same
//    fourteen lines of a plain window moved to the same end points.
// Counters: medians in microseconds and their ratios; the mover tick's
// target is a ratio within 1.5.
#include "common/Descriptor.h"
#include "core/demo/Arrow.h"
#include "desktop/FrmMain.h"
#include "forms/Forms.h"
#include "testsupport/TestRig.h"
#include "core/state/ModData.h"
#include "frontend/StartExercise.h"
#include "core/frontend/StartState.h"
#include "demo/FrmYanShi.h"
#include "panel/FrmTm.h"
#include "testsupport/FakeServices.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Measure.h"
#include "WindowsMain.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using ket::bench::Clock;
using ket::bench::median;
using ket::bench::microseconds;

// The sample module with the unit of its longest question started from the
// unit's tile.  Made once and never destroyed: its windows must not outlive
// the application object.
class Sample {
public:
    static Sample &get() {
        static Sample *s = new Sample;
        return *s;
    }

    forms::TestRig rig;
    int unit = 0;
    int question = 0;
    int steps = 0;

    void loadQuestion() {
        ModData.QuestionNo = static_cast<std::int16_t>(question);
        FrmTm_->DqExam();
        rig.clock.advance(100);
    }

private:
    Sample() {
        const QString home = dir_.filePath(QStringLiteral("module"));
        const QString generator = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/mksample");
        if (QProcess::execute(generator, {home}) != 0) qFatal("cannot run %s", qPrintable(generator));
        fake_.program.folderPath = home;
        const ket::ModuleInfo info = ket::readDescriptor(home);
        ModData = ModDataRecord{};
        ModData.BankPath = info.bankPath;
        ModData.ModuleNo = info.moduleNo;
        ModData.FileExt = QStringLiteral(".rar");
        ModData.ScaleX = 1;
        ModData.ScaleY = 1;
        ModData.UnitCount = 5;
        for (int u = 0; u < ModData.UnitCount; ++u) {
            if (ket::unitStarter(u, home) != ket::UnitStart::Started) continue;
            for (int q = 1; q <= ModData.QuestionCount; ++q) {
                const int n = ModData.StepStart[q + 1] - ModData.StepStart[q];
                if (n > steps) {
                    steps = n;
                    unit = u;
                    question = q;
                }
            }
        }
        ket::unitStarter(unit, home);
        startExercise(StartForm::Unit);
        rig.clock.advance(100);
    }

    platform::FakeServices fake_;
    platform::ScopedServices use_{fake_.all()};
    QTemporaryDir dir_;
};

void BM_WholeDemonstration(benchmark::State &state) {
    Sample &s = Sample::get();
    std::vector<double> runs;
    std::vector<double> loads;
    std::vector<double> floors;
    for (auto _ : state) {
        s.loadQuestion();
        ModData.StepNo = 1;
        ModData.DemoRunning = kTrue;
        FrmMain_->setVisible(false);
        FrmTm_->setVisible(false);
        const Clock::time_point start = Clock::now();
        FrmYanShi_->setVisible(true);
        loads.push_back(microseconds(start));
        int ticks = 0;
        while (FrmYanShi_.exists() && ticks++ < 2000) s.rig.clock.advance(100);
        runs.push_back(microseconds(start));
        if (FrmYanShi_.exists()) return state.SkipWithError("the demonstration did not end");

        // The floor: the same steps built on a loaded window, nothing moving.
        FrmYanShi &w = *FrmYanShi_;
        const Clock::time_point floorStart = Clock::now();
        for (int step = 1; step <= s.steps; ++step) {
            ModData.StepNo = static_cast<std::int16_t>(step);
            w.setData();
        }
        floors.push_back(microseconds(floorStart));
        FrmYanShi_.Unload();
        ModData.StepNo = 1;
        s.rig.clock.advance(100);
    }
    state.counters["steps"] = s.steps;
    state.counters["demo_median_us"] = median(runs);
    state.counters["load_median_us"] = median(loads);
    state.counters["floor_median_us"] = median(floors);
    state.counters["demo_per_floor"] = median(floors) > 0 ? median(runs) / median(floors) : 0;
}
BENCHMARK(BM_WholeDemonstration)->Unit(benchmark::kMillisecond)->Iterations(10);

// A plain window with the arrow's fourteen lines and nothing else.
struct BareLines : forms::Form {
    forms::ControlArray<forms::Line> lines{forms::Elements{0, 13}, this};
    BareLines() { Move(0, 0, 12000, 9000); }
};

void BM_MoverTick(benchmark::State &state) {
    Sample &s = Sample::get();
    s.loadQuestion();
    ModData.StepNo = 1;
    ModData.DemoRunning = kTrue;
    FrmYanShi &w = *FrmYanShi_;
    w.setVisible(true);
    for (forms::Timer *t : {&w.Timer1, &w.Timer2, &w.Timer3, &w.Timer4, &w.Timer5, &w.TimEnd}) t->setEnabled(false);
    BareLines bare;
    bare.load();
    bare.setVisible(true);
    std::vector<double> ticks;
    std::vector<double> floors;
    int i = 0;
    for (auto _ : state) {
        // Far from its target, so every tick is a plain step.
        w.PtX = 1000 + i % 200;
        w.PtY = 1000;
        w.TgtX = 11000;
        w.TgtY = 8000;
        w.StepLen = 600;
        w.StepX = 1;
        w.StepY = 0;
        Clock::time_point start = Clock::now();
        w.Timer2.Tick();
        ticks.push_back(microseconds(start));

        const ket::demo::Arrow a = ket::demo::arrowAt(w.PtX, w.PtY, 1, 1);
        start = Clock::now();
        bare.raiseWindow(true);
        for (size_t k = 0; k < 14; ++k) {
            const ket::demo::Segment &seg = k < 8 ? a.outline[k] : a.fill[k - 8];
            forms::Line &l = bare.lines[int(k)];
            l.setX1(seg.x1);
            l.setY1(seg.y1);
            l.setX2(seg.x2);
            l.setY2(seg.y2);
        }
        floors.push_back(microseconds(start));
        ++i;
    }
    FrmYanShi_.Unload();
    ModData.DemoRunning = 0;
    state.counters["tick_median_us"] = median(ticks);
    state.counters["floor_median_us"] = median(floors);
    state.counters["tick_per_floor"] = median(floors) > 0 ? median(ticks) / median(floors) : 0;
}
BENCHMARK(BM_MoverTick)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

KET_BENCHMARK_MAIN_KEEPING_WINDOWS()
