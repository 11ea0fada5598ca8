#pragma once
// For the start-up benchmark only.  With KETRANO_REPORT_SHOWN=<width> in the
// environment, the first time a window at least <width> pixels wide has been
// exposed and painted, "shown <microseconds since the epoch>" goes to standard
// output.  Without the variable nothing is installed.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace app {

class ShownReport : public QObject {
public:
    explicit ShownReport(int minWidth) : minWidth_(minWidth) {}

    bool eventFilter(QObject *o, QEvent *e) override {
        if (!done_ && e->type() == QEvent::Expose) {
            auto *w = qobject_cast<QWindow *>(o);
            if (w && w->isVisible() && w->width() >= minWidth_) {
                done_ = true;
                // Queued behind the expose, so the window has painted by then.
                QTimer::singleShot(0, [] {
                    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count();
                    std::printf("shown %lld\n", static_cast<long long>(us));
                    std::fflush(stdout);
                });
            }
        }
        return false;
    }

private:
    int minWidth_;
    bool done_ = false;
};

inline void reportFirstShownIfAsked() {
    const int width = qEnvironmentVariableIntValue("KETRANO_REPORT_SHOWN");
    if (width > 0) QCoreApplication::instance()->installEventFilter(new ShownReport(width));
}

} // namespace app
