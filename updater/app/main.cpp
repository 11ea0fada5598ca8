#include "forms/Forms.h"
#include "platform/LinuxServices.h"
#include "platform/Services.h"
#include "updater/FrmFentor1.h"

#include <QApplication>

// The updater has no command line: its window's load is its start.  It
// keeps a lock of its own, so it runs beside Ketrano but never twice.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    forms::initApplication();
    platform::LinuxInstanceLock lock(QStringLiteral("fentor"));
    platform::Services services = platform::services();
    services.instance = &lock;
    platform::ScopedServices use(services);
    forms::setAppTitle(QStringLiteral("fentor"));
    forms::dispatch([] { FrmFentor1_->Show(); });
    return app.exec();
}
