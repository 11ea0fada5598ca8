#include "app/ShownReport.h"
#include "forms/Forms.h"
#include "frontend/FrmStart.h"

#include <QApplication>

// The program has no command line: the splash window's load is its start.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    forms::initApplication();
    app::reportFirstShownIfAsked();
    // A start that fails (no module descriptor) ends with its run-time error.
    forms::dispatch([] { FrmStart_->Show(); });
    return app.exec();
}
