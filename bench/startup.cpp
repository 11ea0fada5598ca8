// Start-up to cover on the sample module, beside its floor: a bare Qt
// program that shows the same windows (startup_floor.cpp).  Both are timed
// from the moment the process is started to the moment its 800 x 600 window
// has been painted, on a private X screen, alternating runs; the medians and
// their ratio are printed.  Target: the cover within 1.3 x the floor.
//
//   bench_startup [runs]      (from the build folder; needs Xvfb unless
//                              DISPLAY names a screen to use)
#include "frontend/Art.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

qint64 nowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A private X screen for the runs, ended with the benchmark.
class PrivateScreen {
public:
    bool start() {
        for (int n = 150; n < 200; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) continue;
            display_ = QStringLiteral(":%1").arg(n);
            server_.start(QStringLiteral("Xvfb"), {display_, QStringLiteral("-screen"), QStringLiteral("0"),
                                                  QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                                  QStringLiteral("tcp")});
            if (!server_.waitForStarted(5000)) return false;
            for (int i = 0; i < 100 && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)); ++i)
                QThread::msleep(50);
            return true;
        }
        return false;
    }
    ~PrivateScreen() {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            server_.waitForFinished(3000);
        }
    }
    QString display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

// Microseconds from the start of the process to its "shown" line.
std::optional<double> timeToShown(const QString &program, const QStringList &args, const QProcessEnvironment &env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 started = nowUs();
    p.start(program, args);
    std::optional<double> result;
    QByteArray out;
    const qint64 deadline = started + 20'000'000;
    while (nowUs() < deadline && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(100);
        out += p.readAllStandardOutput();
        const int at = out.indexOf("shown ");
        const int end = at < 0 ? -1 : out.indexOf('\n', at);
        if (end > at) {
            result = (out.mid(at + 6, end - at - 6).toLongLong() - started) / 1000.0;
            break;
        }
    }
    p.kill();
    p.waitForFinished(3000);
    return result;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir work;
    const QString runtime = work.filePath(QStringLiteral("rt"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");  // this process only draws the floor's picture
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QString bin = QCoreApplication::applicationDirPath();
    const QString sample = work.filePath(QStringLiteral("sample"));
    if (QProcess::execute(bin + QStringLiteral("/mksample"), {sample}) != 0) {
        std::fprintf(stderr, "mksample failed\n");
        return 1;
    }
    const QString picture = work.filePath(QStringLiteral("cover.png"));
    art::coverBackground().toImage().save(picture);

    PrivateScreen screen;
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) {
        if (!screen.start()) {
            std::fprintf(stderr, "no DISPLAY and Xvfb could not be started\n");
            return 1;
        }
        display = screen.display();
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("KETRANO_REPORT_SHOWN"), QStringLiteral("800"));
    env.insert(QStringLiteral("KETRANO_HOME"), sample);

    std::vector<double> floor, program;
    for (int i = 0; i < runs + 1; ++i) {
        const auto f = timeToShown(bin + QStringLiteral("/bench_startup_floor"), {picture}, env);
        const auto k = timeToShown(bin + QStringLiteral("/Ketrano"), {}, env);
        if (!f || !k) {
            std::fprintf(stderr, "run %d: a window was not shown\n", i);
            return 1;
        }
        if (i == 0) continue;  // the first run warms the file cache
        floor.push_back(*f);
        program.push_back(*k);
    }
    const double mf = median(floor), mk = median(program);
    std::printf("start-up to window shown, median of %d runs\n", runs);
    std::printf("  floor (bare Qt program)   %8.1f ms\n", mf);
    std::printf("  Ketrano (cover shown)     %8.1f ms\n", mk);
    std::printf("  ratio                     %8.2f   (target <= 1.30)\n", mk / mf);
    return 0;
}
