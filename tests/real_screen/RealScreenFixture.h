#pragma once
// The sample module on a real X display (scripts/xscreen.sh gives each run
// its own screen and a window manager), driven by the X server's test
// extension through the input kit: the window manager, activation and Qt's
// focus are in the loop.
#include "../panel_windows/PanelFixture.h"
#include "testsupport/Input.h"
#include "testsupport/XTestInput.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QImage>
#include <QPixmap>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace ket::test {

// The real screen's size in pixels (the application made first).
inline QSize realScreenSize() {
    forms::ensureApplication();
    return QGuiApplication::primaryScreen()->size();
}

class RealScreen : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The program sees the screen it runs on.
        const QSize size = realScreenSize();
        forms::pinScreen(forms::ScreenInfo::fromDpi(96, 96, size.width(), size.height()));
        // The input kit's clicks and keys go through the X server's test
        // extension: it must be there.
        ASSERT_TRUE(testsupport::makeXTestDevice()) << "runs on an X display with the test extension (scripts/xscreen.sh)";
    }

    // Returns once the window manager has mapped the window and it shows,
    // however long a busy machine keeps it.
    static void waitExposed(QWidget &top) {
        QWindow *w = top.windowHandle();
        const QDeadlineTimer deadline(30000);
        while ((!w || !w->isExposed()) && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            w = top.windowHandle();
        }
        ASSERT_TRUE(w && w->isExposed()) << testsupport::describeWindow(&top) << " does not show; "
                                         << testsupport::input::screenAt(top);
    }
    static void waitExposed(const forms::Form &f) { waitExposed(*f.widget()); }

    // The screen's pixels as the X server holds them; saved beside the test
    // when KET_SHOTS names a folder, to be looked at.
    static QImage screenPixels(const QString &name = {}) {
        // What the last input changed is painted and on the server first.
        const QDeadlineTimer painted(150);
        while (!painted.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QScreen *screen = QGuiApplication::primaryScreen();
        const QImage image = screen->grabWindow(0).toImage();
        if (const QString dir = qEnvironmentVariable("KET_SHOTS"); !dir.isEmpty() && !name.isEmpty())
            image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        return image;
    }
};

// How many of the window's own pixels the screen shows where it lies.
inline double shownShare(QWidget &w, const QImage &screen) {
    const QImage own = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage there =
        screen.copy(QRect(testsupport::input::onScreen(w, QPoint(0, 0)), w.size())).convertToFormat(QImage::Format_RGB32);
    if (own.size() != there.size() || own.isNull()) return 0;
    qint64 same = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) same += own.pixel(x, y) == there.pixel(x, y);
    return double(same) / (qint64(own.width()) * own.height());
}
inline double shownShare(const forms::Form &f, const QImage &screen) { return shownShare(*f.widget(), screen); }

} // namespace ket::test
