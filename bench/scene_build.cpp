// The practice desktop's scene build (setData), beside its floor: decoding
// once the pictures that the same step shows.
//  - every step of the sample module's units, one build per step in turn;
//  - the last step of a 2,000-line step file, which the build reads from
//    the top.
// Needs the sample generator (mksample) beside this program.
#include "common/TextFile.h"
#include "desktop/FrmMain.h"
#include "forms/Picture.h"
#include "forms/TestRig.h"
#include "frontend/DataFiles.h"
#include "frontend/ExerciseBuilder.h"
#include "frontend/ModData.h"
#include "platform/FakeServices.h"
#include "scene/PictureNames.h"
#include "scene/StepRecord.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int kSampleUnits = 3;
constexpr int kLongFileLines = 2000;

struct StepPlace {
    std::int16_t unit, question, step;
};

// The sample module, the windows' test rig and the places of all its steps.
struct Sample {
    QTemporaryDir dir;
    forms::TestRig rig;
    platform::FakeServices fake;
    std::unique_ptr<platform::ScopedServices> use;
    std::vector<StepPlace> steps;
    bool ok = false;

    Sample() {
        QProcess generator;
        generator.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/mksample"),
                        {dir.path()});
        if (!generator.waitForFinished(120000) || generator.exitCode() != 0) return;
        fake.program.folderPath = dir.path();
        use = std::make_unique<platform::ScopedServices>(fake.all());
        ModData = ModDataRecord{};
        ModData.BankPath = dir.path() + QStringLiteral("/xpdata/");
        ModData.FileExt = QStringLiteral(".rar");
        ModData.ScaleX = ModData.ScaleY = 1;
        ModData.FileBase = 20;
        ModData.RunMode = 2;
        ModData.TextTablePath = ket::dataFilePath(ModData.BankPath, 90);
        for (std::int16_t unit = 0; unit < kSampleUnits; ++unit) {
            useUnit(unit);
            const QStringList records = ket::readLines(ModData.StepFilePath);
            for (std::int16_t q = 1; q <= 40 && ModData.StepStart[q] != 0; ++q)
                for (std::int16_t s = 1; ModData.StepStart[q] + s - 2 < records.size(); ++s) {
                    steps.push_back({unit, q, s});
                    if (ket::scene::StepRecord(records[ModData.StepStart[q] + s - 2]).isQuestionEnd()) break;
                }
        }
        ok = !steps.empty();
    }

    void useUnit(std::int16_t unit) {
        ModData.SetIndex = unit;
        ModData.StepFilePath = ket::dataFilePath(ModData.BankPath, 20 + unit);
        ModData.QuestionListPath = ket::dataFilePath(ModData.BankPath, 70 + unit);
        ModData.StepStart = {};
        ket::buildStepStart();
    }

    void goTo(const StepPlace &p) {
        if (ModData.SetIndex != p.unit) useUnit(p.unit);
        ModData.QuestionNo = p.question;
        ModData.StepNo = p.step;
    }

    // Decodes the bank pictures a record names, as the build would.
    static void decodePictures(const ket::scene::StepRecord &rec) {
        const auto decode = [](QStringView id) {
            if (id == u"000000" || id == u"888888" || id.isEmpty()) return;
            try {
                benchmark::DoNotOptimize(
                    forms::LoadPicture(ket::scene::bankPicturePath(ModData.BankPath, id, ModData.FileExt)));
            } catch (...) {
            }
        };
        decode(rec.BackPicture());
        for (int slot = 1; slot <= 6; ++slot) decode(rec.ImagePicture(slot));
    }
};

// Made once and never destroyed: the windows it holds must not outlive the
// application object at the program's end.
Sample &sample() {
    static Sample *s = new Sample;
    return *s;
}

QString recordAt(const StepPlace &p) {
    sample().goTo(p);
    return ket::readTextLine(ModData.StepFilePath, ModData.StepStart[p.question] + p.step - 1);
}

void BM_SetDataSampleSteps(benchmark::State &state) {
    if (!sample().ok) return state.SkipWithError("no sample module: build mksample");
    FrmMain &w = *FrmMain_;
    size_t i = 0;
    for (auto _ : state) {
        sample().goTo(sample().steps[i++ % sample().steps.size()]);
        w.setData();
    }
}
BENCHMARK(BM_SetDataSampleSteps)->Unit(benchmark::kMillisecond);

void BM_FloorSampleStepPictures(benchmark::State &state) {
    if (!sample().ok) return state.SkipWithError("no sample module: build mksample");
    std::vector<ket::scene::StepRecord> records;
    for (const StepPlace &p : sample().steps) records.emplace_back(recordAt(p));
    size_t i = 0;
    for (auto _ : state) Sample::decodePictures(records[i++ % records.size()]);
}
BENCHMARK(BM_FloorSampleStepPictures)->Unit(benchmark::kMillisecond);

// The first step with a background picture, as the last line of a long file.
struct LongFile {
    QString path;
    ket::scene::StepRecord record;
    LongFile() {
        for (const StepPlace &p : sample().steps) {
            record = ket::scene::StepRecord(recordAt(p));
            if (record.BackPicture() != u"888888") break;
        }
        QStringList lines;
        for (int n = 1; n <= kLongFileLines; ++n) lines << record.text();
        path = ModData.BankPath + QStringLiteral("288819.rar");
        ket::writeTextFile(path, lines.join(QStringLiteral("\r\n")));
    }
};

const LongFile &longFile() {
    static const LongFile file;
    return file;
}

void BM_SetDataLastLineOf2000(benchmark::State &state) {
    if (!sample().ok) return state.SkipWithError("no sample module: build mksample");
    longFile();
    FrmMain &w = *FrmMain_;
    for (auto _ : state) {
        ModData.SetIndex = -1; // the review slot 19 holds the long file
        ModData.QuestionNo = 1;
        ModData.StepStart[1] = kLongFileLines;
        ModData.StepNo = 1;
        w.setData();
    }
}
BENCHMARK(BM_SetDataLastLineOf2000)->Unit(benchmark::kMillisecond);

void BM_FloorLastLineOf2000Pictures(benchmark::State &state) {
    if (!sample().ok) return state.SkipWithError("no sample module: build mksample");
    for (auto _ : state) Sample::decodePictures(longFile().record);
}
BENCHMARK(BM_FloorLastLineOf2000Pictures)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
