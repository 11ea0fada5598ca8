// mksample OUTDIR: writes the synthetic sample module into OUTDIR.
#include "SampleModule.h"

#include "common/RuntimeError.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <stdexcept>

int main(int argc, char **argv) {
    // The pictures are drawn off screen; no display is needed or used, so
    // the output is the same on a desktop and on a build server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: mksample OUTDIR\n");
        return 2;
    }
    try {
        sample::writeSampleModule(QDir(args[1]).absolutePath());
    } catch (const ket::RuntimeError &e) {
        std::fprintf(stderr, "mksample: %s\n", qPrintable(e.message()));
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "mksample: %s\n", e.what());
        return 1;
    }
    return 0;
}
