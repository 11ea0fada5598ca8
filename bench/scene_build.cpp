// The practice desktop's scene build (setData) on every step of the sample
// module, and on the last line of a 2,000-line step file, each beside its
// floor: decoding once, straight from the files, the pictures the step
// names.  The build decodes a picture once per version of its file, so the
// counters give the median build as it runs (the same steps again), the
// median cold build (every picture decoded afresh) and the median floor, in
// microseconds, and the ratios; the targets: under 2 ms, within 1.5 times
// the floor.
#include "common/Descriptor.h"
#include "common/TextFile.h"
#include "core/frontend/DataFiles.h"
#include "core/frontend/ExerciseBuilder.h"
#include "core/scene/CurrentStep.h"
#include "core/scene/PictureNames.h"
#include "core/state/ModData.h"
#include "desktop/FrmMain.h"
#include "scene/PictureCache.h"
#include "testsupport/ExerciseFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Measure.h"
#include "WindowsMain.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using ket::bench::Clock;
using ket::bench::median;
using ket::bench::microseconds;

struct StepAt {
    int unit;
    int question;
    int step;
    QString record;
    std::array<std::int16_t, 46> stepStart;
};

// The sample module, written once by the generator that sits beside this
// program, with the exercise state pointing at it.  Made once and never
// destroyed: the windows it holds must not outlive the application object.
class SampleModule {
public:
    static SampleModule &get() {
        static SampleModule *m = new SampleModule;
        return *m;
    }

    QString bank;
    std::vector<StepAt> steps;

    void select(const StepAt &s) const {
        ModData.SetIndex = static_cast<std::int16_t>(s.unit);
        ModData.StepStart = s.stepStart;
        ModData.QuestionNo = static_cast<std::int16_t>(s.question);
        ModData.StepNo = static_cast<std::int16_t>(s.step);
    }

private:
    SampleModule() {
        folder_.useSampleModule();
        bank = ModData.BankPath;
        ModData.RunMode = ket::state::kHandHolding;
        ModData.QuestionCount = 40;
        ModData.TextTablePath = ket::dataFilePath(bank, ket::filenum::kTextTable);
        for (auto &flag : ModData.DoneFlag) flag = QStringLiteral("F");
        for (int unit = 0;; ++unit) {
            const QString list = ket::dataFilePath(bank, ket::filenum::kUnitQuestions + unit);
            if (!QFileInfo::exists(list)) break;
            ModData.QuestionListPath = list;
            ket::buildStepStart();
            const QStringList lines = ket::readLines(list);
            const QStringList records = ket::readLines(ket::dataFilePath(bank, ket::filenum::kUnitSteps + unit));
            for (int q = 1; q <= lines.size(); ++q) {
                const int count = lines[q - 1].mid(4, 2).toInt();
                for (int s = 1; s <= count; ++s)
                    steps.push_back({unit, q, s, records.value(ModData.StepStart[q] + s - 2), ModData.StepStart});
            }
        }
    }

    ket::test::ExerciseFolder folder_;
};

// The floor of a step: every picture its record names (background, image
// slots, the chrome's interface pictures), read and decoded once.
double decodeStepPictures(const QString &record) {
    using namespace ket::scene;
    const StepRecord r(record);
    const QString examData = platform::services().program->folder() + QStringLiteral("/examdata/");
    QStringList files;
    if (r.BackPicture() != u"888888") files << bankPicturePath(ModData.BankPath, r.BackPicture(), ModData.FileExt);
    for (int k = 1; k <= Field::kImageSlots; ++k)
        if (!r.imageSlotHidden(k) && r.ImagePicture(k) != u"888888")
            files << bankPicturePath(ModData.BankPath, r.ImagePicture(k), ModData.FileExt);
    files << interfacePicturePath(examData, toolbarPicture(r.ObjectVariant()));
    if (r.hasWindowChrome() && r.WindowType() != u"O") files << interfacePicturePath(examData, menuBarPicture(r.WindowType()));
    if (r.hasWindowChrome() && r.paneNumber() / 2 != 0)
        files << interfacePicturePath(examData, taskPanePicture(r.paneNumber() / 2));
    if (r.ObjectType() == u"N") files << interfacePicturePath(examData, controlPanelPicture(r.ObjectVariant()));
    const Clock::time_point start = Clock::now();
    for (const QString &path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        benchmark::DoNotOptimize(QImage::fromData(f.readAll()));
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// A build that decodes every picture afresh, as the first build of a step
// after its files changed does.
double coldBuild(FrmMain &w) {
    ket::scene::clearPictureCache();
    const Clock::time_point start = Clock::now();
    w.setData();
    return microseconds(start);
}

void report(benchmark::State &state, const std::vector<double> &builds, const std::vector<double> &cold,
            const std::vector<double> &floors) {
    const double floor = median(floors);
    state.counters["build_median_us"] = median(builds);
    state.counters["cold_build_median_us"] = median(cold);
    state.counters["floor_median_us"] = floor;
    state.counters["build_per_floor"] = floor > 0 ? median(builds) / floor : 0;
    state.counters["cold_per_floor"] = floor > 0 ? median(cold) / floor : 0;
}

// Every step of the sample, one build per iteration, in question order.
void BM_SampleSteps(benchmark::State &state) {
    SampleModule &m = SampleModule::get();
    FrmMain &w = *FrmMain_;
    std::vector<double> builds;
    std::vector<double> cold;
    std::vector<double> floors;
    for (const StepAt &s : m.steps) {
        m.select(s);
        floors.push_back(decodeStepPictures(s.record));
        cold.push_back(coldBuild(w));
    }
    size_t next = 0;
    for (auto _ : state) {
        m.select(m.steps[next]);
        const Clock::time_point start = Clock::now();
        w.setData();
        builds.push_back(microseconds(start));
        next = (next + 1) % m.steps.size();
    }
    report(state, builds, cold, floors);
}
BENCHMARK(BM_SampleSteps)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The last line of a step file of 2,000 records: the reader goes through
// the whole file at every build.
void BM_LastOf2000Lines(benchmark::State &state) {
    SampleModule &m = SampleModule::get();
    QTemporaryDir dir;
    QStringList records;
    for (int n = 0; records.size() < 2000; ++n) records << m.steps[n % m.steps.size()].record;
    // The last record is one with a background and a slot picture.
    const auto rich = std::find_if(m.steps.begin(), m.steps.end(), [](const StepAt &s) {
        const ket::scene::StepRecord r(s.record);
        return r.BackPicture() != u"888888" && !r.imageSlotHidden(2);
    });
    if (rich == m.steps.end()) return state.SkipWithError("no step with a background and a slot picture");
    records.last() = rich->record;
    ModData.BankPath = m.bank;
    ModData.FileBase = 20;
    ModData.SetIndex = 9;
    ket::writeLines(ket::dataFilePath(m.bank, ket::filenum::kUnitSteps + 9), records);
    ModData.StepStart.fill(0);
    ModData.StepStart[1] = 1;
    ModData.QuestionNo = 1;
    ModData.StepNo = 2000;
    FrmMain &w = *FrmMain_;
    const double floor = decodeStepPictures(records.last());
    const double cold = coldBuild(w);
    std::vector<double> builds;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        w.setData();
        builds.push_back(microseconds(start));
    }
    if (ket::scene::currentStep().text() != records.last()) state.SkipWithError("the last line was not read");
    QFile::remove(ket::dataFilePath(m.bank, ket::filenum::kUnitSteps + 9));
    report(state, builds, {cold}, {floor});
}
BENCHMARK(BM_LastOf2000Lines)->Unit(benchmark::kMicrosecond)->Iterations(500);

} // namespace

KET_BENCHMARK_MAIN_KEEPING_WINDOWS()
