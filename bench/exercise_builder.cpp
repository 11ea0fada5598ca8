// Building a 40-question paper and a 20-question review from a bank of
// 20 units x 40 questions x 12 steps, each beside its floor: reading once
// every bank file the build needs, without looking at the bytes.
#include "common/TextFile.h"
#include "core/frontend/DataFiles.h"
#include "core/frontend/ExerciseBuilder.h"
#include "core/state/ModData.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kUnits = 20;
constexpr int kQuestions = 40;
constexpr int kSteps = 12;

// Four digits name a question: the unit counted from 0, then the question counted from 1, each
// padded to two places, so unit 3, question 7 gives "0307". filesFor() relies on this fixed width.
QString code(int unit, int question) {
    return QStringLiteral("%1%2").arg(unit, 2, 10, QLatin1Char('0')).arg(question, 2, 10, QLatin1Char('0'));
}

struct Bank {
    QTemporaryDir dir;
    QString paperCodes;
    QString reviewCodes;

    // Writes the bank files first and fills ModData last, so the paths here are made from an
    // explicit folder.
    Bank() {
        QDir(dir.path()).mkpath(QStringLiteral("bank"));
        QDir(dir.path()).mkpath(QStringLiteral("ksdata"));
        const QString bank = dir.filePath(QStringLiteral("bank")) + QLatin1Char('/');
        for (int u = 0; u < kUnits; ++u) {
            QStringList list, steps;
            for (int q = 1; q <= kQuestions; ++q) {
                list << code(u, q) + QStringLiteral("12第%1题：在“我的电脑”中新建文件夹，并将其重命名为“练习%2”。").arg(q).arg(u);
                // Step numbers restart at 1 for each question, and "9999" marks the twelfth, last
                // step. One unit's file thus holds 40 x 12 = 480 records.
                for (int s = 1; s <= kSteps; ++s)
                    steps << QStringLiteral("%1%2%3").arg(s, 4, 10, QLatin1Char('0')).arg(s == kSteps ? "9999" : "0101")
                                 .arg(QStringLiteral("单击 ").repeated(1) + QString(200, QLatin1Char('0')));
            }
            ket::writeLines(ket::dataFilePath(bank, ket::filenum::kUnitQuestions + u), list);
            ket::writeLines(ket::dataFilePath(bank, ket::filenum::kUnitSteps + u), steps);
        }
        // Paper 0 takes two questions of every unit, spread over the lists.
        for (int k = 0; k < 40; ++k) paperCodes += code(k % kUnits, (k * 7) % kQuestions + 1);
        // 3 shares no factor with 20, so the twenty codes name every unit once; k = 7 gives unit
        // 1, question 38, "0138".
        for (int k = 0; k < 20; ++k) reviewCodes += code((k * 3) % kUnits, (k * 11) % kQuestions + 1);
        ket::writeLines(ket::dataFilePath(bank, ket::filenum::kPaperIndex), {"0120", "40", paperCodes});
        ket::writeTextFile(ket::dataFilePath(bank, ket::filenum::kStartTime), QString());
        ket::writeTextFile(ket::wrongQuestionFile(dir.path(), 0), reviewCodes);

        ModData = ModDataRecord{};
        ModData.BankPath = bank;
        ModData.FileExt = QStringLiteral(".rar");
        ModData.PaperCount = 1;
    }

    // The files a build of `codes` reads: the paper index or the list, and
    // each named unit's question list and step file.
    QStringList filesFor(const QString &codes, const QString &source) const {
        QStringList files{source};
        QSet<int> units;
        // A unit named more than once is kept once. The paper's 40 codes name 20 units, which
        // makes 1 + 2 x 20 = 41 files.
        for (int k = 0; k * 4 < codes.size(); ++k) units.insert(codes.mid(4 * k, 2).toInt());
        for (int u : units)
            files << ket::unitQuestionList(u) << ket::unitStepFile(u);
        return files;
    }
};

// Built on first use and shared by all four benchmarks; its temporary folder is removed at exit.
Bank &bank() {
    static Bank b;
    return b;
}

// The list is made before the loop, so working out the paths is not timed.
void readOnce(benchmark::State &state, const QStringList &files) {
    for (auto _ : state)
        for (const QString &f : files) {
            QFile file(f);
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(file.readAll());
        }
}

void Floor_PaperFiles(benchmark::State &state) {
    // From C++17 on, bank() is evaluated before the arguments, so ModData is filled by the time
    // dataFile() is called.
    readOnce(state, bank().filesFor(bank().paperCodes, ket::dataFile(ket::filenum::kPaperIndex)));
}

void BuildPaper(benchmark::State &state) {
    // Makes the bank before the loop, keeping the writing of its files out of the timing.
    bank();
    bank();
    // A fixed time gives every iteration the same input.
    const QDateTime now(QDate(2024, 3, 5), QTime(7, 8, 9));
    for (auto _ : state) {
        ModData.SetIndex = 0;
        ket::buildPaper([now] { return now; });
    }
}

void Floor_ReviewFiles(benchmark::State &state) {
    readOnce(state, bank().filesFor(bank().reviewCodes, ket::wrongQuestionFile(bank().dir.path(), 0)));
}

void BuildReview(benchmark::State &state) {
    const QString programDir = bank().dir.path();
    for (auto _ : state) {
        // Matches the index 0 under which Bank wrote the review codes.
        ModData.SetIndex = 0;
        benchmark::DoNotOptimize(ket::buildReview(ket::ReviewSource::ScoreSheet, programDir));
    }
}

} // namespace

BENCHMARK(Floor_PaperFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildPaper)->Unit(benchmark::kMillisecond);
BENCHMARK(Floor_ReviewFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildReview)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
