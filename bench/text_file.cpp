// Reading one line of a 5,000-line GBK file, beside the floor: reading the
// same bytes from disk without looking at them.
#include "common/Gbk.h"
#include "common/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The first call writes the file and the static path marks it as written; later calls return the
// same path. The static directory keeps the file on disk until the program exits, so one file
// serves all three benchmarks.
const QString &bigFile() {
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("big.rar"));
        QStringList lines;
        for (int i = 0; i < 5000; ++i)
            lines << QStringLiteral("%1 第%2题 在桌面上打开“我的电脑”窗口，然后关闭。%3")
                         .arg(i, 4, 10, QLatin1Char('0')).arg(i).arg(QString(160, QLatin1Char('0')));
        ket::writeLines(path, lines);
    }
    return path;
}

void Floor_ReadWholeFile(benchmark::State &state) {
    // Fetching the path before the timed loop keeps the writing of the file out of the
    // measurement.
    const QString &p = bigFile();
    for (auto _ : state) {
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        // DoNotOptimize keeps the compiler from dropping a read whose result nobody uses.
        benchmark::DoNotOptimize(f.readAll());
    }
}

void ReadTextLine_Last(benchmark::State &state) {
    const QString &p = bigFile();
    for (auto _ : state) benchmark::DoNotOptimize(ket::readTextLine(p, 5000));
}

void ReadTextLine_First(benchmark::State &state) {
    const QString &p = bigFile();
    for (auto _ : state) benchmark::DoNotOptimize(ket::readTextLine(p, 1));
}

} // namespace

BENCHMARK(Floor_ReadWholeFile);
BENCHMARK(ReadTextLine_Last);
BENCHMARK(ReadTextLine_First);
BENCHMARK_MAIN();
